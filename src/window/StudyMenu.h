#pragma once

#include <QMenu>

class QAction;

// The Study menu: Review Due Cards, Missed Cards and Progress, which work on the card area and
// so are offered only while it studies a set. The learning settings add their items below.
class StudyMenu : public QMenu {
    Q_OBJECT

public:
    explicit StudyMenu(QWidget *parent);

    QAction *reviewDueItem() const { return reviewDue_; }
    QAction *missedCardsItem() const { return missedCards_; }
    QAction *progressItem() const { return progress_; }
    // The review items are offered only while a set is studied and no strobe runs.
    void offerReviews(bool offered);

private:
    QAction *addItem(const char *name, const QString &caption);

    QAction *reviewDue_ = nullptr;
    QAction *missedCards_ = nullptr;
    QAction *progress_ = nullptr;
};
