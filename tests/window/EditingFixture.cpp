/*
 * Drives the window as a user would, by menu, box and button, and steers the file steps underneath
 * through a single fault hook. Answers to boxes are queued before the command that opens them,
 * because the boxes come up while the command runs. The hook is set through a free function and
 * not held by the fixture, so it would reach into later tests if it stayed on. The functions
 * outside the class queue boxes with fixed texts and turn file steps into names.
 */
#include "window/EditingFixture.h"

#include "platform/IntervalTimer.h"
#include "support/FileBytes.h"

#include <memory>

void EditingTest::TearDown()
{
    // The hook of recordSteps points to this fixture, so it has to be gone before the fixture is
    // destroyed.
    storage::setFaultHook({});
}

void EditingTest::failStep(storage::FileStep step)
{
    storage::setFaultHook([step](storage::FileStep taken) { return taken == step; });
}

void EditingTest::failStepOnce(storage::FileStep step, int time)
{
    // Copies of a std::function copy its captures; through the shared pointer they all go on with
    // one count.
    auto count = std::make_shared<int>(0);
    // The count goes up only when the step matches, as && stops at the first false. With time 2,
    // the first match counts 1 and passes, the second counts 2 and fails, the third counts 3 and
    // passes again.
    storage::setFaultHook([step, time, count](storage::FileStep taken) { return taken == step && ++*count == time; });
}

void EditingTest::recordSteps()
{
    steps_.clear();
    storage::setFaultHook([this](storage::FileStep taken) {
        steps_.push_back(taken);
        return false;
    });
}

void EditingTest::expectNameAsked(const QString &answer)
{
    harness.dialogs.expectInput(QStringLiteral("Give your flashcard set a name and click OK"),
                                QStringLiteral("Flashcard Set Name"), answer);
}

void EditingTest::createSet(const QString &name)
{
    expectNameAsked(name);
    harness.choose("mnuCreatGame");
}

void EditingTest::addToExistingSet(const std::string &fileName, const std::string &bytes)
{
    writeBytes(fileName, bytes);
    // Cut by length, so the name has to end in ".dfc": "verbs.dfc" is typed into the name box as
    // "verbs".
    const std::string name = fileName.substr(0, fileName.size() - std::string(".dfc").size());
    expectNameAsked(QString::fromStdString(name));
    harness.dialogs.expectMessage(
        QStringLiteral("That file already exists. Would you like to add more flashcards to it?"), MessageButtons::YesNo,
        MessageIcon::Question, QStringLiteral("Please Reply"), MessageAnswer::Yes);
    harness.choose("mnuCreatGame");
}

void EditingTest::openSet(const std::string &bytes)
{
    harness.openSet("set.dfc", bytes);
}

void EditingTest::jumpTo(int card)
{
    harness.setText("txtJump", QString::number(card));
    harness.click("cmdJump");
}

void EditingTest::revealAnswer()
{
    harness.click("cmdNextSideB");
}

void EditingTest::showAnswerOf(int card)
{
    // The jump comes first because it puts the card back into the question phase, which would hide
    // an answer already revealed.
    jumpTo(card);
    revealAnswer();
}

void EditingTest::expectCardShown(const QString &sideA, const QString &sideB, int number)
{
    EXPECT_EQ(harness.text("txtSideA"), sideA);
    EXPECT_EQ(harness.text("txtSideB"), sideB);
    EXPECT_EQ(harness.text("Label4"), QString::number(number));
}

IntervalTimer *EditingTest::timer(const char *name)
{
    // Null when the window has no IntervalTimer of that name; the window keeps ownership.
    return harness.window().findChild<IntervalTimer *>(QLatin1String(name));
}

void expectConversionQuestion(ScriptedDialogs &dialogs, const QString &characters, const QString &setFile,
                              MessageAnswer answer)
{
    // %1 is the file and %2 the characters, the reverse of the parameter order. Both are filled in
    // one pass, so a "%2" inside a file name stays as it is.
    dialogs.expectMessage(
        QStringLiteral("The set file %1 is stored in Windows-1252, which cannot hold these characters: %2\n\n"
                       "Convert the set to UTF-8, which holds every language? All its cards stay as they are, but "
                       "older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not "
                       "saved and the set stays as it is.")
            .arg(setFile, characters),
        MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Convert Set to UTF-8"), answer);
}

void expectFailure(ScriptedDialogs &dialogs, const QString &prompt, const QString &title)
{
    dialogs.expectMessage(prompt, MessageButtons::Ok, MessageIcon::Error, title);
}

std::string stepName(storage::FileStep step)
{
    switch (step) {
    case storage::FileStep::OpenForReading:
        return "OpenForReading";
    case storage::FileStep::OpenForAppend:
        return "OpenForAppend";
    case storage::FileStep::LockSetFile:
        return "LockSetFile";
    case storage::FileStep::WriteRecord:
        return "WriteRecord";
    case storage::FileStep::FlushRecord:
        return "FlushRecord";
    case storage::FileStep::CreateEmpty:
        return "CreateEmpty";
    case storage::FileStep::CreateTemp:
        return "CreateTemp";
    case storage::FileStep::WriteTemp:
        return "WriteTemp";
    case storage::FileStep::CopyPermissions:
        return "CopyPermissions";
    case storage::FileStep::CopyAttributes:
        return "CopyAttributes";
    case storage::FileStep::FlushTemp:
        return "FlushTemp";
    case storage::FileStep::ReplaceSetFile:
        return "ReplaceSetFile";
    case storage::FileStep::FlushFolder:
        return "FlushFolder";
    case storage::FileStep::DeleteFile:
        return "DeleteFile";
    }
    return "UnknownStep";
}

// Lives in the namespace of FileStep because GoogleTest finds it by argument-dependent lookup.
void storage::PrintTo(FileStep step, std::ostream *os)
{
    *os << stepName(step);
}
