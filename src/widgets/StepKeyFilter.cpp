/*
 * Turns keys pressed on the watched controls into stepPressed() and backPressed().
 * watchControlsOf() puts this one object on the controls it finds, and eventFilter() then swallows
 * a key by returning true or hands it on through the base class. The active flag and the set of
 * exempted controls are read at each key, so both can change after the watching began.
 */
#include "widgets/StepKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

void StepKeyFilter::watchControlsOf(QWidget *container)
{
    // Takes in nested children too, but a control created later, or made read-only later, is not
    // watched until this runs again.
    for (QWidget *control : container->findChildren<QWidget *>())
        if (control->focusPolicy() != Qt::NoFocus && !takesTyping(control))
            control->installEventFilter(this);
}

bool StepKeyFilter::takesTyping(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control))
        return true;
    const auto *textBox = qobject_cast<const QPlainTextEdit *>(control);
    return textBox && !textBox->isReadOnly();
}

void StepKeyFilter::keepOwnPressKeys(QWidget *control)
{
    ownPressKeys_.insert(control);
}

bool StepKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // A button presses itself as Space comes back up: the release after a step taken by
    // Space must not press the button that now has the focus.
    const bool press = event->type() == QEvent::KeyPress;
    if (!active_ || (!press && event->type() != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad Enter carries the keypad modifier, so that one is ignored; Ctrl+Right or Shift+Space
    // is passed on.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain)
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        if (press)
            emit stepPressed();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        if (press)
            emit backPressed();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ownPressKeys_.contains(watched))
            return QObject::eventFilter(watched, event);
        // Holding Space takes one step, while a held arrow key repeats.
        if (press && !key->isAutoRepeat())
            emit stepPressed();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
