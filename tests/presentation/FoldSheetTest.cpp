/*
 * Checks fold sheets by what comes out of them: sheets are built from short card lists, saved as
 * PDF or rendered to images, and the text or pixels found there are compared with what went in.
 * Tests that write a PDF hold a ScopedWorkingDirectory for their whole run, because writtenPdf
 * saves under a relative name and the reading helpers open that same name. Text is read with
 * pdfText, and passed through comparable where spacing and line wraps must not matter. The
 * FittedText tests need no file: they measure text against a plain QImage.
 */
#include "presentation/FoldSheet.h"

#include "platform/PdfFile.h"
#include "presentation/FittedText.h"
#include "support/CapturingPrinter.h"
#include "support/PdfText.h"
#include "support/ScopedWorkingDirectory.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Numbers start at 1, so the text of card n can be rebuilt from n when a test searches for it.
QList<PrintedCard> numberedCards(int count)
{
    QList<PrintedCard> cards;
    for (int n = 1; n <= count; ++n)
        cards.append({QStringLiteral("Question %1").arg(n), QStringLiteral("Answer %1").arg(n)});
    return cards;
}

// The two colours are the question's and then the answer's; both are black here, so that size
// alone varies between callers.
CardLook blackLook(qreal points = 12)
{
    QFont font;
    font.setPointSizeF(points);
    return {font, Qt::black, Qt::black};
}

// EXPECT is used because GoogleTest's ASSERT macros cannot return from a function that gives a
// value. The default name is the same at each call, so a caller has to read one PDF before it
// writes the next.
QString writtenPdf(const FoldSheet &sheet, const QString &name = QStringLiteral("sheet.pdf"))
{
    const PdfOutcome saved = pdfFile::save(sheet, name);
    EXPECT_EQ(saved.result, PdfOutcome::Result::Saved) << saved.error.toStdString();
    return name;
}

class WholeSetPdf : public ::testing::TestWithParam<int> {
protected:
    // GoogleTest builds a new fixture for each parameter, so this object spans exactly one test
    // run, from before the save until after the PDF is read.
    ScopedWorkingDirectory folder;
};

TEST_P(WholeSetPdf, HoldsEveryCardsTextInTheSetsOrderOnAsManyPagesAsItNeeds)
{
    const int perPage = GetParam();
    const FoldSheet sheet = FoldSheet::wholeSet(numberedCards(10), perPage, blackLook(), QStringLiteral("ten.dfc"));
    // Division rounded up: 10 cards at 4 to a page give 13 / 4 = 3 pages, and at 5 to a page 14 /
    // 5 = 2.
    const int pages = (10 + perPage - 1) / perPage;
    EXPECT_EQ(sheet.pageCount(), pages);

    const QString text = pdfText(writtenPdf(sheet));
    // In the order drawn, each strip reads as one line: the question, then the answer.
    qsizetype at = 0;
    for (int n = 1; n <= 10; ++n) {
        // The line break is part of the match, so nothing else may follow the answer on its line.
        const QString strip = QStringLiteral("Question %1 Answer %1\n").arg(n);
        // The search starts behind the strip found last, which is what proves the order. A strip
        // that is missing or too early gives -1, which is below any value of at, and the ASSERT
        // stops before at is moved from it.
        const qsizetype found = text.indexOf(strip, at);
        ASSERT_GE(found, at) << strip.toStdString() << "in order in:\n" << text.toStdString();
        at = found + strip.size();
    }
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("ten.dfc \u2013 page %1 of %2").arg(page).arg(pages))) << page;
    // Counting the first 30 characters keeps a line break further on in the instructions from
    // spoiling the match, and the count shows they stand once on each page.
    EXPECT_EQ(text.count(FoldSheet::stripInstructions().left(30)), pages);
}

// Range leaves out its end, so this runs 4, 5, 6, 7 and 8 cards to a page.
INSTANTIATE_TEST_SUITE_P(CardsPerPage, WholeSetPdf, ::testing::Range(4, 9));

// A set's name is printed as it is in the page header, even where it looks like a placeholder.
TEST(FoldSheet, PageHeaderShowsASetNameWithPercentSignsAsItIs)
{
    ScopedWorkingDirectory folder;
    // Five cards at four to a page make the two pages looked for. QString::arg replaces markers
    // anywhere in the string so far, so a name put in first would have its own %1 or %2 taken for
    // a page number by the next call.
    const FoldSheet sheet = FoldSheet::wholeSet(numberedCards(5), 4, blackLook(), QStringLiteral("100%2 sure %1.dfc"));
    const QString text = pdfText(writtenPdf(sheet));
    EXPECT_TRUE(text.contains(QStringLiteral("100%2 sure %1.dfc \u2013 page 2 of 2"))) << text.toStdString();
}

TEST(FoldSheet, CardsPerPageStayBetweenFourAndEight)
{
    // Numbers outside the range are moved to the nearer end, not refused: 1 becomes 4 and 100
    // becomes 8.
    EXPECT_EQ(FoldSheet::wholeSet(numberedCards(10), 1, blackLook(), "s").cardsPerPage(), 4);
    EXPECT_EQ(FoldSheet::wholeSet(numberedCards(10), 100, blackLook(), "s").cardsPerPage(), 8);
}

// Sides in every script go on paper as text, found again in the PDF.
struct Script {
    const char *name;
    const char *question;
    const char *answer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Script;
// without it a failure would list the raw bytes of the struct.
void PrintTo(const Script &script, std::ostream *out)
{
    *out << script.name;
}

class ScriptOnPaper : public ::testing::TestWithParam<Script> {
protected:
    ScopedWorkingDirectory folder;
};

// Qt's PDF writer maps glyphs back to characters of the Basic Multilingual Plane only, so an
// emoji is drawn on the page (see below) but is not in the PDF's text: it is left out of what
// the text is searched for.
QString basicPlaneOnly(const QString &text)
{
    // QString holds an emoji as two surrogates, and both are dropped, so the text around it closes
    // up with its two spaces side by side.
    QString kept;
    for (const QChar c : text)
        if (!c.isSurrogate())
            kept.append(c);
    return kept;
}

TEST_P(ScriptOnPaper, OneCardAndWholeSetSheetsHoldBothSidesAsText)
{
    const PrintedCard card{QString::fromUtf8(GetParam().question), QString::fromUtf8(GetParam().answer)};
    const QList<PrintedCard> cards{
        {QStringLiteral("First"), QStringLiteral("One")}, card, {QStringLiteral("Last"), QStringLiteral("End")}};
    // Both sheets are saved under the same name, so each one is read back inside its own turn of
    // the loop.
    for (const FoldSheet &sheet :
         {FoldSheet::oneCard(card, blackLook(24)), FoldSheet::wholeSet(cards, 4, blackLook(), "set.dfc")}) {
        const QString text = comparable(pdfText(writtenPdf(sheet)));
        EXPECT_TRUE(text.contains(comparable(basicPlaneOnly(card.question)))) << text.toStdString();
        EXPECT_TRUE(text.contains(comparable(basicPlaneOnly(card.answer)))) << text.toStdString();
    }
}

// The names become test name suffixes, so they must be unique and free of spaces. In
// CombiningMarks the first literal is split because a hex escape takes in all hex digits that
// follow: joined up, the c of "cole" would become part of \x81. The o after \x83 is no hex digit
// and needs no split.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptOnPaper,
                         ::testing::Values(Script{"Cyrillic", "Ёжик в тумане", "Съешь же ещё этих мягких булок"},
                                           Script{"Greek", "Καλημέρα κόσμε", "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία"},
                                           Script{"Polish", "Zażółć gęślą jaźń", "Łódź nad rzeką"},
                                           Script{"Japanese", "日本語を勉強します", "ひらがなとカタカナ"},
                                           Script{"Chinese", "我在学习中文", "汉字很有意思"},
                                           Script{"Arabic", "مرحبا بالعالم", "شكرا جزيلا"},
                                           Script{"Hebrew", "שלום עולם", "תודה רבה"},
                                           Script{"Emoji", "Smile 😀 please", "Party 🎉 time"},
                                           Script{"CombiningMarks",
                                                  "e\xcc\x81"
                                                  "cole",
                                                  "n\xcc\x83o"}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The dark pixels of a PDF page's upper quarter, where the question of a one-card sheet stands,
// as poppler's pdftoppm draws it.
int questionInk(const QString &pdf)
{
    QProcess pdftoppm;
    // With -singlefile the picture is called page.png, with no page number in the name, which is
    // the name loaded below.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, QStringLiteral("page")});
    // The -1 waits without a time limit, and the result is also false when the program cannot be
    // started. The function returns a number, so it records the failure and gives 0.
    if (!pdftoppm.waitForFinished(-1) || pdftoppm.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) could not draw " << pdf.toStdString();
        return 0;
    }
    const QImage page(QStringLiteral("page.png"));
    int ink = 0;
    for (int y = 0; y < page.height() / 4; ++y)
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    return ink;
}

// Colour emoji fonts have pictures instead of outlines, which a PDF page would show as nothing.
TEST(EmojiOnPaper, AreDrawnOnThePdfPage)
{
    ScopedWorkingDirectory folder;
    // A card with two empty sides gives the base count, so anything else the sheet draws in that
    // area is not taken for the emoji.
    const int blank = questionInk(writtenPdf(FoldSheet::oneCard({}, blackLook(24))));
    for (const char *emoji : {"\U0001F600", "\U0001F389", "\U0001F44D"}) {
        const QString pdf = writtenPdf(FoldSheet::oneCard({QString::fromUtf8(emoji), QString()}, blackLook(24)));
        EXPECT_GT(questionInk(pdf), blank + 20) << emoji;
    }
}

// A side that does not fit at the chosen size is made smaller, never cut off.
TEST(FittedText, ALongSideAtTheLargestSizeShrinksUntilItFitsWhole)
{
    QImage page(800, 800, QImage::Format_RGB32);
    QFont font;
    font.setPointSizeF(24);
    // 300 times five characters and the last word make 1508 characters, far too many for a 400 by
    // 150 box at 24 points.
    const QString longAnswer = QStringLiteral("word ").repeated(300) + QStringLiteral("LASTWORD");
    const FittedText fitted(longAnswer, font, QSizeF(400, 150), &page);
    EXPECT_TRUE(fitted.whole());
    EXPECT_LT(fitted.pointSize(), 24);
    EXPECT_GE(fitted.pointSize(), FittedText::SmallestPoints);

    // The counterpart: text that fits at once keeps the size asked for, so shrinking happens on
    // need alone.
    const FittedText shortText(QStringLiteral("Paris"), font, QSizeF(400, 150), &page);
    EXPECT_TRUE(shortText.whole());
    EXPECT_EQ(shortText.pointSize(), 24);
}

TEST(FittedText, AWordWiderThanTheBoxIsBrokenNotCut)
{
    QImage page(800, 800, QImage::Format_RGB32);
    QFont font;
    font.setPointSizeF(24);
    // With no space among the 200 letters there is nowhere to wrap between words, so whole() can
    // hold only if the word itself is broken.
    const FittedText fitted(QStringLiteral("x").repeated(200), font, QSizeF(200, 400), &page);
    EXPECT_TRUE(fitted.whole());
}

TEST(FittedText, OnlyASideTooLongForTheSmallestSizeIsCut)
{
    QImage page(800, 800, QImage::Format_RGB32);
    QFont font;
    font.setPointSizeF(12);
    const FittedText fitted(QStringLiteral("word ").repeated(5000), font, QSizeF(200, 100), &page);
    EXPECT_FALSE(fitted.whole());
    // Shrinking stops at SmallestPoints even though the text still does not fit, and whole() is
    // what tells the caller so.
    EXPECT_EQ(fitted.pointSize(), FittedText::SmallestPoints);
}

TEST(FoldSheetPdf, ALongAnswerAtTheLargestSizeIsOnThePageToItsLastWord)
{
    ScopedWorkingDirectory folder;
    const QString answer = QStringLiteral("The answer goes on and on. ").repeated(60) + QStringLiteral("Finis");
    const QString text = pdfText(writtenPdf(FoldSheet::oneCard({QStringLiteral("Q"), answer}, blackLook(24))));
    // Sentences wrap at different places on the page, so they are counted with the spaces and line
    // breaks taken out; 60 means none was lost or drawn twice.
    EXPECT_EQ(comparable(text).count(QStringLiteral("Theanswergoesonandon.")), 60);
    EXPECT_TRUE(text.contains(QStringLiteral("Finis")));
}

// The card's text on white, in its own colours: no grey block, no picture of the window.
TEST(FoldSheetPage, OneCardIsTextInTheCardsColoursOnWhite)
{
    QFont font;
    font.setPointSizeF(24);
    const FoldSheet sheet =
        FoldSheet::oneCard({QStringLiteral("Question"), QStringLiteral("Answer")}, {font, Qt::red, Qt::blue});
    const QList<QImage> pages = CapturingPrinter::render(sheet);
    ASSERT_EQ(pages.size(), 1);
    const QImage page = pages.constFirst().convertToFormat(QImage::Format_RGB32);
    int white = 0;
    int red = 0;
    int blue = 0;
    int upperRed = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // White must match exactly while red and blue have margins, so the blended pixels at
            // the edges of letters may fall in none of the three counts.
            const QColor c = page.pixelColor(x, y);
            white += c == QColor(Qt::white) ? 1 : 0;
            const bool isRed = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            red += isRed ? 1 : 0;
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80 ? 1 : 0;
            upperRed += isRed && y < page.height() / 4 ? 1 : 0;
        }
    EXPECT_GT(white, page.width() * page.height() * 9 / 10);
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    // Equality, not a minimum: a single red pixel below the top quarter of the page would mean
    // that the question runs out of its half.
    EXPECT_EQ(upperRed, red) << "the question stands in the upper half of the card";
}

TEST(PdfFile, AFailedWriteLeavesNothingBehind)
{
    ScopedWorkingDirectory folder;
    const FoldSheet sheet = FoldSheet::oneCard({QStringLiteral("Q"), QStringLiteral("A")}, blackLook());
    // The folder does not exist, so the file cannot be created, and the save must report that
    // without making the folder.
    EXPECT_EQ(pdfFile::save(sheet, QStringLiteral("no-such-folder/sheet.pdf")).result, PdfOutcome::Result::Failed);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("no-such-folder")));
}

} // namespace
