// A change whose folder could not be flushed after the new set file took its place is made,
// but may not outlive a power cut: the window says so instead of reporting plain success, and
// shows the set as the file now holds it.
#include "support/FileBytes.h"
#include "window/EditingFixture.h"

namespace {

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});

const QString NotFlushedReason = QStringLiteral(
    "The system could not confirm that the change to the set file set.dfc reached the disk, so it may be lost if "
    "the power fails.");

class UnconfirmedChange : public EditingTest {};

TEST_F(UnconfirmedChange, ADeletedCardIsGoneAndTheUserHearsItMayComeBack)
{
    openSet(ThreeCards);
    jumpTo(2);
    failStep(storage::FileStep::FlushFolder);
    harness.dialogs.expectMessage(
        QStringLiteral("The Flashcard displayed will be permanently removed. Would you like to continue?"),
        MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Caution!"), MessageAnswer::Yes);
    harness.dialogs.expectMessage(QStringLiteral("The flashcard was deleted. ") + NotFlushedReason, MessageButtons::Ok,
                                  MessageIcon::Warning, QStringLiteral("Not Confirmed on Disk"));
    harness.choose("mnuFlashcard");

    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}}));
    expectCardShown("A3", "B3", 2);
    EXPECT_EQ(harness.text("lblTotalRecords"), "2");
}

TEST_F(UnconfirmedChange, AnEditedCardIsSavedAndTheUserHearsItMayBeLost)
{
    openSet(ThreeCards);
    showAnswerOf(2);
    harness.choose("mnuEditFlashcard");
    harness.setText("txtAddSideB", "C2");
    failStep(storage::FileStep::FlushFolder);
    harness.dialogs.expectMessage(QStringLiteral("Your flashcard was edited. ") + NotFlushedReason, MessageButtons::Ok,
                                  MessageIcon::Warning, QStringLiteral("Not Confirmed on Disk"));
    harness.click("cmdEditSave");

    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}, {"A2", "C2"}}));
    EXPECT_EQ(harness.text("txtSideA"), "A2");
    EXPECT_EQ(harness.text("txtSideB"), "C2");
}

// Blank lines at the end give way to the card through a new file renamed over the set.
TEST_F(UnconfirmedChange, AnAddedCardIsSavedAndTheUserHearsItMayBeLost)
{
    openSet(ThreeCards + "\r\n\r\n");
    harness.choose("mnuAddFlashcard");
    harness.setText("txtAddSideA", "A4");
    harness.setText("txtAddSideB", "B4");
    failStep(storage::FileStep::FlushFolder);
    harness.dialogs.expectMessage(QStringLiteral("Your flashcard was added. ") + NotFlushedReason, MessageButtons::Ok,
                                  MessageIcon::Warning, QStringLiteral("Not Confirmed on Disk"));
    harness.click("cmdSave");

    EXPECT_EQ(readBytes("set.dfc"), ThreeCards + records({{"A4", "B4"}}));
    // Added: the boxes are empty for the next card, not holding one to be saved again.
    EXPECT_EQ(harness.text("txtAddSideA"), "");
    EXPECT_EQ(harness.text("txtAddSideB"), "");
}

// The conversion's rename is its commit: a folder not flushed after it leaves the set UTF-8,
// which the user hears as not confirmed, never as "as it was"; the card is then saved in it.
TEST_F(UnconfirmedChange, AConvertedSetIsConvertedAndTheUserHearsItMayBeLost)
{
    openSet(records({{"caf\xE9", "B1"}}));
    harness.choose("mnuAddFlashcard");
    harness.setText("txtAddSideA", QString::fromUtf8("\u0436"));
    harness.setText("txtAddSideB", "B2");
    expectConversionQuestion(harness.dialogs, QString::fromUtf8("\u0436"), QStringLiteral("set.dfc"),
                             MessageAnswer::Yes);
    failStep(storage::FileStep::FlushFolder);
    harness.dialogs.expectMessage(QStringLiteral("The set file set.dfc was converted to UTF-8. ") + NotFlushedReason,
                                  MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Not Confirmed on Disk"));
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set set.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");

    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "B1"}, {"\u0436", "B2"}}));
    EXPECT_EQ(harness.text("txtAddSideA"), "");
}

TEST_F(UnconfirmedChange, ANewSetIsMadeAndTheUserHearsItMayBeLost)
{
    failStep(storage::FileStep::FlushFolder);
    expectNameAsked(QStringLiteral("new"));
    harness.dialogs.expectMessage(
        QStringLiteral("The set file new.dfc was created. The system could not confirm that the change to the set "
                       "file new.dfc reached the disk, so it may be lost if the power fails."),
        MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Not Confirmed on Disk"));
    harness.choose("mnuCreatGame");

    EXPECT_EQ(readBytes("new.dfc"), "");
    EXPECT_TRUE(harness.shown("cmdSave"));
}

} // namespace
