/*
 * Checks that waitFor and ModalBoxWatch end their waits both ways: when the condition comes true,
 * and when the limit runs out with a failure naming what was awaited. The box tests block in
 * exec(), so the watch has to be in place beforehand and is what brings the box to close.
 */
#include "support/WaitFor.h"

#include "support/ModalBoxWatch.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

// The limits are tried with a condition that never holds, so a short one serves: what is tested
// is that the wait ends and says what it waited for, not how long anything takes.

namespace {

using namespace std::chrono_literals;

TEST(WaitFor, EndsWhenTheConditionHolds)
{
    int polls = 0;
    // True on the third poll alone: a poll too many would make the count 4 and the condition false
    // again.
    EXPECT_TRUE(waitFor("three polls", [&] { return ++polls == 3; }));
    EXPECT_EQ(polls, 3);
}

TEST(WaitFor, GivesUpAtItsLimitNamingWhatNeverHappened)
{
    const testing::AssertionResult result = waitFor(
        "the card box to show A2", [] { return false; }, 20ms);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("the card box to show A2, which never happened"), std::string::npos)
        << result.message();
}

TEST(ModalBoxWatch, AnswersTheBoxOnceTheConditionHolds)
{
    QMessageBox box(QMessageBox::Question, "Title", "Go on?", QMessageBox::Yes | QMessageBox::No);
    int polls = 0;
    // The click on Yes has to wait for the third poll; with >= the condition stays true however
    // often it is asked afterwards.
    const ModalBoxWatch watch(
        "the box to open", [](QWidget *open) { qobject_cast<QMessageBox *>(open)->button(QMessageBox::Yes)->click(); },
        [&] { return ++polls >= 3; });
    EXPECT_EQ(box.exec(), QMessageBox::Yes);
    EXPECT_TRUE(watch.acted());
}

TEST(ModalBoxWatch, ClosesABoxNobodyAnswersAndFailsNamingWhatNeverHappened)
{
    QMessageBox box(QMessageBox::Question, "Title", "Go on?", QMessageBox::Yes | QMessageBox::No);
    // The expected failure is caught here instead of failing this test. The watch lives inside the
    // block, so what it reports up to its destruction is caught as well.
    EXPECT_NONFATAL_FAILURE(
        {
            const ModalBoxWatch watch(
                "the strobe to tick", [](QWidget *) {}, [] { return false; }, 20ms);
            box.exec();
        },
        "the strobe to tick, which never happened");
}

TEST(ModalBoxWatch, ClosesABoxTheActionLeftOpen)
{
    QMessageBox box(QMessageBox::Question, "Title", "Go on?", QMessageBox::Yes | QMessageBox::No);
    // The condition holds at once but the action does nothing, so it is the wait for the box to
    // close that runs out.
    EXPECT_NONFATAL_FAILURE(
        {
            const ModalBoxWatch watch(
                "the answer", [](QWidget *) {}, [] { return true; }, 20ms);
            box.exec();
        },
        "the box for the answer to close, which never happened");
}

} // namespace
