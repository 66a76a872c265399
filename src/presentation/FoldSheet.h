#pragma once

#include "platform/PrintDocument.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QString>

class QPainter;

// The two sides of a card as they go on paper.
struct PrintedCard {
    QString question;
    QString answer;
};

// The card text's face, size and colours, as the card boxes show them.
struct CardLook {
    QFont font;
    QColor questionColour = Qt::black;
    QColor answerColour = Qt::black;
};

// Cards on paper, to be folded into flashcards: black on white but for the card text, which
// keeps its chosen size and colour (made smaller only where a side would not fit).
//
// One card (Print Flashcard) takes a page of its own: the question above a fold line, the
// answer below it, and the folding instructions under the card. A whole set (Print Set)
// goes on strips, several to a page in the set's order: the question on the left and the
// answer on the right of a fold line down the middle of the strip, with cut marks between
// the strips.
class FoldSheet : public PrintDocument {
    Q_DECLARE_TR_FUNCTIONS(FoldSheet)

public:
    static constexpr int FewestCardsPerPage = 4;
    static constexpr int MostCardsPerPage = 8;
    // The folding instructions under the cards, in the program's language.
    static QString cardInstructions();
    static QString stripInstructions();

    static FoldSheet oneCard(PrintedCard card, CardLook look);
    // cardsPerPage is kept within FewestCardsPerPage..MostCardsPerPage.
    static FoldSheet wholeSet(QList<PrintedCard> cards, int cardsPerPage, CardLook look, QString setName);

    QString title() const override { return title_; }
    int pageCount() const override;
    void paintPage(QPainter &painter, int page, const QRectF &area) const override;

    int cardsPerPage() const { return cardsPerPage_; }
    const QList<PrintedCard> &cards() const { return cards_; }

private:
    FoldSheet(QList<PrintedCard> cards, int cardsPerPage, CardLook look, QString title);

    void paintOneCard(QPainter &painter, const QRectF &area) const;
    void paintStrips(QPainter &painter, int page, const QRectF &area) const;
    void paintSide(QPainter &painter, const QString &text, const QColor &colour, const QRectF &box) const;

    QList<PrintedCard> cards_;
    int cardsPerPage_; // 1: the page of one card
    CardLook look_;
    QString title_;
};
