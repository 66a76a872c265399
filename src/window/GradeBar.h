#pragma once

#include "study/Fsrs.h"

#include <QWidget>

class QPushButton;

// The four grade buttons, Again, Hard, Good and Easy, shown once the answer of a card is on
// display. Each has the digit of its grade as its access key and as a plain key (1 to 4), a
// name for screen readers, and a place in the Tab order from Again to Easy.
class GradeBar : public QWidget {
    Q_OBJECT
public:
    explicit GradeBar(QWidget *parent);

    QPushButton *button(study::Grade grade) const;

signals:
    void graded(study::Grade grade);

private:
    QPushButton *makeButton(study::Grade grade, const char *name, const QString &caption, const QString &description);

    QPushButton *buttons_[4] = {};
};
