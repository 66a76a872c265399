#include "support/FileBytes.h"
#include "widgets/CardTextBox.h"
#include "window/EditingFixture.h"

#include <QLocale>

#include <gtest/gtest.h>

// Sides longer than a card box shows (written by other programs): the box shows their
// beginning with a note, while what is compared, deleted and kept is the exact stored side.
namespace {

constexpr qsizetype Limit = CardTextBox::WholeSideLimit;
constexpr qsizetype Part = CardTextBox::PartShown;

std::string side(qsizetype length, char filler, const std::string &end = {})
{
    return std::string(static_cast<std::size_t>(length) - end.size(), filler) + end;
}

std::string plainRecord(const std::string &sideA, const std::string &sideB)
{
    return "\"" + sideA + "\",\"" + sideB + "\"\r\n";
}

// The box text for a side of the given length that begins as given.
QString partShown(qsizetype length, const QString &beginning)
{
    return QStringLiteral("This side holds %1 characters; only its beginning is shown.\n")
               .arg(QLocale().toString(length))
           + beginning + QChar(0x2026);
}

struct ShownCase {
    const char *name;
    qsizetype length;
    bool whole;
};

void PrintTo(const ShownCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShownLength : public EditingTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownLength, SidesUpToTheLimitShowWholeLongerOnesTheirBeginningAndLength)
{
    const std::string question = side(GetParam().length, 'q');
    openSet(plainRecord(question, "answer"));

    EXPECT_EQ(harness.text("txtSideA"), GetParam().whole
                                            ? QString::fromStdString(question)
                                            : partShown(GetParam().length, QString(Part, QLatin1Char('q'))));
    EXPECT_EQ(harness.control<CardTextBox>("txtSideA")->showsWholeSide(), GetParam().whole);
    EXPECT_EQ(harness.set().SideA(1), question);
    // Laid out and painted as the user would see it.
    EXPECT_FALSE(harness.window().grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShownLength,
                         ::testing::Values(ShownCase{"AFewThousand", 4000, true}, ShownCase{"AtTheLimit", Limit, true},
                                           ShownCase{"OneOver", Limit + 1, false},
                                           ShownCase{"OneMegabyte", 1 << 20, false}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(EditingTest, ALineBreakAtTheCutIsNotCutInTwo)
{
    const std::string question = side(Part - 1, 'q') + "\r\n" + side(Limit, 'r');
    openSet(plainRecord(question, "answer"));
    // The line break is one character, of the length and of the part shown.
    EXPECT_EQ(harness.text("txtSideA"), partShown(static_cast<qsizetype>(question.size()) - 1,
                                                  QString(Part - 1, QLatin1Char('q')) + QLatin1Char('\n')));
}

// The line breaks of a side of a block or more are counted while it is read, in pieces: the
// length shown counts each once, wherever the pieces were cut.
TEST_F(EditingTest, TheLengthOfASideOfMegabytesCountsEachLineBreakOnce)
{
    std::string question;
    while (question.size() < 1200000)
        question += side(997, 'q') + "\r\n";
    openSet(plainRecord(question, "answer"));
    const auto lineBreaks = static_cast<qsizetype>(question.size() / 999);
    const QString text = QString::fromStdString(question).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(harness.text("txtSideA"),
              partShown(static_cast<qsizetype>(question.size()) - lineBreaks, text.left(Part)));
}

// The limit counts characters as the user sees them: a side of 10,000 of them with line
// breaks is more bytes than that, and is shown whole.
TEST_F(EditingTest, ASideOfTheLimitInCharactersWithLineBreaksIsShownWhole)
{
    std::string question;
    for (int line = 0; line < Limit / 10; ++line)
        question += side(9, 'q') + "\r\n";
    openSet(plainRecord(question, "answer"));
    const QString shown = harness.text("txtSideA");
    EXPECT_EQ(shown.size(), Limit);
    EXPECT_TRUE(harness.control<CardTextBox>("txtSideA")->showsWholeSide());
}

TEST_F(EditingTest, TheAnswerIsShownInPartToo)
{
    const std::string answer = side(3 * Limit, 'a');
    openSet(plainRecord("question", answer));
    revealAnswer();
    EXPECT_EQ(harness.text("txtSideB"), partShown(3 * Limit, QString(Part, QLatin1Char('a'))));
    // Stepping on shows the next question whole.
    harness.click("cmdNextSideA");
    EXPECT_EQ(harness.text("txtSideA"), "question");
    EXPECT_TRUE(harness.control<CardTextBox>("txtSideB")->showsWholeSide());
}

class LongSideDelete : public EditingTest {
protected:
    void deleteShownCard()
    {
        harness.dialogs.expectMessage(
            QStringLiteral("The Flashcard displayed will be permanently removed. Would you like to continue?"),
            MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Caution!"), MessageAnswer::Yes);
        harness.dialogs.expectMessage(QStringLiteral("Flashcard deleted!"), MessageButtons::Ok, MessageIcon::None,
                                      Dialogs::DefaultTitle);
        harness.choose("mnuFlashcard");
    }
};

// Two long questions alike in all but their last character: the box shows the same beginning
// of both, and only the card on display goes, not another card with its question.
TEST_F(LongSideDelete, DeletesExactlyTheLongQuestionOnDisplay)
{
    const std::string first = side(4 * Limit, 'q', "1");
    const std::string second = side(4 * Limit, 'q', "2");
    const std::string keptCards = plainRecord(second, "two") + plainRecord("short", "three");
    openSet(plainRecord(first, "one") + keptCards + plainRecord(first, "again"));

    deleteShownCard();

    EXPECT_EQ(readBytes("set.dfc"), keptCards + plainRecord(first, "again"));
    EXPECT_EQ(harness.text("lblTotalRecords"), "3");
    EXPECT_EQ(harness.text("txtSideB"), "again");
}

TEST_F(LongSideDelete, AShortCardShownAfterALongOneIsTheOneDeleted)
{
    const std::string longQuestion = side(2 * Limit, 'q');
    openSet(plainRecord(longQuestion, "long") + plainRecord("A2", "B2"));
    jumpTo(2);
    EXPECT_TRUE(harness.control<CardTextBox>("txtSideA")->showsWholeSide());

    deleteShownCard();

    EXPECT_EQ(readBytes("set.dfc"), plainRecord(longQuestion, "long"));
}

class LongSideEdit : public EditingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LongSideEdit, IsRefusedWithAMessageAndChangesNothing)
{
    const bool longQuestion = GetParam();
    const std::string bytes =
        longQuestion ? plainRecord(side(Limit + 1, 'q'), "answer") : plainRecord("question", side(Limit + 1, 'a'));
    openSet(bytes);
    revealAnswer();
    harness.dialogs.expectMessage(
        QStringLiteral("This flashcard is too long to edit: a side of more than %1 characters cannot be shown "
                       "whole in the edit boxes. The flashcard stays as it is.")
            .arg(QLocale().toString(Limit)),
        MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Too Long To Edit"));

    harness.choose("mnuEditFlashcard");

    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_FALSE(harness.shown("cmdEditSave"));
    EXPECT_TRUE(harness.enabled("cmdNextSideA"));
    EXPECT_EQ(readBytes("set.dfc"), bytes);
}

INSTANTIATE_TEST_SUITE_P(Sides, LongSideEdit, ::testing::Values(true, false),
                         [](const auto &paramInfo) { return paramInfo.param ? "SideA" : "SideB"; });

TEST_F(EditingTest, ASideAtTheLimitIsEditedWhole)
{
    const std::string answer = side(Limit, 'a');
    openSet(plainRecord("question", answer));
    revealAnswer();
    harness.choose("mnuEditFlashcard");
    EXPECT_TRUE(harness.shown("cmdEditSave"));
    EXPECT_EQ(harness.control<CardTextBox>("txtAddSideB")->cardText(), QString::fromStdString(answer));
}

} // namespace
