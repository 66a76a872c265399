#include "widgets/CardTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CardTextBox, TypingStopsAtTwoHundredCharacters)
{
    CardTextBox box;
    QTest::keyClicks(&box, QString(210, QLatin1Char('x')));
    EXPECT_EQ(box.toPlainText().size(), 200);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.toPlainText().size(), 200);
}

TEST(CardTextBox, TypingOverASelectionIsAllowedAtTheLimit)
{
    CardTextBox box;
    QTest::keyClicks(&box, QString(200, QLatin1Char('x')));
    box.selectAll();
    QTest::keyClicks(&box, "new");
    EXPECT_EQ(box.toPlainText(), "new");
}

TEST(CardTextBox, PastingIsCutToTheRoomLeft)
{
    CardTextBox box;
    QTest::keyClicks(&box, QString(190, QLatin1Char('x')));
    QApplication::clipboard()->setText(QString(50, QLatin1Char('p')));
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
    const QString side = QString::fromUtf8("caf\u00e9\u00a0au lait\nsecond line");
    box.setPlainText(side);
    EXPECT_EQ(box.cardText(), side);
}

} // namespace
