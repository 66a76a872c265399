#pragma once

#include "storage/FileFaults.h"
#include "support/WindowHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class IntervalTimer;

// A window in a fresh working folder for the editing commands, with a fault hook on the set
// file steps that is always taken off again after the test.
class EditingTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Every time the step is taken from now on, it fails.
    void failStep(storage::FileStep step);
    // Only the given time (counted from 1, from now on) the step is taken, it fails.
    void failStepOnce(storage::FileStep step, int time);
    // Notes every file step taken from now on, failing none.
    void recordSteps();
    const std::vector<storage::FileStep> &stepsTaken() const { return steps_; }

    // Create New Set, answering the name box with the given text.
    void expectNameAsked(const QString &answer);
    void createSet(const QString &name);
    // The input screen for an existing set file holding the given bytes, through Create New Set.
    void addToExistingSet(const std::string &fileName, const std::string &bytes);

    // Opens "set.dfc" holding the given bytes; card 1 is shown in the question phase.
    void openSet(const std::string &bytes);
    // Shows card n in the question phase through the jump box.
    void jumpTo(int card);
    void revealAnswer();
    // Jumps to card n and reveals its answer, which makes the card editable.
    void showAnswerOf(int card);

    // The set labels and the card as the user sees them.
    void expectCardShown(const QString &sideA, const QString &sideB, int number);

    IntervalTimer *timer(const char *name);

    WindowHarness harness;

private:
    std::vector<storage::FileStep> steps_;
};

namespace storage {
// Names the step in the output of a test that fails it.
void PrintTo(FileStep step, std::ostream *os);
} // namespace storage

// A name for a test case that fails the given step.
std::string stepName(storage::FileStep step);

// The question asked when a card needs characters that a Windows-1252 set cannot hold: the
// characters as they are named in it (one after the other with a blank between).
void expectConversionQuestion(ScriptedDialogs &dialogs, const QString &characters, const QString &setFile,
                              MessageAnswer answer);

// The expectation of a refusal box: OK, the error icon.
void expectFailure(ScriptedDialogs &dialogs, const QString &prompt, const QString &title);
