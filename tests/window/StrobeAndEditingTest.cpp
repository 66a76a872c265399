// A running strobe meets the commands that change the set: each stops it, or lets it run on
// the set read back, and no tick lands inside a command that waits for the user.
#include "platform/IntervalTimer.h"
#include "support/FileBytes.h"
#include "window/EditingFixture.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

const QString DeleteCardQuestion = "The Flashcard displayed will be permanently removed. Would you like to continue?";

class StrobeAndEditing : public EditingTest {
protected:
    void startSlowStrobe()
    {
        harness.click("Check1");
        ASSERT_TRUE(timer("Timer3")->isEnabled());
    }

    void expectNoStrobe()
    {
        for (const char *name : {"Timer1", "Timer2", "Timer3"})
            EXPECT_FALSE(timer(name)->isEnabled()) << name;
        EXPECT_FALSE(harness.control<QCheckBox>("Check1")->isChecked());
        EXPECT_EQ(harness.text("Check1"), "S&low Strobe Off");
        // Nothing moves on by itself any more.
        const QString question = harness.text("txtSideA");
        const QString answer = harness.text("txtSideB");
        harness.clock.advance(60000);
        EXPECT_EQ(harness.text("txtSideA"), question);
        EXPECT_EQ(harness.text("txtSideB"), answer);
    }

    void expectDeleteCard()
    {
        harness.dialogs.expectMessage(DeleteCardQuestion, MessageButtons::YesNoDefaultNo, MessageIcon::Warning,
                                      "Caution!", MessageAnswer::Yes);
        harness.dialogs.expectMessage("Flashcard deleted!", MessageButtons::Ok, MessageIcon::None,
                                      Dialogs::DefaultTitle);
    }
};

TEST_F(StrobeAndEditing, CreatingASetStopsTheStrobe)
{
    openSet(records({{"A1", "B1"}, {"A2", "B2"}}));
    startSlowStrobe();
    createSet("verbs");
    EXPECT_TRUE(harness.shown("picCreateForm"));
    EXPECT_FALSE(harness.shown("Check1"));
    EXPECT_EQ(harness.window().windowTitle(), "Corvanta Flashcards");
    expectNoStrobe();
}

TEST_F(StrobeAndEditing, DeletingTheSetStopsTheStrobe)
{
    openSet(records({{"A1", "B1"}, {"A2", "B2"}}));
    startSlowStrobe();
    harness.dialogs.expectMessage("Caution! Do You Want To Delete set.dfc Flashcard Set?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", MessageAnswer::Yes);
    harness.dialogs.expectMessage("Flashcard Set Deleted.", MessageButtons::Ok, MessageIcon::None,
                                  Dialogs::DefaultTitle);
    harness.choose("mnuDeleteSet");
    EXPECT_FALSE(harness.shown("Check1"));
    EXPECT_FALSE(harness.item("mnuPrint")->isEnabled());
    EXPECT_FALSE(harness.enabled("cmdJump"));
    expectNoStrobe();
}

TEST_F(StrobeAndEditing, DeletingTheOnlyCardStopsTheStrobeAndLeavesNothingToPrint)
{
    openSet(records({{"A1", "B1"}}));
    startSlowStrobe();
    expectDeleteCard();
    harness.choose("mnuFlashcard");
    EXPECT_EQ(readBytes("set.dfc"), "");
    EXPECT_FALSE(harness.item("mnuPrint")->isEnabled());
    EXPECT_TRUE(harness.item("mnuAddFlashcard")->isEnabled());
    EXPECT_FALSE(harness.shown("cmdJump"));
    expectNoStrobe();
}

TEST_F(StrobeAndEditing, DeletingACardLetsTheStrobeRunOnTheSetReadBack)
{
    openSet(records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    startSlowStrobe(); // shows card 2
    expectDeleteCard();
    harness.choose("mnuFlashcard");
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}}));
    EXPECT_TRUE(timer("Timer3")->isEnabled());
    // The strobe goes on over the two cards that are left.
    harness.clock.advance(20000);
    EXPECT_EQ(harness.text("txtSideB"), "B3");
    harness.clock.advance(10000);
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

TEST_F(StrobeAndEditing, AnAdvanceDueWhileTheDeleteQuestionIsOpenWaitsForTheAnswer)
{
    openSet(records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    startSlowStrobe();
    harness.clock.advance(20000); // card 2's answer is shown; the next card comes at 30 s
    ASSERT_EQ(harness.text("txtSideB"), "B2");

    // The user asks to delete card 2; while the question is open, the next card falls due.
    harness.dialogs.expectMessage(DeleteCardQuestion, MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!",
                                  MessageAnswer::Yes, [&] { harness.clock.advance(15000); });
    harness.dialogs.expectMessage("Flashcard deleted!", MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.choose("mnuFlashcard");
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}}));

    // The held advance comes once the command has ended.
    harness.settle();
    EXPECT_EQ(harness.text("txtSideB"), "");
}

} // namespace
