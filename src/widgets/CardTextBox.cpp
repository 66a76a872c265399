#include "widgets/CardTextBox.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>

CardTextBox::CardTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
    , wholeSideWrap_(wordWrapMode())
{
    setTabChangesFocus(true);
    // Any change of the text but showSide's own ends the showing of a part.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!partShown_)
            return;
        partShown_.reset();
        setWordWrapMode(wholeSideWrap_);
    });
}

void CardTextBox::showSide(const ShownSide &side)
{
    partShown_.reset();
    if (side.length <= WholeSideLimit) {
        setWordWrapMode(wholeSideWrap_);
        setPlainText(side.beginning);
        return;
    }
    // A long side is mostly one long word: broken anywhere, its lines are laid out in linear
    // time, where breaking at word boundaries takes time in the square of the word's length.
    setWordWrapMode(QTextOption::WrapAnywhere);
    // The count picks the plural form; a side longer than an int counts as the longest int.
    const int count = static_cast<int>(std::min<qsizetype>(side.length, std::numeric_limits<int>::max()));
    setPlainText(tr("This side holds %1 characters; only its beginning is shown.", nullptr, count)
                     .arg(QLocale().toString(side.length))
                 + QLatin1Char('\n') + side.beginning + QChar(0x2026));
    partShown_ = side;
}

bool CardTextBox::showsWholeSide() const
{
    return !partShown_;
}

bool CardTextBox::showsPartOf(const ShownSide &side) const
{
    return partShown_ == side;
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
