// The set read again after another program changed its file: the card on display is found by
// both its stored sides, and the file's state tells a change from this program's own writes.
#include "study/SeededRandomSource.h"
#include "study/StudySession.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Outcome = study::ReadAgainResult::Outcome;
using study::Phase;
using study::SetFileState;

class ReadAgain : public ::testing::Test {
protected:
    // It returns nothing because ASSERT_EQ can only be used in a function returning void.
    void open(const std::string &bytes)
    {
        writeBytes("set.dfc", bytes);
        ASSERT_EQ(session.open("set.dfc"), study::OpenOutcome::Opened);
    }

    // The order of these members matters: the folder is entered before the session exists and left
    // after it is gone, and the random source must be made before the session that is given it.
    ScopedWorkingDirectory folder;
    study::SeededRandomSource random;
    study::StudySession session{random};
};

struct KeptCase {
    const char *name;
    std::string after; // the file as another program left it
    Outcome outcome;
    int number; // the card on display afterwards
    const char *sideA;
    int total;
};

// The fixture already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ReadAgainKeepsTheCard : public ReadAgain, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(ReadAgainKeepsTheCard, WhereTheFileStillHoldsIt)
{
    open(records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    // Cards are numbered from 1, so this shows A2, the card each case then looks for.
    ASSERT_FALSE(session.jump(2).outOfRange);
    session.revealAnswer();
    writeBytes("set.dfc", GetParam().after);
    // Asking for the state does not read the set; the change stands until readAgain.
    EXPECT_EQ(session.fileState(), SetFileState::Changed);

    const study::ReadAgainResult result = session.readAgain();
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.records, GetParam().total);
    EXPECT_EQ(session.cardNumber(), GetParam().number);
    EXPECT_EQ(session.display().sideA(), GetParam().sideA);
    // Reading again makes the file as it is now the one later changes are measured against.
    EXPECT_EQ(session.fileState(), SetFileState::AsRead);
    // There is no way back to an earlier card after reading again, whether or not the card was
    // kept.
    EXPECT_FALSE(session.hasPreviousCard());
}

// In CardsBeforeIt a new card pushes A2 from number 2 to 3 of 4. In ItsOwnPlaceFirst the same card
// stands at 1 and 2, and the old number wins over the first match. When no card has both sides,
// the display goes to card 1 even if the question is still there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAgainKeepsTheCard,
    ::testing::Values(KeptCase{"CardsBeforeIt", records({{"A0", "B0"}, {"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}),
                               Outcome::CardKept, 3, "A2", 4},
                      KeptCase{"CardsAfterIt", records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}}),
                               Outcome::CardKept, 2, "A2", 4},
                      KeptCase{"ItsOwnPlaceFirst", records({{"A2", "B2"}, {"A2", "B2"}, {"A3", "B3"}}),
                               Outcome::CardKept, 2, "A2", 3},
                      // A card that only shares the question is another card.
                      KeptCase{"AnswerChanged", records({{"A1", "B1"}, {"A2", "new"}, {"A3", "B3"}}),
                               Outcome::FirstCard, 1, "A1", 3},
                      KeptCase{"CardGone", records({{"A1", "B1"}, {"A3", "B3"}}), Outcome::FirstCard, 1, "A1", 2}),
    [](const ::testing::TestParamInfo<KeptCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(ReadAgain, KeepsTheAnswerPhaseWithTheAnswerOfTheCardFound)
{
    open(records({{"A1", "B1"}, {"A2", "B2"}}));
    ASSERT_FALSE(session.jump(2).outOfRange);
    session.revealAnswer();
    // The card moves from number 2 to 3, so keeping the old number would show B1.
    writeBytes("set.dfc", records({{"A0", "B0"}, {"A1", "B1"}, {"A2", "B2"}}));
    session.readAgain();
    EXPECT_EQ(session.phase(), Phase::Answer);
    EXPECT_EQ(session.display().sideB(), "B2");
}

TEST_F(ReadAgain, AnEmptiedFileLeavesNoCardOnDisplay)
{
    open(records({{"A1", "B1"}}));
    writeBytes("set.dfc", "");
    // An empty file is an outcome of its own: the old card must not stay on display.
    EXPECT_EQ(session.readAgain().outcome, Outcome::Empty);
    EXPECT_FALSE(session.cardShown());
    EXPECT_EQ(session.phase(), Phase::None);
}

TEST_F(ReadAgain, TellsAFileThatIsGoneOrNoSetFile)
{
    open(records({{"A1", "B1"}}));
    EXPECT_EQ(session.fileState(), SetFileState::AsRead);
    std::filesystem::remove("set.dfc");
    EXPECT_EQ(session.fileState(), SetFileState::Gone);
    std::filesystem::create_directory("set.dfc");
    EXPECT_EQ(session.fileState(), SetFileState::NotASetFile);
    std::filesystem::remove("set.dfc");
    // The two links point at each other, so the name never leads to a file. That counts as gone,
    // although something stands in the folder.
    std::filesystem::create_symlink("loop.dfc", "set.dfc");
    std::filesystem::create_symlink("set.dfc", "loop.dfc");
    EXPECT_EQ(session.fileState(), SetFileState::Gone);
}

TEST_F(ReadAgain, AFileRenamedOverTheSetIsAChangeEvenWithTheSameBytes)
{
    open(records({{"A1", "B1"}}));
    // The bytes are equal but it is another file, so comparing contents alone would miss the
    // change.
    writeBytes("new.dfc", records({{"A1", "B1"}}));
    std::filesystem::rename("new.dfc", "set.dfc");
    EXPECT_EQ(session.fileState(), SetFileState::Changed);
}

TEST_F(ReadAgain, ACardThisProgramAddedIsNoChangeFromOutside)
{
    open(records({{"A1", "B1"}}));
    session.startInput("set.dfc");
    ASSERT_EQ(session.addCard("A2", "B2").outcome, study::CardOutcome::Added);
    // The program's own write must be taken into the known state, or each added card would look
    // like a change by another program.
    EXPECT_EQ(session.fileState(), SetFileState::AsRead);
    // The stream is a temporary, closed at the end of this statement, so the record is in the file
    // before its state is asked for.
    std::ofstream("set.dfc", std::ios::binary | std::ios::app) << records({{"A3", "B3"}});
    EXPECT_EQ(session.fileState(), SetFileState::Changed);
}

} // namespace
