#include "presentation/FoldSheet.h"

#include "presentation/FittedText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <utility>

namespace {

const QColor FoldLineGrey(64, 64, 64);
const QColor CutGrey(150, 150, 150);

// Millimetres in the painter's device units.
qreal millimetres(const QPainter &painter, qreal mm)
{
    return mm * painter.device()->logicalDpiX() / 25.4;
}

QFont instructionsFont()
{
    QFont font;
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

// Draws wrapped, centred text at the top of the box; gives the height it took.
qreal drawNote(QPainter &painter, const QRectF &box, const QString &text, const QFont &font)
{
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF taken = painter.boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, text);
    painter.drawText(box, Qt::AlignHCenter | Qt::TextWordWrap, text);
    return taken.height();
}

qreal noteHeight(const QPainter &painter, qreal width, const QString &text, const QFont &font)
{
    return QFontMetricsF(font, painter.device())
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text)
        .height();
}

// The card's face, then an emoji face drawn in outline: the colour emoji fonts a desktop
// prefers on screen are pictures without outlines, which a PDF file and many printers leave
// blank. The face the system gives for the chosen one stays first, so that a missing face
// does not hand all the text to the emoji face.
QFont paperFont(const QFont &chosen)
{
    QFont font = chosen;
    font.setFamilies({QFontInfo(chosen).family(), QStringLiteral("Symbola")});
    return font;
}

} // namespace

FoldSheet::FoldSheet(QList<PrintedCard> cards, int cardsPerPage, CardLook look, QString title)
    : cards_(std::move(cards))
    , cardsPerPage_(cardsPerPage)
    , look_(std::move(look))
    , title_(std::move(title))
{
}

QString FoldSheet::cardInstructions()
{
    return tr("Fold the flashcard along the line, with the question and the answer on the outside. "
              "Trim off excess paper if desired.");
}

QString FoldSheet::stripInstructions()
{
    return tr("Cut the strips apart at the marks, then fold each strip along its line, with the "
              "question and the answer on the outside.");
}

FoldSheet FoldSheet::oneCard(PrintedCard card, CardLook look)
{
    return FoldSheet({std::move(card)}, 1, std::move(look), tr("Flashcard"));
}

FoldSheet FoldSheet::wholeSet(QList<PrintedCard> cards, int cardsPerPage, CardLook look, QString setName)
{
    return FoldSheet(std::move(cards), std::clamp(cardsPerPage, FewestCardsPerPage, MostCardsPerPage), std::move(look),
                     std::move(setName));
}

int FoldSheet::pageCount() const
{
    return static_cast<int>((cards_.size() + cardsPerPage_ - 1) / cardsPerPage_);
}

void FoldSheet::paintPage(QPainter &painter, int page, const QRectF &area) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (cardsPerPage_ == 1)
        paintOneCard(painter, area);
    else
        paintStrips(painter, page, area);
}

// The card as wide as an index card can be on the page, its halves in the proportions of one.
void FoldSheet::paintOneCard(QPainter &painter, const QRectF &area) const
{
    const QFont noteFont = instructionsFont();
    const qreal width = std::min(area.width(), millimetres(painter, 160));
    const qreal gap = millimetres(painter, 6);
    const qreal notes = noteHeight(painter, width, cardInstructions(), noteFont);
    const qreal half = std::min(width * 0.6, (area.height() - gap - notes) / 2);
    const QRectF card(area.left() + (area.width() - width) / 2, area.top(), width, 2 * half);

    painter.setPen(QPen(CutGrey, millimetres(painter, 0.2), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(card);
    painter.setPen(QPen(FoldLineGrey, millimetres(painter, 0.6)));
    painter.drawLine(QPointF(card.left(), card.center().y()), QPointF(card.right(), card.center().y()));

    const qreal inset = millimetres(painter, 5);
    paintSide(painter, cards_.constFirst().question, look_.questionColour,
              QRectF(card.left(), card.top(), width, half).adjusted(inset, inset, -inset, -inset));
    paintSide(painter, cards_.constFirst().answer, look_.answerColour,
              QRectF(card.left(), card.top() + half, width, half).adjusted(inset, inset, -inset, -inset));
    drawNote(painter, QRectF(card.left(), card.bottom() + gap, width, notes + gap), cardInstructions(), noteFont);
}

// Strips across the page, under a line with the set's name and the page number and above the
// instructions; cut marks stand outside the strips, where the scissors go in.
void FoldSheet::paintStrips(QPainter &painter, int page, const QRectF &area) const
{
    const QFont noteFont = instructionsFont();
    const qreal markLength = millimetres(painter, 5);
    const qreal width = std::min(area.width() - 2 * markLength, millimetres(painter, 180));
    const qreal left = area.left() + (area.width() - width) / 2;

    QFont headerFont;
    headerFont.setPointSizeF(8);
    // One arg() for all three, so that a % in the set's name is printed as it is.
    const QString header =
        tr("%1 – page %2 of %3").arg(title_, QString::number(page + 1), QString::number(pageCount()));
    const qreal headerHeight = drawNote(painter, QRectF(left, area.top(), width, area.height()), header, headerFont);
    const qreal notes = noteHeight(painter, width, stripInstructions(), noteFont);
    const qreal top = area.top() + headerHeight + markLength;
    const qreal stripHeight = (area.bottom() - notes - markLength - top) / cardsPerPage_;

    const qsizetype first = static_cast<qsizetype>(page) * cardsPerPage_;
    const int count = static_cast<int>(std::min<qsizetype>(cardsPerPage_, cards_.size() - first));
    const qreal bottom = top + count * stripHeight;
    const qreal inset = millimetres(painter, 3);
    for (int i = 0; i < count; ++i) {
        const PrintedCard &card = cards_[first + i];
        const qreal y = top + i * stripHeight;
        paintSide(painter, card.question, look_.questionColour,
                  QRectF(left, y, width / 2, stripHeight).adjusted(inset, inset, -inset, -inset));
        paintSide(painter, card.answer, look_.answerColour,
                  QRectF(left + width / 2, y, width / 2, stripHeight).adjusted(inset, inset, -inset, -inset));
    }

    // The fold line down the middle of every strip, dashed and dotted as folds are drawn.
    painter.setPen(QPen(FoldLineGrey, millimetres(painter, 0.3), Qt::DashDotLine));
    painter.drawLine(QPointF(left + width / 2, top), QPointF(left + width / 2, bottom));
    // Faint cut lines between the strips and round them, and a mark outside each end.
    painter.setPen(QPen(CutGrey, millimetres(painter, 0.15), Qt::DotLine));
    for (int i = 0; i <= count; ++i) {
        const qreal y = top + i * stripHeight;
        painter.drawLine(QPointF(left, y), QPointF(left + width, y));
    }
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    painter.drawLine(QPointF(left + width, top), QPointF(left + width, bottom));
    painter.setPen(QPen(Qt::black, millimetres(painter, 0.3)));
    for (int i = 0; i <= count; ++i) {
        const qreal y = top + i * stripHeight;
        painter.drawLine(QPointF(left - markLength, y), QPointF(left - markLength / 4, y));
        painter.drawLine(QPointF(left + width + markLength / 4, y), QPointF(left + width + markLength, y));
    }
    for (const qreal x : {left, left + width}) {
        painter.drawLine(QPointF(x, top - markLength), QPointF(x, top - markLength / 4));
        painter.drawLine(QPointF(x, bottom + markLength / 4), QPointF(x, bottom + markLength));
    }

    drawNote(painter, QRectF(left, area.bottom() - notes, width, notes), stripInstructions(), noteFont);
}

void FoldSheet::paintSide(QPainter &painter, const QString &text, const QColor &colour, const QRectF &box) const
{
    if (text.isEmpty() || box.isEmpty())
        return;
    const FittedText fitted(text, paperFont(look_.font), box.size(), painter.device());
    painter.setPen(colour);
    fitted.draw(painter, box);
}
