#include "widgets/FocusFrame.h"
#include "widgets/PictureArea.h"
#include "widgets/StepKeyFilter.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

// The keys people expect beside the access keys: the desktop's standard shortcuts, one key
// for the next study step, Return to jump, and a visible focus on every control.

namespace {

// The desktop's own key for the command, or the usual one where the desktop names none.
void giveStandardKey(QAction *item, QKeySequence::StandardKey key, const QKeySequence &usual)
{
    item->setShortcuts(key);
    if (item->shortcuts().isEmpty())
        item->setShortcut(usual);
}

} // namespace

void MainWindow::createKeys()
{
    giveStandardKey(openSetAction, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    giveStandardKey(createSetAction, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    giveStandardKey(printAction, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    giveStandardKey(exitAction, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    stepKeys_ = new StepKeyFilter(this);
    stepKeys_->watchControlsOf(clientArea);
    // Space ticks a check box and Space or Return presses Jump, as on every other button.
    for (QWidget *control : std::initializer_list<QWidget *>{jumpButton, slowStrobeBox, fastStrobeBox, shuffleBox})
        stepKeys_->keepOwnPressKeys(control);
    connect(stepKeys_, &StepKeyFilter::stepPressed, this, &MainWindow::onNextStepKey);
    connect(stepKeys_, &StepKeyFilter::backPressed, this, &MainWindow::onPreviousCardKey);
    // A disabled jump button takes no Return either.
    connect(jumpEntry, &QLineEdit::returnPressed, jumpButton, &QPushButton::click);

    // Escape leaves the input and edit screens as their Exit buttons do, question and all.
    auto *leaveKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leaveKey, &QShortcut::activated, this, [this] {
        QPushButton *exit = nullptr;
        if (state_.screen == Screen::Input)
            exit = exitInputButton;
        else if (state_.screen == Screen::Edit)
            exit = exitEditButton;
        if (exit != nullptr && exit->isEnabled())
            exit->click();
    });

    focusFrame_ = new FocusFrame(clientArea);
}
