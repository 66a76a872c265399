#include "widgets/CardTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

CardTextBox::CardTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString CardTextBox::cardText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

qsizetype CardTextBox::room() const
{
    const qsizetype selected = textCursor().selectedText().size();
    return TypingLimit - (cardText().size() - selected);
}

void CardTextBox::keyPressEvent(QKeyEvent *event)
{
    const bool insertsText = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool insertsLineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReadOnly() && (insertsText || insertsLineBreak) && room() < 1) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CardTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() && event->commitString().size() > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(qMax<qsizetype>(0, room())));
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CardTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText() || isReadOnly())
        return;
    textCursor().insertText(source->text().left(qMax<qsizetype>(0, room())));
    ensureCursorVisible();
}
