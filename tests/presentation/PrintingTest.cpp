/*
 * Prints one flashcard or a whole set through the menus, with the harness standing in for printer,
 * preview and message boxes and keeping what they were given. Captured pages are judged by
 * counting pixels in fixed areas, and saved PDF files by their text. Print Set's cards-per-page
 * dialog is the real one and holds up the menu choice while it is open. Its answer, like the
 * expected messages and the printer's behaviour, must therefore be set up before harness.choose is
 * called.
 */
#include "presentation/FoldSheet.h"
#include "support/FileBytes.h"
#include "support/PdfText.h"
#include "support/WindowHarness.h"
#include "window/CardsPerPageDialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace {

// Each channel is compared by itself and the limit counts as near, so one channel too far off is
// enough to fail.
bool near(QColor seen, QColor wanted, int tolerance)
{
    return qAbs(seen.red() - wanted.red()) <= tolerance && qAbs(seen.green() - wanted.green()) <= tolerance
           && qAbs(seen.blue() - wanted.blue()) <= tolerance;
}

using PixelTest = std::function<bool(QColor)>;

// QRect's bottom() and right() are the last row and column inside the area, hence <= in both
// loops. The area must lie within the image, since pixelColor has no valid colour to give outside
// it.
int countPixels(const QImage &image, const QRect &area, const PixelTest &test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The rows that carry ink, from the first to the last.
int inkHeight(const QImage &image, const QRect &area, const PixelTest &isInk)
{
    // -1 stands for no ink found yet, which gives a height of 0 at the end. Blank rows between the
    // first and the last inked one count too: ink in rows 70 and 90 alone gives 21.
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (countPixels(image, QRect(area.left(), y, area.width(), 1), isInk) == 0)
            continue;
        if (first < 0)
            first = y;
        last = y;
    }
    return first < 0 ? 0 : last - first + 1;
}

// A pixel is ink as soon as one channel is more than 60 away from 255, that is below 195, so faint
// edges of letters are left out.
const PixelTest isInkOnWhite = [](QColor c) { return !near(c, Qt::white, 60); };
// The menu's red is (128, 0, 0), which passes; black fails on its red channel, and pixels blended
// well towards white fail on green and blue.
const PixelTest isDarkRed = [](QColor c) { return c.red() > 90 && c.green() < 70 && c.blue() < 70; };

// Places on a captured A4 page of one card: inside the card's halves, clear of its edges and
// of the fold line between them.
const QRect QuestionHalf(120, 60, 550, 320);
// The question area covers rows 60 to 379 and this one rows 430 to 749, which leaves 50 rows
// around the fold uncounted. That is what lets a test ask for exactly no ink here.
const QRect AnswerHalf(120, 430, 550, 320);

// Polls for the real modal box, as a user waits for it to appear, then acts on it.
void whenModalBoxOpens(std::function<void(QWidget *)> act)
{
    // The timer has no parent and cleans up after itself. It stops before act runs, so events
    // handled inside act cannot start it a second time, and deleteLater keeps the timer and the
    // captured act alive until this call is over.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(box);
        }
    });
    // Returns at once: the timer fires later, from the event loop that the modal box itself runs,
    // so this has to be called before the box is opened.
    poll->start();
}

// Answers Print Set's own dialog: the number of cards per page, or Cancel.
void chooseCardsPerPage(std::optional<int> cardsPerPage, int *offered = nullptr)
{
    // The lambda runs after this function has returned, so it copies its captures. The copied
    // pointer still leads to the caller's variable, which must live until the dialog has closed.
    whenModalBoxOpens([=](QWidget *box) {
        auto *dialog = qobject_cast<CardsPerPageDialog *>(box);
        ASSERT_NE(dialog, nullptr);
        auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("spnCardsPerPage"));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->minimum(), 4);
        EXPECT_EQ(spin->maximum(), 8);
        if (offered)
            *offered = spin->value();
        // The offered number has been noted by now, so a test can cancel just to see what the
        // dialog proposes.
        if (!cardsPerPage) {
            dialog->reject();
            return;
        }
        spin->setValue(*cardsPerPage);
        dialog->accept();
    });
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override { harness.openSet("set.dfc", records({{"What is the capital of France?", "Paris"}})); }

    // Prints through the File menu and gives the page the printer got.
    QImage printPage()
    {
        // Pages pile up in the harness over a test, so a print is recognised by the count going up
        // by exactly one. A failure gives a null image, because ASSERT cannot be used in a
        // function with a result.
        const qsizetype before = harness.printer.pages.size();
        harness.choose("mnuPrint");
        if (harness.printer.pages.size() != before + 1) {
            ADD_FAILURE() << "no page printed";
            return {};
        }
        return harness.printer.pages.last().convertToFormat(QImage::Format_RGB32);
    }

    // The client area as the user sees it now.
    QImage windowNow()
    {
        // Converted to the same format at each call, so that two pictures can be compared directly
        // for equality.
        return harness.window().centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    WindowHarness harness;
};

TEST_F(Printing, TheSheetIsTheCardsTextOnWhiteWithTheFoldingInstructions)
{
    const QImage page = printPage();
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(countPixels(page, QuestionHalf, isInkOnWhite), 50) << "question";
    EXPECT_GT(countPixels(page, page.rect(), [](QColor c) { return c == QColor(Qt::white); }),
              page.width() * page.height() * 9 / 10)
        << "white paper, not a picture of the window";
    EXPECT_EQ(harness.printer.titles, QStringList{"Flashcard"});
}

TEST_F(Printing, AnswerHalfIsBlankUntilTheAnswerIsRevealed)
{
    // The sheet follows what the screen shows: the first print is made with the answer still
    // hidden, the second after the click that reveals it.
    const QImage questionOnly = printPage();
    harness.click("cmdNextSideB");
    const QImage withAnswer = printPage();

    EXPECT_EQ(countPixels(questionOnly, AnswerHalf, isInkOnWhite), 0);
    EXPECT_GT(countPixels(withAnswer, AnswerHalf, isInkOnWhite), 20);
}

TEST_F(Printing, SheetCarriesTheChosenTextSizeAndColour)
{
    harness.choose("mnuSmallFont");
    const QImage small = printPage();
    harness.choose("mnuLargestFont");
    harness.choose("mnuRed");
    const QImage largestRed = printPage();

    // The sizes are 7 and 24 points, more than three times apart, so asking for twice the height
    // leaves room for rounding.
    EXPECT_GT(inkHeight(largestRed, QuestionHalf, isInkOnWhite), 2 * inkHeight(small, QuestionHalf, isInkOnWhite));
    EXPECT_EQ(countPixels(small, QuestionHalf, isDarkRed), 0);
    EXPECT_GT(countPixels(largestRed, QuestionHalf, isDarkRed), 50);
}

// The size and colour come back at the next start from the settings, and the paper follows
// them as it follows a choice made in this run.
TEST_F(Printing, ASizeAndColourRememberedFromTheLastRunGoOnPaper)
{
    const QImage asAtFirst = printPage();
    harness.choose("mnuLargestFont");
    harness.choose("mnuRed");
    // The restart drops the open set, so it is opened again before printing; the size and colour
    // are not chosen again and can come from the settings alone.
    harness.restart();
    harness.openSet("set.dfc", records({{"What is the capital of France?", "Paris"}}));
    const QImage remembered = printPage();

    EXPECT_GT(inkHeight(remembered, QuestionHalf, isInkOnWhite), 2 * inkHeight(asAtFirst, QuestionHalf, isInkOnWhite));
    EXPECT_EQ(countPixels(asAtFirst, QuestionHalf, isDarkRed), 0);
    EXPECT_GT(countPixels(remembered, QuestionHalf, isDarkRed), 50);
}

TEST_F(Printing, PrintingTwiceGivesTwoIdenticalSheets)
{
    // Anything the first print left changed in the window or the card would show up as a
    // difference in the second sheet.
    const QImage first = printPage();
    const QImage second = printPage();
    EXPECT_EQ(first, second);
}

// Before, the window was dressed for paper and its picture reloaded from a fixed-size file
// afterwards, which covered only the top left corner of a window made larger.
class UnchangedWindow : public Printing, public ::testing::WithParamInterface<bool> {};

TEST_P(UnchangedWindow, LooksExactlyAsBeforeAfterPrinting)
{
    const bool noPrinter = GetParam();
    // Covers both ways out of printing: a page that is printed, and a missing printer where the
    // user declines the PDF, so that nothing is printed or saved.
    harness.printer.fails = noPrinter;
    if (noPrinter)
        harness.dialogs.expectMessage("No printer is set up to print the flashcard on. Save it as a PDF file instead?",
                                      MessageButtons::YesNo, MessageIcon::Question, "Print Flashcard",
                                      MessageAnswer::No);
    harness.window().show();
    harness.window().resize(harness.window().size() * 3 / 2);
    // Lets the resize and the layout finish, so that the picture taken before printing shows the
    // settled window.
    QCoreApplication::processEvents();
    // As the study screen is when cards have been added: some controls wait to come back.
    for (const char *control : {"cmdJump", "txtJump", "Check1"})
        harness.control(control)->hide();
    // Taken after the controls are hidden; taken earlier, it would differ from the later picture
    // even if printing changed nothing.
    const QImage before = windowNow();

    harness.choose("mnuPrint");
    // Carries out any repaint or layout that printing has left waiting, so a late change is caught
    // by the comparison as well.
    QCoreApplication::processEvents();

    EXPECT_EQ(harness.printer.pages.size(), noPrinter ? 0 : 1);
    EXPECT_EQ(windowNow(), before);
    for (const char *control : {"cmdJump", "txtJump", "Check1"})
        EXPECT_FALSE(harness.shown(control)) << control;
    EXPECT_TRUE(harness.dialogs.allAnswered());
    harness.window().close();
}

INSTANTIATE_TEST_SUITE_P(Print, UnchangedWindow, ::testing::Values(false, true),
                         [](const auto &paramInfo) { return paramInfo.param ? "NoPrinter" : "Printed"; });

TEST_F(Printing, WithoutAPrinterTheFlashcardIsSavedAsPdfIfTheUserLikes)
{
    harness.printer.fails = true;
    harness.printer.pdfAnswer = QDir::current().filePath("card.pdf");
    // Reveals the answer first, since a hidden one would not be on the sheet and "Paris" would be
    // missing from the PDF.
    harness.click("cmdNextSideB");
    harness.dialogs.expectMessage("No printer is set up to print the flashcard on. Save it as a PDF file instead?",
                                  MessageButtons::YesNo, MessageIcon::Question, "Print Flashcard", MessageAnswer::Yes);

    harness.choose("mnuPrint");

    EXPECT_TRUE(harness.dialogs.allAnswered());
    // The name proposed comes from the set: set.dfc leads to "set flashcard.pdf" in the same
    // folder, so it does not clash with the PDF of the whole set.
    EXPECT_EQ(harness.printer.suggestedPdfPaths, QStringList{QDir::current().filePath("set flashcard.pdf")});
    const QString text = pdfText(harness.printer.pdfAnswer);
    EXPECT_TRUE(text.contains("What is the capital of France?")) << text.toStdString();
    EXPECT_TRUE(text.contains("Paris")) << text.toStdString();
}

TEST_F(Printing, APdfThatCannotBeWrittenIsReported)
{
    harness.printer.fails = true;
    harness.printer.pdfAnswer = QDir::current().filePath("no-such-folder/card.pdf");
    harness.dialogs.expectMessage("No printer is set up to print the flashcard on. Save it as a PDF file instead?",
                                  MessageButtons::YesNo, MessageIcon::Question, "Print Flashcard", MessageAnswer::Yes);
    // Two boxes appear: the question about the PDF, answered Yes above, and then the report, whose
    // full text is not known in advance and so is answered here and examined afterwards.
    harness.dialogs.answerTheRest(MessageAnswer::Ok);

    harness.choose("mnuPrint");

    ASSERT_EQ(harness.dialogs.messages().size(), 2U);
    const auto &report = harness.dialogs.messages().back();
    // Just the start is compared, because the reason after the colon depends on the system.
    EXPECT_TRUE(report.prompt.startsWith("The PDF file " + harness.printer.pdfAnswer + " was not saved: "))
        << report.prompt.toStdString();
    EXPECT_EQ(report.title, "Not Saved");
    EXPECT_EQ(report.icon, MessageIcon::Error);
    EXPECT_FALSE(QFileInfo::exists("no-such-folder"));
}

class PrintSet : public ::testing::Test {
protected:
    void SetUp() override { harness.openSet("ten.dfc", numberedRecords(10)); }
    WindowHarness harness;
};

TEST_F(PrintSet, ChosenCardsPerPageGoToThePreviewAndThePrinter)
{
    int offered = 0;
    // The answer for the dialog is set up first, and the number it offered is in offered by the
    // time choose returns.
    chooseCardsPerPage(4, &offered);
    harness.choose("mnuPrintSet");

    EXPECT_EQ(offered, 6) << "six to a page at first";
    EXPECT_EQ(harness.printer.previewsShown, 1);
    EXPECT_EQ(harness.printer.pages.size(), 3) << "10 cards, 4 to a page";
    EXPECT_EQ(harness.printer.titles, QStringList{"ten.dfc"});

    // The choice is offered again next time.
    chooseCardsPerPage(8, &offered);
    harness.choose("mnuPrintSet");
    EXPECT_EQ(offered, 4);
    // Pages add up over both runs: 10 cards make 3 pages at four to a page and 2 more at eight.
    EXPECT_EQ(harness.printer.pages.size(), 3 + 2);
}

TEST_F(PrintSet, TheChoiceIsOfferedAgainAtTheNextStart)
{
    chooseCardsPerPage(5);
    harness.choose("mnuPrintSet");
    harness.restart();
    harness.openSet("ten.dfc", numberedRecords(10));

    int offered = 0;
    // Cancelling is enough here: the test needs the number offered after the restart, not another
    // print.
    chooseCardsPerPage(std::nullopt, &offered);
    harness.choose("mnuPrintSet");
    EXPECT_EQ(offered, 5);
}

// A remembered number the dialog does not offer is never shown: the first start's six is.
class RememberedCardsPerPage : public ::testing::TestWithParam<std::pair<const char *, int>> {};

TEST_P(RememberedCardsPerPage, IsOfferedOnlyWhenTheDialogHasIt)
{
    WindowHarness harness;
    // Starts the program on settings written as raw text, so that values the dialog could never
    // have stored can be tried.
    harness.restartOnSettings(QByteArray("[print]\ncardsPerPage=") + GetParam().first + "\n");
    harness.openSet("ten.dfc", numberedRecords(10));

    int offered = 0;
    chooseCardsPerPage(std::nullopt, &offered);
    harness.choose("mnuPrintSet");
    EXPECT_EQ(offered, GetParam().second);
}

// 3 and 9 lie just outside the two ends of the range, while "seven" and the empty value are no
// numbers at all; all of them fall back to 6.
INSTANTIATE_TEST_SUITE_P(Values, RememberedCardsPerPage,
                         ::testing::Values(std::pair{"4", 4}, std::pair{"8", 8}, std::pair{"3", 6}, std::pair{"9", 6},
                                           std::pair{"-5", 6}, std::pair{"seven", 6}, std::pair{"", 6}));

// Printing neither opens the set again nor touches the recent sets: the card on display is
// the one the set is remembered at.
TEST_F(PrintSet, LeavesTheCardOnDisplayAndTheRecentSets)
{
    harness.setText("txtJump", QStringLiteral("7"));
    harness.click("cmdJump");
    ASSERT_EQ(harness.set().CardNumber, 7);
    chooseCardsPerPage(4);
    harness.choose("mnuPrintSet");
    harness.choose("mnuPrint");
    // Three pages for ten cards at four to a page, and one for the single flashcard, so both
    // prints did take place before the card is checked.
    ASSERT_EQ(harness.printer.pages.size(), 3 + 1);
    EXPECT_EQ(harness.set().CardNumber, 7);
    EXPECT_EQ(harness.text("txtSideA"), "A7");

    // The remembered card shows itself when the set is opened again from the recent sets, so the
    // test restarts and goes through that menu item.
    harness.restart();
    QAction *recent = harness.window().findChild<QAction *>(QStringLiteral("mnuRecentSet1"));
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->toolTip(), QDir::current().filePath("ten.dfc"));
    recent->trigger();
    EXPECT_EQ(harness.set().CardNumber, 7);
}

TEST_F(PrintSet, CancelInTheDialogOrThePreviewPrintsNothing)
{
    // Opening the set in SetUp may already have shown boxes, so the test compares counts and does
    // not expect none.
    const qsizetype boxesBefore = harness.dialogs.shown().size();
    chooseCardsPerPage(std::nullopt);
    harness.choose("mnuPrintSet");
    EXPECT_EQ(harness.printer.previewsShown, 0);

    // The second round accepts the dialog and cancels the preview: it is shown once, yet no page
    // may reach the printer.
    harness.printer.previewAnswer = PrintOutcome::Cancelled;
    chooseCardsPerPage(5);
    harness.choose("mnuPrintSet");
    EXPECT_EQ(harness.printer.previewsShown, 1);
    EXPECT_TRUE(harness.printer.pages.isEmpty());
    EXPECT_EQ(harness.dialogs.shown().size(), boxesBefore);
}

TEST_F(PrintSet, WithoutAPrinterTheSetIsSavedAsAPdfWithEveryCardInOrder)
{
    harness.printer.fails = true;
    harness.printer.pdfAnswer = QDir::current().filePath("ten.pdf");
    harness.dialogs.expectMessage("No printer is set up to print the set on. Save it as a PDF file instead?",
                                  MessageButtons::YesNo, MessageIcon::Question, "Print Set", MessageAnswer::Yes);
    chooseCardsPerPage(4);

    harness.choose("mnuPrintSet");

    EXPECT_TRUE(harness.dialogs.allAnswered());
    // No preview is shown when there is no printer; the user is asked about the PDF straight away.
    EXPECT_EQ(harness.printer.previewsShown, 0);
    EXPECT_EQ(harness.printer.suggestedPdfPaths, QStringList{QDir::current().filePath("ten.pdf")});
    const QString text = pdfText(harness.printer.pdfAnswer);
    qsizetype at = 0;
    for (int n = 1; n <= 10; ++n) {
        const QString strip = QStringLiteral("A%1 B%1\n").arg(n);
        const qsizetype found = text.indexOf(strip, at);
        // indexOf gives -1 for a strip that is missing or stands before the last one found, so
        // this checks presence and order together.
        ASSERT_GE(found, at) << strip.toStdString() << "in order in:\n" << text.toStdString();
        at = found + strip.size();
    }
}

TEST_F(PrintSet, ASetFileGoneSinceItWasOpenedIsReported)
{
    // The set is already open when its file goes, so the error shows that Print Set reads the file
    // again and does not print from the cards in memory.
    std::filesystem::remove("ten.dfc");
    harness.dialogs.expectMessage("The set was not printed: its file could not be read.", MessageButtons::Ok,
                                  MessageIcon::Error, "Not Printed");
    chooseCardsPerPage(4);

    harness.choose("mnuPrintSet");

    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(harness.printer.previewsShown, 0);
}

TEST(PrintSetOffered, OnlyWhileASetWithCardsIsShownAndNoStrobeRuns)
{
    WindowHarness harness;
    // Follows one window through three states: no set open, a set with cards on display, and a
    // strobe started by Check1. The item is enabled in the middle one alone.
    EXPECT_FALSE(harness.item("mnuPrintSet")->isEnabled());
    harness.openSet("set.dfc", numberedRecords(3));
    EXPECT_TRUE(harness.item("mnuPrintSet")->isEnabled());
    harness.click("Check1");
    EXPECT_FALSE(harness.item("mnuPrintSet")->isEnabled());
}

} // namespace
