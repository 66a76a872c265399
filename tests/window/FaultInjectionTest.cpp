// Every file step of every command that writes a set is made to fail in turn. Whatever
// fails, the set file is the old set or the complete new one (an edit is one step: never
// both versions of the card), and whenever what the user asked for was not done, a box says so.
#include "storage/FileFaults.h"
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

using storage::FileStep;

namespace {

// The set file's bytes, or nothing when there is no set file.
using SetState = std::optional<std::string>;

struct Command {
    const char *name;
    const char *setFile;
    SetState before;
    std::function<void(WindowHarness &)> arrange; // up to the command, with nothing failing
    std::function<void(WindowHarness &)> act;     // the command itself
    SetState after;
    // A state in between that is sound only when the user is told about it.
    SetState toldInBetween;
};

void PrintTo(const Command &command, std::ostream *os)
{
    *os << command.name;
}

SetState stateOf(const char *setFile)
{
    if (!std::filesystem::exists(setFile))
        return std::nullopt;
    return readBytes(setFile);
}

void showAnswerOf(WindowHarness &harness, int card)
{
    harness.setText("txtJump", QString::number(card));
    harness.click("cmdJump");
    harness.click("cmdNextSideB");
}

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
const std::string FiveCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}, {"A5", "B5"}});

const std::vector<Command> Commands = {
    {"AddACard", "set.dfc", ThreeCards, [](WindowHarness &harness) { harness.openSet("set.dfc", ThreeCards); },
     [](WindowHarness &harness) {
         harness.choose("mnuAddFlashcard");
         harness.setText("txtAddSideA", "A4");
         harness.setText("txtAddSideB", "B4");
         harness.click("cmdSave");
     },
     records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}}), std::nullopt},
    {"SaveAnEdit", "set.dfc", ThreeCards,
     [](WindowHarness &harness) {
         harness.openSet("set.dfc", ThreeCards);
         showAnswerOf(harness, 2);
     },
     [](WindowHarness &harness) {
         harness.choose("mnuEditFlashcard");
         harness.setText("txtAddSideB", "C2");
         harness.click("cmdEditSave");
     },
     records({{"A1", "B1"}, {"A3", "B3"}, {"A2", "C2"}}), std::nullopt},
    {"DeleteACard", "set.dfc", FiveCards,
     [](WindowHarness &harness) {
         harness.openSet("set.dfc", FiveCards);
         harness.setText("txtJump", "3");
         harness.click("cmdJump");
     },
     [](WindowHarness &harness) { harness.choose("mnuFlashcard"); },
     records({{"A1", "B1"}, {"A2", "B2"}, {"A4", "B4"}, {"A5", "B5"}}), std::nullopt},
    {"DeleteTheSet", "set.dfc", ThreeCards, [](WindowHarness &harness) { harness.openSet("set.dfc", ThreeCards); },
     [](WindowHarness &harness) { harness.choose("mnuDeleteSet"); }, std::nullopt, std::nullopt},
    {"CreateASet", "verbs.dfc", std::nullopt, [](WindowHarness &) {},
     [](WindowHarness &harness) { harness.choose("mnuCreatGame"); }, std::string(), std::nullopt},
};

bool userWasTold(const ScriptedDialogs &dialogs)
{
    for (const ScriptedDialogs::Shown &box : dialogs.messages())
        if (box.buttons == MessageButtons::Ok && (box.icon == MessageIcon::Error || box.icon == MessageIcon::Warning))
            return true;
    return false;
}

// Runs the command in a fresh window with the hook on every file step the command takes;
// gives the set file afterwards and whether the user was told of a failure.
struct Outcome {
    SetState state;
    bool told;
};

Outcome run(const Command &command, const std::function<bool(FileStep)> &hook)
{
    WindowHarness harness;
    harness.dialogs.answerTheRest(MessageAnswer::Yes, "verbs");
    command.arrange(harness);
    storage::setFaultHook(hook);
    command.act(harness);
    storage::setFaultHook({});
    return {stateOf(command.setFile), userWasTold(harness.dialogs)};
}

class FaultInjection : public ::testing::TestWithParam<Command> {
protected:
    void TearDown() override { storage::setFaultHook({}); }
};

TEST_P(FaultInjection, EachFailedStepLeavesTheOldSetOrTheNewOneAndTellsTheUser)
{
    const Command &command = GetParam();

    // The steps the command takes when nothing fails.
    std::vector<FileStep> steps;
    const Outcome clean = run(command, [&](FileStep step) {
        steps.push_back(step);
        return false;
    });
    ASSERT_EQ(clean.state, command.after) << "the command itself does not work";
    ASSERT_FALSE(clean.told);
    ASSERT_FALSE(steps.empty());

    std::map<FileStep, int> seen;
    for (const FileStep failing : steps) {
        const int occurrence = ++seen[failing];
        SCOPED_TRACE(::testing::Message() << "failing step " << static_cast<int>(failing) << " #" << occurrence);
        int count = 0;
        const Outcome outcome = run(command, [&](FileStep step) { return step == failing && ++count == occurrence; });

        if (outcome.state == command.after)
            continue; // done in spite of the failure, or the failure came after it was done
        EXPECT_TRUE(outcome.state == command.before || outcome.state == command.toldInBetween)
            << "the set file is neither the old set nor the new one";
        EXPECT_TRUE(outcome.told) << "the command was not done and nobody said so";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, FaultInjection, ::testing::ValuesIn(Commands),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
