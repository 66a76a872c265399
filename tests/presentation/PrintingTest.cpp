#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

const QColor BackColour(128, 128, 255);
const QColor FoldLineGrey(64, 64, 64);
// FORM.JPG of the tests: one flat colour, easy to tell from the window's own picture.
const QColor FormColour(230, 140, 40);

const char *const StudyControls[] = {"cmdNextSideA", "cmdNextSideB", "cmdJump", "Check1",
                                     "Check2",       "Check3",       "txtJump"};

bool near(QColor seen, QColor wanted, int tolerance)
{
    return qAbs(seen.red() - wanted.red()) <= tolerance && qAbs(seen.green() - wanted.green()) <= tolerance
           && qAbs(seen.blue() - wanted.blue()) <= tolerance;
}

using PixelTest = std::function<bool(QColor)>;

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

const PixelTest isInkOnWhite = [](QColor c) { return !near(c, Qt::white, 60); };
const PixelTest isWhite = [](QColor c) { return c == QColor(Qt::white); };
const PixelTest isBlack = [](QColor c) { return near(c, Qt::black, 60); };
const PixelTest isFoldLine = [](QColor c) { return near(c, FoldLineGrey, 8); };
const PixelTest isBackColour = [](QColor c) { return c == BackColour; };
const PixelTest isDarkRed = [](QColor c) { return c.red() > 90 && c.green() < 70 && c.blue() < 70; };

void writeFormPicture(const QString &folder)
{
    QImage picture(524, 295, QImage::Format_RGB32);
    picture.fill(FormColour);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/FORM.JPG"), "JPG"));
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFormPicture(harness.applicationFolder);
        harness.openSet("set.dfc", records({{"What is the capital of France?", "Paris"}}));
    }

    // Prints through the File menu and gives the page the printer got.
    QImage printPage()
    {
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
        return harness.window().centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Places on the page: the client area is printed one to one, so a control's place in it
    // is its place on the sheet.
    QRect area(const char *control) const { return harness.control(control)->geometry(); }
    QRect studyColumn() const
    {
        QRect column;
        for (const char *control : StudyControls)
            column |= area(control);
        return column;
    }
    // The card text boxes lie over the fold line's label: the line shows between them.
    QRect visibleFoldLine() const
    {
        const QRect label = area("lblDivider");
        const int top = area("txtSideA").bottom() + 1;
        const int bottom = area("txtSideB").top() - 1;
        return {label.left(), top, label.width(), bottom - top + 1};
    }
    // Top left of the window, clear of every control.
    static QRect freeCorner() { return {0, 0, 40, 20}; }

    WindowHarness harness;
};

class PrintedSheet : public Printing, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintedSheet, ShowsTheQuestionTheFoldLineAndTheInstructionsButNoStudyControl)
{
    if (GetParam()) {
        harness.window().show();
        QCoreApplication::processEvents();
    }
    const QImage page = printPage();
    ASSERT_FALSE(page.isNull());

    EXPECT_EQ(page.size(), QSize(524, 295)) << "the client area, without frame or menu bar";
    EXPECT_GT(countPixels(page, area("txtSideA"), isInkOnWhite), 50) << "question";
    const QRect foldLine = visibleFoldLine();
    ASSERT_GT(foldLine.height(), 0);
    EXPECT_GT(countPixels(page, foldLine, isFoldLine), foldLine.width() * foldLine.height() * 8 / 10);
    EXPECT_GT(countPixels(page, area("lblmessage"), isBlack), 200) << "instructions";
    const QRect column = studyColumn();
    EXPECT_EQ(countPixels(page, column, isBackColour), column.width() * column.height())
        << "the study controls' column is plain back colour";
    EXPECT_EQ(countPixels(page, freeCorner(), isBackColour), freeCorner().width() * freeCorner().height())
        << "no background picture on paper";
    if (GetParam())
        harness.window().close();
}

INSTANTIATE_TEST_SUITE_P(Window, PrintedSheet, ::testing::Values(false, true),
                         [](const auto &paramInfo) { return paramInfo.param ? "OnScreen" : "NotShown"; });

TEST_F(Printing, AnswerHalfIsBlankUntilTheAnswerIsRevealed)
{
    const QImage questionOnly = printPage();
    harness.click("cmdNextSideB");
    const QImage withAnswer = printPage();

    const QRect answer = area("txtSideB");
    EXPECT_EQ(countPixels(questionOnly, answer, isWhite), answer.width() * answer.height());
    EXPECT_GT(countPixels(withAnswer, answer, isInkOnWhite), 20);
}

TEST_F(Printing, SheetCarriesTheChosenTextSizeAndColour)
{
    harness.choose("mnuSmallFont");
    const QImage small = printPage();
    harness.choose("mnuLargestFont");
    harness.choose("mnuRed");
    const QImage largestRed = printPage();

    const QRect question = area("txtSideA");
    EXPECT_GT(inkHeight(largestRed, question, isInkOnWhite), 2 * inkHeight(small, question, isInkOnWhite));
    EXPECT_EQ(countPixels(small, question, isDarkRed), 0);
    EXPECT_GT(countPixels(largestRed, question, isDarkRed), 50);
}

class DressedBack : public Printing, public ::testing::WithParamInterface<bool> {};

TEST_P(DressedBack, StudyControlsReturnPaperOnlyLabelsGoAndFormPictureIsTheBackground)
{
    const bool printFails = GetParam();
    harness.printer.fails = printFails;
    if (printFails)
        harness.dialogs.expectMessage("The flashcard was not printed: there is no default printer.", MessageButtons::Ok,
                                      MessageIcon::Error, "Not Printed");
    const qsizetype boxesBefore = harness.dialogs.shown().size();
    ASSERT_EQ(countPixels(windowNow(), freeCorner(), [](QColor c) { return near(c, FormColour, 12); }), 0);

    harness.choose("mnuPrint");

    EXPECT_EQ(harness.printer.pages.size(), printFails ? 0 : 1);
    for (const char *control : StudyControls)
        EXPECT_TRUE(harness.shown(control)) << control;
    EXPECT_FALSE(harness.shown("lblDivider"));
    EXPECT_FALSE(harness.shown("lblmessage"));
    const QImage window = windowNow();
    EXPECT_EQ(countPixels(window, freeCorner(), [](QColor c) { return near(c, FormColour, 12); }),
              freeCorner().width() * freeCorner().height());
    EXPECT_EQ(countPixels(window, area("lblmessage"), isBlack), 0) << "instructions only on paper";
    // Only a missing printer is reported, once the window is dressed back.
    EXPECT_EQ(harness.dialogs.shown().size(), boxesBefore + (printFails ? 1 : 0));
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Print, DressedBack, ::testing::Values(false, true),
                         [](const auto &paramInfo) { return paramInfo.param ? "PrintFails" : "PrintSucceeds"; });

TEST_F(Printing, WithTheBuildsOwnFormPictureTheWindowLooksAsBeforeThePrint)
{
    std::filesystem::copy_file(MNEMORIA_BUILT_FORM_PICTURE,
                               std::filesystem::path(harness.applicationFolder.toStdString()) / "FORM.JPG",
                               std::filesystem::copy_options::overwrite_existing);
    const QImage before = windowNow();
    printPage();
    const QImage after = windowNow();

    // The picture comes back through JPEG, so nearly the same colours, and everywhere.
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            differing += near(after.pixelColor(x, y), before.pixelColor(x, y), 16) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

TEST_F(Printing, PrintingTwiceGivesTwoIdenticalSheetsAndTheSameWindow)
{
    const QImage first = printPage();
    const QImage windowAfterFirst = windowNow();
    const QImage second = printPage();
    EXPECT_EQ(first, second);
    EXPECT_EQ(windowNow(), windowAfterFirst);
}

TEST_F(Printing, ControlsHiddenBeforeThePrintStayHidden)
{
    // As the study screen is when cards have been added: the strobe, shuffle and jump
    // controls wait for the next question to come back.
    for (const char *control : {"cmdJump", "txtJump", "Check1", "Check2", "Check3"})
        harness.control(control)->hide();

    const QImage page = printPage();

    for (const char *control : {"cmdJump", "txtJump", "Check1", "Check2", "Check3"})
        EXPECT_FALSE(harness.shown(control)) << control;
    EXPECT_TRUE(harness.shown("cmdNextSideA"));
    EXPECT_TRUE(harness.shown("cmdNextSideB"));
    const QRect column = studyColumn();
    EXPECT_EQ(countPixels(page, column, isBackColour), column.width() * column.height());
}

// Ways the application folder can fail to give FORM.JPG, each arranged from the picture the
// fixture put there.
struct MissingForm {
    const char *name;
    void (*arrange)(const std::filesystem::path &formPicture);
};

void PrintTo(const MissingForm &form, std::ostream *out)
{
    *out << form.name;
}

class WithoutFormPicture : public Printing, public ::testing::WithParamInterface<MissingForm> {};

TEST_P(WithoutFormPicture, WindowKeepsItsPlainBackColourFromThenOn)
{
    GetParam().arrange(std::filesystem::path(harness.applicationFolder.toStdString()) / "FORM.JPG");
    const auto plainCorner = [&] {
        return countPixels(windowNow(), freeCorner(), isBackColour) == freeCorner().width() * freeCorner().height();
    };
    ASSERT_FALSE(plainCorner()) << "the window starts with its picture";

    printPage();
    EXPECT_TRUE(plainCorner());
    harness.click("cmdNextSideB");
    printPage();
    EXPECT_TRUE(plainCorner());
}

INSTANTIATE_TEST_SUITE_P(
    FormPicture, WithoutFormPicture,
    ::testing::Values(MissingForm{"Removed", [](const std::filesystem::path &form) { std::filesystem::remove(form); }},
                      // The working directory holds the sets, never the program's picture.
                      MissingForm{"MovedToTheWorkingDirectory",
                                  [](const std::filesystem::path &form) {
                                      std::filesystem::rename(form, std::filesystem::current_path() / "FORM.JPG");
                                  }},
                      MissingForm{"Unreadable",
                                  [](const std::filesystem::path &form) { writeBytes(form, "not a picture"); }}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
