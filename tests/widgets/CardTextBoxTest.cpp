/*
 * Pins down how the card box treats text by where it comes from. Typing and pasting stop at 200
 * characters, while text set by the program goes in whole. A side over WholeSideLimit appears as a
 * notice and its beginning, and that state lasts until other text is put in or the box is cleared.
 */
#include "widgets/CardTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CardTextBox, TypingStopsAtTwoHundredCharacters)
{
    CardTextBox box;
    QTest::keyClicks(&box, QString(210, QLatin1Char('x')));
    EXPECT_EQ(box.toPlainText().size(), 200);
    // A line break counts as a character too, so Return is refused in a full box.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.toPlainText().size(), 200);
}

TEST(CardTextBox, TypingOverASelectionIsAllowedAtTheLimit)
{
    CardTextBox box;
    QTest::keyClicks(&box, QString(200, QLatin1Char('x')));
    box.selectAll();
    // The first key replaces the 200 selected characters, so there is room again for the rest.
    QTest::keyClicks(&box, "new");
    EXPECT_EQ(box.toPlainText(), "new");
}

TEST(CardTextBox, PastingIsCutToTheRoomLeft)
{
    CardTextBox box;
    QTest::keyClicks(&box, QString(190, QLatin1Char('x')));
    QApplication::clipboard()->setText(QString(50, QLatin1Char('p')));
    // With 190 characters typed, 10 of the 50 pasted ones fit; the ending checked below shows they
    // came from the clipboard.
    box.paste();
    EXPECT_EQ(box.toPlainText().size(), 200);
    EXPECT_TRUE(box.toPlainText().endsWith(QString(10, QLatin1Char('p'))));
}

TEST(CardTextBox, TextPutInByTheProgramIsNotCut)
{
    CardTextBox box;
    box.setPlainText(QString(400, QLatin1Char('\'')));
    EXPECT_EQ(box.toPlainText().size(), 400);
}

} // namespace

namespace {

TEST(CardTextBox, TextComesBackExactlyAsPutIn)
{
    CardTextBox box;
    // The no-break space is the hard part: Qt's toPlainText turns it into an ordinary space, so
    // cardText has to bring it back by other means.
    const QString side = QString::fromUtf8("caf\u00e9\u00a0au lait\nsecond line");
    box.setPlainText(side);
    EXPECT_EQ(box.cardText(), side);
}

} // namespace

namespace {

// A side longer than the box shows whole is shown in part, with its wrapping changed for the
// part alone: anything else put into the box afterwards is shown as usual again.
struct ShowCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char *name;
    // The length of the full side, which may be far more than the text handed to the box.
    qsizetype length;
    bool whole;
};

void PrintTo(const ShowCase &c, std::ostream *os)
{
    *os << c.name;
}

class CardTextBoxShowing : public ::testing::TestWithParam<ShowCase> {};

TEST_P(CardTextBoxShowing, ShowsASideWholeOrItsBeginningUnderItsLength)
{
    CardTextBox box;
    const QTextOption::WrapMode ownWrap = box.wordWrapMode();
    // A long side is given by its first PartShown characters and its true length, so the case of
    // 50 << 20 (52,428,800) characters needs no string of that size.
    const QString beginning(GetParam().whole ? GetParam().length : CardTextBox::PartShown, QLatin1Char('x'));
    const CardTextBox::ShownSide side{beginning, GetParam().length};
    box.showSide(side);

    if (GetParam().whole) {
        EXPECT_EQ(box.cardText(), beginning);
        EXPECT_EQ(box.wordWrapMode(), ownWrap);
    } else {
        // The count is written with the default locale's digit grouping, so the expected text must
        // be formatted the same way.
        EXPECT_EQ(box.cardText(), QStringLiteral("This side holds %1 characters; only its beginning is shown.\n")
                                          .arg(QLocale().toString(GetParam().length))
                                      + beginning + QChar(0x2026));
        EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    }
    EXPECT_EQ(box.showsWholeSide(), GetParam().whole);
    EXPECT_EQ(box.showsPartOf(side), !GetParam().whole);
    // The same beginning with another length is another side, so the length must be compared too.
    EXPECT_FALSE(box.showsPartOf({beginning, GetParam().length + 1}));

    // Ordinary text must end the partial state and bring back the wrapping the box had before
    // showSide.
    box.setPlainText(QStringLiteral("typed"));
    EXPECT_TRUE(box.showsWholeSide());
    EXPECT_FALSE(box.showsPartOf(side));
    EXPECT_EQ(box.wordWrapMode(), ownWrap);
}

// The limit itself still counts as whole; one character more switches to the beginning alone.
INSTANTIATE_TEST_SUITE_P(Lengths, CardTextBoxShowing,
                         ::testing::Values(ShowCase{"Empty", 0, true}, ShowCase{"Ordinary", 300, true},
                                           ShowCase{"AtTheLimit", CardTextBox::WholeSideLimit, true},
                                           ShowCase{"Longer", CardTextBox::WholeSideLimit + 1, false},
                                           ShowCase{"Megabytes", 50 << 20, false}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(CardTextBox, ClearingEndsThePartShown)
{
    CardTextBox box;
    // The length decides, not the text: four characters given as twice the limit count as a part.
    box.showSide({QStringLiteral("long"), CardTextBox::WholeSideLimit * 2});
    ASSERT_FALSE(box.showsWholeSide());
    box.clear();
    EXPECT_TRUE(box.showsWholeSide());
}

} // namespace
