#pragma once

#include <QLabel>

// A one-line label for a name that may be longer than its room: the name is shortened in the
// middle with an ellipsis, and the whole name is in its tooltip and read by screen readers.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent);

    // Shows the text, shortened when it does not fit.
    void setWholeText(const QString &text);
    QString wholeText() const;

    // The share of the label's width the text may fill, from its left edge: the rest lies
    // under controls beside it. Kept as the label grows and shrinks with the window.
    void setRoomShare(qreal share);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    QString wholeText_;
    qreal roomShare_ = 1;
};
