/*
 * Builds a column of four grade buttons and turns a click or a digit key into one graded signal.
 * The constructor walks a table of grades, has makeButton build and wire each button, and stores
 * the pointers in row order, which button() relies on to look one up by grade. The shortcut
 * presses the button instead of emitting by itself, so both ways in share one path.
 */
#include "window/GradeBar.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>

GradeBar::GradeBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fraGrade"));
    setAccessibleName(tr("Grade the card"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    const struct {
        study::Grade grade;
        const char *name;
        QString caption;
        QString description;
    } grades[] = {
        {study::Grade::Again, "cmdAgain", tr("&1 Again"), tr("Forgotten: show it again soon")},
        {study::Grade::Hard, "cmdHard", tr("&2 Hard"), tr("Recalled with difficulty")},
        {study::Grade::Good, "cmdGood", tr("&3 Good"), tr("Recalled")},
        {study::Grade::Easy, "cmdEasy", tr("&4 Easy"), tr("Recalled at once")},
    };
    int index = 0;
    for (const auto &grade : grades) {
        QPushButton *button = makeButton(grade.grade, grade.name, grade.caption, grade.description);
        grid->addWidget(button, index, 0);
        buttons_[index] = button;
        ++index;
    }
    for (int i = 1; i < 4; ++i)
        setTabOrder(buttons_[i - 1], buttons_[i]);
}

QPushButton *GradeBar::button(study::Grade grade) const
{
    // Grade values must run from 1 to 4 in the order of the constructor's table: a grade of 3
    // reads buttons_[2], the third row.
    return buttons_[static_cast<int>(grade) - 1];
}

QPushButton *GradeBar::makeButton(study::Grade grade, const char *name, const QString &caption,
                                  const QString &description)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // Screen readers get the caption without its access key mark: "&1 Again" becomes "1 Again".
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    connect(button, &QPushButton::clicked, this, [this, grade] { emit graded(grade); });
    // The digit alone grades too, wherever the focus is in the window, while the bar is shown;
    // a text box that takes digits keeps them.
    auto *key = new QShortcut(QKeySequence(Qt::Key_1 + (static_cast<int>(grade) - 1)), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, button, &QPushButton::click);
    return button;
}
