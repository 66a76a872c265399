/*
 * Chooses items in the font size and text colour menus through WindowHarness, then checks which
 * items carry a mark and what fonts and colours the card boxes have. The parameterised test takes
 * the menu items one by one, with FontChoice telling the family an item belongs to and the value
 * it gives. The other tests cover what a choice must leave alone, the first start and a restart,
 * the input screen and a running strobe. The names in the lists are what the harness looks
 * controls and menu items up by, so they must match the window's.
 */
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QAction>
#include <QFont>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

const std::vector<const char *> CardBoxes = {"txtSideA", "txtSideB", "txtAddSideA", "txtAddSideB"};
const std::vector<const char *> SizeItems = {"mnuSmallFont", "mnuMedium", "mnuLargeFont", "mnuLargerFont",
                                             "mnuLargestFont"};
const std::vector<const char *> ColourItems = {"mnuBlue", "mnuRed", "mnuGreen", "mnuBlack"};

// A menu item and what it gives the card text: a point size or a text colour.
struct FontChoice {
    const char *item;
    // The type held decides the family: 7.0 makes a size item and a QColor a colour item, so a
    // size has to be written as a floating-point number.
    std::variant<qreal, QColor> gives;

    bool isSize() const { return std::holds_alternative<qreal>(gives); }
    const std::vector<const char *> &family() const { return isSize() ? SizeItems : ColourItems; }
    const std::vector<const char *> &otherFamily() const { return isSize() ? ColourItems : SizeItems; }
};

// Before any choice the size nearest the card text's own (8.25 points) is marked, no colour.
bool markedAtStart(const char *item)
{
    // 8.25 is 0.25 away from Medium's 8 points and 1.25 away from Small's 7, so Medium is the
    // nearest.
    return std::string(item) == "mnuMedium";
}

void PrintTo(const FontChoice &choice, std::ostream *out)
{
    *out << choice.item;
}

class FontMenuItem : public ::testing::TestWithParam<FontChoice> {};

TEST_P(FontMenuItem, AppliesToAllFourCardBoxesAndCarriesTheFamilysOnlyCheckMark)
{
    const FontChoice &choice = GetParam();
    WindowHarness harness;
    for (const char *item : choice.family())
        EXPECT_EQ(harness.item(item)->isChecked(), markedAtStart(item)) << item << " at start";
    // Every other item of the family first, so the chosen one has marks and values to replace.
    for (const char *item : choice.family())
        if (std::string(item) != choice.item)
            harness.choose(item);
    // For mnuRed the order is blue, green, black and then red, so the mark has moved several times
    // before it is checked.
    harness.choose(choice.item);

    for (const char *item : choice.family())
        EXPECT_EQ(harness.item(item)->isChecked(), std::string(item) == choice.item) << item;
    // The two families are independent: after a colour is chosen Medium is still marked, and after
    // a size is chosen still no colour is.
    for (const char *item : choice.otherFamily())
        EXPECT_EQ(harness.item(item)->isChecked(), markedAtStart(item)) << item;
    for (const char *box : CardBoxes) {
        if (choice.isSize())
            EXPECT_DOUBLE_EQ(harness.control(box)->font().pointSizeF(), std::get<qreal>(choice.gives)) << box;
        else
            EXPECT_EQ(harness.fore(box), std::get<QColor>(choice.gives)) << box;
    }
}

INSTANTIATE_TEST_SUITE_P(Items, FontMenuItem,
                         ::testing::Values(FontChoice{"mnuSmallFont", 7.0}, FontChoice{"mnuMedium", 8.0},
                                           FontChoice{"mnuLargeFont", 12.0}, FontChoice{"mnuLargerFont", 14.0},
                                           FontChoice{"mnuLargestFont", 24.0}, FontChoice{"mnuBlue", QColor(0, 0, 128)},
                                           FontChoice{"mnuRed", QColor(128, 0, 0)},
                                           FontChoice{"mnuGreen", QColor(0, 128, 0)},
                                           FontChoice{"mnuBlack", QColor(0, 0, 0)}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.item); });

TEST(FontMenus, AFirstStartMarksTheSizeTheTextHasWithoutChangingOrRememberingIt)
{
    WindowHarness harness;
    // Stays null when no item is marked, which the ASSERT below catches before the pointer is
    // used.
    QAction *marked = nullptr;
    for (QAction *item : harness.window().findChild<QMenu *>(QStringLiteral("mnuFontSize"))->actions())
        if (item->isChecked())
            marked = item;
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->objectName(), QStringLiteral("mnuMedium"));
    for (const char *box : CardBoxes)
        EXPECT_DOUBLE_EQ(harness.control(box)->font().pointSizeF(), 8.25) << box;
    // The restart tells a mark from a choice: had the marked 8 points been stored as a setting,
    // the boxes would now come back at 8 and not at 8.25.
    harness.restart();
    EXPECT_TRUE(harness.item("mnuMedium")->isChecked());
    EXPECT_DOUBLE_EQ(harness.control("txtSideA")->font().pointSizeF(), 8.25);
}

TEST(FontMenus, SizeKeepsEachBoxsFaceAndWeight)
{
    WindowHarness harness;
    // Taken before the choice, with the size alone changed, so comparing whole fonts shows any
    // other property that was altered. The entries are in the order of CardBoxes, and the loop
    // below pairs them by index.
    std::vector<QFont> expected;
    for (const char *box : CardBoxes) {
        expected.push_back(harness.control(box)->font());
        expected.back().setPointSizeF(24);
    }
    harness.choose("mnuLargestFont");
    for (std::size_t i = 0; i < CardBoxes.size(); ++i)
        EXPECT_EQ(harness.control(CardBoxes[i])->font(), expected[i]) << CardBoxes[i];
    // One box is bold and the other is not, so giving all boxes the same font could not pass.
    EXPECT_TRUE(harness.control("txtSideA")->font().bold());
    EXPECT_FALSE(harness.control("txtAddSideA")->font().bold());
}

TEST(FontMenus, ColourLeavesTheBackColours)
{
    WindowHarness harness;
    harness.choose("mnuGreen");
    for (const char *box : {"txtSideA", "txtSideB"})
        EXPECT_EQ(harness.back(box), QColor(Qt::white)) << box;
}

TEST(FontMenus, ChoosingTheMarkedItemAgainKeepsItsMarkAndValue)
{
    WindowHarness harness;
    harness.choose("mnuRed");
    harness.choose("mnuLargerFont");
    // Triggering a checkable QAction flips its mark unless an exclusive group holds it, so a
    // second choice of the same item could clear it.
    harness.choose("mnuRed");
    harness.choose("mnuLargerFont");
    EXPECT_TRUE(harness.item("mnuRed")->isChecked());
    EXPECT_TRUE(harness.item("mnuLargerFont")->isChecked());
    EXPECT_EQ(harness.fore("txtSideB"), QColor(128, 0, 0));
    EXPECT_DOUBLE_EQ(harness.control("txtSideB")->font().pointSizeF(), 14);
}

TEST(FontMenus, WorkOnTheInputScreenOnTheEntryBoxesAndTheStudyBoxesUnderneath)
{
    WindowHarness harness;
    // A file without cards makes the program ask whether to add some, and Yes leads to the input
    // screen. The file to open and the answer are both set up before the menu item is chosen.
    writeBytes("empty.dfc", "");
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "empty.dfc").string()));
    harness.dialogs.expectMessage(QStringLiteral("There are no flashcards in this file. Would you like to add to it?"),
                                  MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Please Reply"),
                                  MessageAnswer::Yes);
    harness.choose("mnuOpenGame");
    ASSERT_TRUE(harness.shown("picCreateForm"));

    harness.choose("mnuLargestFont");
    harness.choose("mnuBlue");
    // All four boxes are checked, so the study boxes must take the choice too while the input form
    // is shown.
    for (const char *box : CardBoxes) {
        EXPECT_DOUBLE_EQ(harness.control(box)->font().pointSizeF(), 24) << box;
        EXPECT_EQ(harness.fore(box), QColor(0, 0, 128)) << box;
    }
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

TEST(FontMenus, ColourChosenDuringAStrobeShowsOnTheGreyAnswerAndStaysAfterTheStop)
{
    WindowHarness harness;
    harness.openSet("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}}));
    harness.click("Check1");
    harness.clock.advance(20000);
    // Makes sure that the strobe has reached the second card's answer, since the colours below
    // apply to an answer on display. Its text is white at this point, until a colour is chosen.
    ASSERT_EQ(harness.text("txtSideB"), "B2");
    EXPECT_EQ(harness.fore("txtSideB"), QColor(Qt::white));

    harness.choose("mnuRed");
    EXPECT_EQ(harness.fore("txtSideB"), QColor(128, 0, 0));
    EXPECT_EQ(harness.back("txtSideB"), QColor(128, 128, 128));

    // The second click stops the strobe. The back colour returns to white, but the text must keep
    // the red chosen meanwhile, not the colour it had before the strobe began.
    harness.click("Check1");
    EXPECT_EQ(harness.fore("txtSideB"), QColor(128, 0, 0));
    EXPECT_EQ(harness.back("txtSideB"), QColor(Qt::white));
    EXPECT_TRUE(harness.item("mnuRed")->isChecked());
}

} // namespace
