#include "widgets/StepKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

void StepKeyFilter::watchControlsOf(QWidget *container)
{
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

bool StepKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (key->key() != Qt::Key_Right && key->key() != Qt::Key_PageDown))
        return QObject::eventFilter(watched, event);
    emit stepPressed();
    return true;
}
