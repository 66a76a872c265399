// A card typed on the input or edit screen and not saved is never lost without a word: every
// way of closing the window asks first while there is such text, No keeps the window and the
// text, and nothing is asked when there is nothing to lose.
#include "support/FileBytes.h"
#include "window/EditingFixture.h"
#include "window/TypedTextGuard.h"

#include <QAction>

#include <functional>

namespace {

const QString LosePrompt =
    QStringLiteral("The flashcard you typed has not been saved. Do you want to close the program and lose it?");

enum class Typed { InputText, InputNothing, EditChanged, EditUnchanged };
enum class Closing { ExitItem, CloseButton };

struct CloseCase {
    const char *name;
    Typed typed;
    Closing closing;
    bool asked;
    MessageAnswer answer; // when asked
    bool closes;
};

void PrintTo(const CloseCase &c, std::ostream *os)
{
    *os << c.name;
}

class TypedTextOnClose : public EditingTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    void bringUp(Typed typed)
    {
        harness.window().show();
        openSet(records({{"A1", "B1"}}));
        switch (typed) {
        case Typed::InputText:
        case Typed::InputNothing:
            harness.choose("mnuAddFlashcard");
            if (typed == Typed::InputText)
                harness.type("txtAddSideA", "half a card");
            break;
        case Typed::EditChanged:
        case Typed::EditUnchanged:
            revealAnswer();
            harness.choose("mnuEditFlashcard");
            if (typed == Typed::EditChanged)
                harness.type("txtAddSideB", "2");
            break;
        }
    }
};

TEST_P(TypedTextOnClose, AsksOnlyWhenSomethingWouldBeLost)
{
    const CloseCase &c = GetParam();
    bringUp(c.typed);
    const QString sideA = harness.text("txtAddSideA");
    const QString sideB = harness.text("txtAddSideB");
    if (c.asked)
        harness.dialogs.expectMessage(LosePrompt, MessageButtons::YesNoDefaultNo, MessageIcon::Warning,
                                      QStringLiteral("Not Saved"), c.answer);
    if (c.closing == Closing::ExitItem)
        harness.choose("mnuExit");
    else
        harness.window().close();

    EXPECT_EQ(harness.window().isVisible(), !c.closes);
    if (!c.closes) {
        EXPECT_EQ(harness.text("txtAddSideA"), sideA);
        EXPECT_EQ(harness.text("txtAddSideB"), sideB);
    }
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTextOnClose,
    ::testing::Values(
        CloseCase{"InputTextExitNo", Typed::InputText, Closing::ExitItem, true, MessageAnswer::No, false},
        CloseCase{"InputTextCloseButtonNo", Typed::InputText, Closing::CloseButton, true, MessageAnswer::No, false},
        CloseCase{"InputTextCloseButtonYes", Typed::InputText, Closing::CloseButton, true, MessageAnswer::Yes, true},
        CloseCase{"EditChangedExitNo", Typed::EditChanged, Closing::ExitItem, true, MessageAnswer::No, false},
        CloseCase{"EditChangedExitYes", Typed::EditChanged, Closing::ExitItem, true, MessageAnswer::Yes, true},
        CloseCase{"InputNothingExit", Typed::InputNothing, Closing::ExitItem, false, MessageAnswer::Ok, true},
        CloseCase{"EditUnchangedCloseButton", Typed::EditUnchanged, Closing::CloseButton, false, MessageAnswer::Ok,
                  true}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The desktop session ending: where the session manager lets the program ask, No cancels the
// ending; where it does not, nothing can keep the text and nothing is asked.
TEST_F(EditingTest, TheEndOfTheSessionAsksAboutTypedTextWhereItMay)
{
    openSet(records({{"A1", "B1"}}));
    harness.choose("mnuAddFlashcard");
    harness.type("txtAddSideA", "half a card");
    auto *guard = harness.window().findChild<TypedTextGuard *>();
    ASSERT_NE(guard, nullptr);

    harness.dialogs.expectMessage(LosePrompt, MessageButtons::YesNoDefaultNo, MessageIcon::Warning,
                                  QStringLiteral("Not Saved"), MessageAnswer::No);
    EXPECT_FALSE(guard->sessionMayEnd(true));
    EXPECT_EQ(harness.text("txtAddSideA"), "half a card");

    EXPECT_TRUE(guard->sessionMayEnd(false));
}

} // namespace
