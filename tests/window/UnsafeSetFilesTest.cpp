// Adding, editing and deleting cards in set files as other programs and other copies of
// Mnemoria leave them: every card is kept, no other file is touched, and the user is told
// exactly what happened, never that a change was made when it was not.
#include "storage/FileFaults.h"
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});

void expectFailure(WindowHarness &harness, const QString &prompt, const QString &title)
{
    harness.dialogs.expectMessage(prompt, MessageButtons::Ok, MessageIcon::Error, title);
}

// Another program's change that the file's size, time and inode do not show: bytes of the same
// length written in place, the time put back (as a copy that keeps times does). The window
// cannot tell the view is stale; the stored sides it keys on must.
void writeUnnoticed(const std::string &bytes)
{
    struct stat before {};
    ASSERT_EQ(::stat("set.dfc", &before), 0);
    ASSERT_EQ(static_cast<std::size_t>(before.st_size), bytes.size());
    {
        std::ofstream file("set.dfc", std::ios::binary | std::ios::in | std::ios::out);
        file << bytes;
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, "set.dfc", times, 0), 0);
}

// Another program's change made after the window checked the file, as the change begins.
void changeWhenTheChangeBegins(std::function<void()> change)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(change));
    storage::setFaultHook([pending](storage::FileStep) {
        if (*pending) {
            const std::function<void()> now = std::move(*pending);
            *pending = nullptr;
            now();
        }
        return false;
    });
}

void showAnswerOf(WindowHarness &harness, int card)
{
    harness.setText("txtJump", QString::number(card));
    harness.click("cmdJump");
    harness.click("cmdNextSideB");
}

// Queues the box the command is to end with.
using ExpectOutcome = std::function<void(WindowHarness &)>;

void expectDeleted(WindowHarness &harness)
{
    harness.dialogs.expectMessage(QStringLiteral("Flashcard deleted!"), MessageButtons::Ok, MessageIcon::None,
                                  Dialogs::DefaultTitle);
}

void deleteShownCard(WindowHarness &harness, const ExpectOutcome &expectOutcome = expectDeleted)
{
    harness.dialogs.expectMessage(
        QStringLiteral("The Flashcard displayed will be permanently removed. Would you like to continue?"),
        MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Caution!"), MessageAnswer::Yes);
    expectOutcome(harness);
    harness.choose("mnuFlashcard");
}

// Edits card n of the open set: its answer becomes C2.
void editCard(WindowHarness &harness, int card, const ExpectOutcome &expectOutcome)
{
    showAnswerOf(harness, card);
    harness.choose("mnuEditFlashcard");
    harness.setText("txtAddSideB", QStringLiteral("C2"));
    expectOutcome(harness);
    harness.click("cmdEditSave");
}

void expectEdited(WindowHarness &harness, const QString &setFile)
{
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Edited Successfully In Flashard Set ") + setFile,
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
}

// The input screen of an existing set, through Create New Set.
void addTo(WindowHarness &harness, const QString &name)
{
    harness.dialogs.expectInput(QStringLiteral("Give your flashcard set a name and click OK"),
                                QStringLiteral("Flashcard Set Name"), name);
    harness.dialogs.expectMessage(
        QStringLiteral("That file already exists. Would you like to add more flashcards to it?"), MessageButtons::YesNo,
        MessageIcon::Question, QStringLiteral("Please Reply"), MessageAnswer::Yes);
    harness.choose("mnuCreatGame");
}

void saveCard(WindowHarness &harness, const QString &sideA, const QString &sideB, const ExpectOutcome &expectOutcome)
{
    harness.setText("txtAddSideA", sideA);
    harness.setText("txtAddSideB", sideB);
    expectOutcome(harness);
    harness.click("cmdSave");
}

void expectEntered(WindowHarness &harness, const QString &setFile)
{
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set ") + setFile,
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
}

// Adding cards to set files whose end another program wrote.

struct AddCase {
    const char *name;
    std::string before;
    std::string after;
    QString cardsAfterExit; // the count shown once the input screen is left
};

void PrintTo(const AddCase &c, std::ostream *os)
{
    *os << c.name;
}

class AddingToOtherWritersFiles : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddingToOtherWritersFiles, TheNewCardIsSavedAsACardOfItsOwnAndShown)
{
    WindowHarness harness;
    writeBytes("verbs.dfc", GetParam().before);
    addTo(harness, QStringLiteral("verbs"));
    saveCard(harness, QStringLiteral("q2"), QStringLiteral("a2"),
             [](WindowHarness &h) { expectEntered(h, QStringLiteral("verbs.dfc")); });
    EXPECT_EQ(readBytes("verbs.dfc"), GetParam().after);

    harness.exitInputScreen();
    EXPECT_EQ(harness.text("lblTotalRecords"), GetParam().cardsAfterExit);
    EXPECT_EQ(harness.text("txtSideA"), "q2");
}

INSTANTIATE_TEST_SUITE_P(Ends, AddingToOtherWritersFiles,
                         ::testing::Values(AddCase{"LastLineWithoutLineEnd", "\"q1\",\"a1\"",
                                                   records({{"q1", "a1"}, {"q2", "a2"}}), "2"},
                                           AddCase{"BlankLinesAtTheEnd", records({{"q1", "a1"}}) + "\r\n\r\n",
                                                   records({{"q1", "a1"}, {"q2", "a2"}}), "2"}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(AddingBehindABlankLine, SaysTheCardWillNotBeShownInsteadOfThatItWasEntered)
{
    WindowHarness harness;
    const std::string before = records({{"q1", "a1"}}) + "\r\n\r\n" + records({{"q3", "a3"}});
    writeBytes("verbs.dfc", before);
    addTo(harness, QStringLiteral("verbs"));
    saveCard(harness, QStringLiteral("q2"), QStringLiteral("a2"), [](WindowHarness &h) {
        h.dialogs.expectMessage(
            QStringLiteral("Your flashcard was written to the set file verbs.dfc, but it will not be shown: a blank "
                           "line or a card without a question earlier in the file ends the set there."),
            MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Flashcard Hidden"));
    });
    EXPECT_EQ(readBytes("verbs.dfc"), before + records({{"q2", "a2"}}));
}

// Changes refused for what the set file is: the file stays byte for byte, and the box says
// which set and why.

struct Refusal {
    const char *name;
    const char *setFile;
    std::function<void()> spoil; // after the set is open, before the change
    std::function<void(WindowHarness &, const ExpectOutcome &)> change;
    QString prompt;
    QString title;
};

void PrintTo(const Refusal &c, std::ostream *os)
{
    *os << c.name;
}

void makeReadOnly()
{
    ASSERT_EQ(::chmod("set.dfc", 0444), 0);
}

class RefusedChanges : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedChanges, LeaveTheSetFileAsItWasAndSayWhy)
{
    WindowHarness harness;
    harness.openSet(GetParam().setFile, ThreeCards);
    GetParam().spoil();
    const std::string before = fs::is_regular_file(GetParam().setFile) ? readBytes(GetParam().setFile) : "";
    GetParam().change(harness, [](WindowHarness &h) { expectFailure(h, GetParam().prompt, GetParam().title); });

    storage::setFaultHook({});
    if (fs::is_regular_file(GetParam().setFile)) {
        EXPECT_EQ(readBytes(GetParam().setFile), before);
    }
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"app", GetParam().setFile}));
}

const QString NotDeleted = QStringLiteral("Not Deleted");
const QString NotSaved = QStringLiteral("Not Saved");

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedChanges,
    ::testing::Values(
        // Running as root, the program could write the file all the same: the permission bits
        // are what a read-only set is known by.
        Refusal{"DeleteFromAReadOnlySet", "set.dfc", makeReadOnly,
                [](WindowHarness &harness, const ExpectOutcome &expectOutcome) {
                    showAnswerOf(harness, 2);
                    deleteShownCard(harness, expectOutcome);
                },
                QStringLiteral("The flashcard was not deleted: the set file set.dfc could not be rewritten. The set "
                               "file set.dfc is read-only."),
                NotDeleted},
        Refusal{"EditInAReadOnlySet", "set.dfc", makeReadOnly,
                [](WindowHarness &harness, const ExpectOutcome &expectOutcome) { editCard(harness, 2, expectOutcome); },
                QStringLiteral("Your changes were not saved: they could not be written to the set file set.dfc, "
                               "which still holds the flashcard as it was. The set file set.dfc is read-only."),
                NotSaved},
        Refusal{"AddToAReadOnlySet", "set.dfc", makeReadOnly,
                [](WindowHarness &harness, const ExpectOutcome &expectOutcome) {
                    harness.choose("mnuAddFlashcard");
                    saveCard(harness, QStringLiteral("A4"), QStringLiteral("B4"), expectOutcome);
                },
                QStringLiteral("Your flashcard was not saved: it could not be written to the set file set.dfc. The "
                               "set file set.dfc is read-only."),
                NotSaved},
        // Another program took the card out of the file since the set was read, unseen by the
        // window: nothing is deleted, and the window does not say it was.
        Refusal{"DeleteACardNoLongerInTheFile", "set.dfc",
                [] {
                    writeUnnoticed(records({{"A1", "B1"}, {"A3", "B3"}, {"A4", "B4"}}));
                },
                [](WindowHarness &harness, const ExpectOutcome &expectOutcome) {
                    showAnswerOf(harness, 2);
                    deleteShownCard(harness, expectOutcome);
                },
                QStringLiteral("The flashcard was not deleted: the set file set.dfc no longer holds the flashcard as "
                               "it was shown. It was changed by another program."),
                NotDeleted},
        // A FIFO would never deliver a byte: the window used to freeze for good. It takes the
        // set's place after the window checked the file.
        Refusal{"DeleteOnceTheSetBecameAFifo", "set.dfc",
                [] {
                    changeWhenTheChangeBegins([] {
                        fs::remove("set.dfc");
                        ASSERT_EQ(::mkfifo("set.dfc", 0644), 0);
                    });
                },
                [](WindowHarness &harness, const ExpectOutcome &expectOutcome) {
                    showAnswerOf(harness, 2);
                    deleteShownCard(harness, expectOutcome);
                },
                QStringLiteral("The flashcard was not deleted: the set file set.dfc could not be rewritten. set.dfc "
                               "is a folder or a special file, not a set file."),
                NotDeleted}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Another copy of the program in the middle of changing the set, for longer than a change
// takes.
TEST(AnotherCopyChangingTheSet, RefusesTheDeleteAsLockedAndLeavesTheSet)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    const int other = ::open("set.dfc", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    showAnswerOf(harness, 2);
    deleteShownCard(harness, [](WindowHarness &h) {
        expectFailure(h,
                      QStringLiteral("The flashcard was not deleted: the set file set.dfc could not be rewritten. "
                                     "Another copy of Mnemoria is changing the set file set.dfc right now. Please try "
                                     "again in a moment."),
                      NotDeleted);
    });
    ::close(other);

    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    EXPECT_EQ(harness.text("txtSideA"), "A2");
}

// An edit is one step: with the old card gone, nothing is written, not even the new version,
// and the edit screen keeps what was typed.
TEST(EditingACardNoLongerInTheFile, SavesNothingAndSaysWhy)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    writeUnnoticed(records({{"A1", "B1"}, {"A3", "B3"}, {"A4", "B4"}}));
    editCard(harness, 2, [](WindowHarness &h) {
        h.dialogs.expectMessage(QStringLiteral("Your changes were not saved: the set file set.dfc no longer holds the "
                                               "flashcard as it was shown. It was changed by another program."),
                                MessageButtons::Ok, MessageIcon::Error, QStringLiteral("Not Saved"));
    });
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}, {"A4", "B4"}}));
    EXPECT_TRUE(harness.shown("picCreateForm"));
    EXPECT_EQ(harness.text("txtAddSideB"), "C2");
}

// Files named Temp: a set of that name, or the user's own files beside a set.

TEST(FilesNamedTemp, ASetNamedTempKeepsItsOtherCardsWhenACardIsDeletedOrEdited)
{
    WindowHarness harness;
    harness.openSet("Temp", ThreeCards);
    showAnswerOf(harness, 1);
    deleteShownCard(harness);
    EXPECT_EQ(readBytes("Temp"), records({{"A2", "B2"}, {"A3", "B3"}}));

    editCard(harness, 1, [](WindowHarness &h) { expectEdited(h, QStringLiteral("Temp")); });
    EXPECT_EQ(readBytes("Temp"), records({{"A3", "B3"}, {"A2", "C2"}}));
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"Temp", "app"}));
}

TEST(FilesNamedTemp, TheUsersFileAndLinkNamedTempStayAsTheyWere)
{
    WindowHarness harness;
    fs::create_directory("notes");
    writeBytes("notes/mine.txt", "my own notes");
    fs::create_symlink("notes/mine.txt", "Temp");
    harness.openSet("set.dfc", ThreeCards);
    showAnswerOf(harness, 2);
    deleteShownCard(harness);

    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}}));
    EXPECT_EQ(fs::read_symlink("Temp"), "notes/mine.txt");
    EXPECT_EQ(readBytes("notes/mine.txt"), "my own notes");
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"Temp", "app", "notes", "set.dfc"}));
}

// Names that cannot be a set file.

TEST(CreatingASet, OverAFifoIsRefusedAtOnceAndTheFifoStays)
{
    WindowHarness harness;
    ASSERT_EQ(::mkfifo("f.dfc", 0644), 0);
    harness.dialogs.expectInput(QStringLiteral("Give your flashcard set a name and click OK"),
                                QStringLiteral("Flashcard Set Name"), QStringLiteral("f"));
    expectFailure(harness,
                  QStringLiteral("The set file f.dfc could not be created. f.dfc is a folder or a special file, not a "
                                 "set file."),
                  QStringLiteral("Not Created"));
    harness.choose("mnuCreatGame");

    EXPECT_EQ(fs::status("f.dfc").type(), fs::file_type::fifo);
    EXPECT_FALSE(harness.shown("picCreateForm"));
}

TEST(CreatingASet, WithANameTooLongForAFileSaysTheNameIsTooLong)
{
    WindowHarness harness;
    const QString name(300, QLatin1Char('n'));
    harness.dialogs.expectInput(QStringLiteral("Give your flashcard set a name and click OK"),
                                QStringLiteral("Flashcard Set Name"), name);
    expectFailure(harness,
                  QStringLiteral("The set file %1.dfc could not be created. The name %1.dfc is too long for a file "
                                 "name.")
                      .arg(name),
                  QStringLiteral("Not Created"));
    harness.choose("mnuCreatGame");

    EXPECT_EQ(namesIn("."), std::vector<std::string>{"app"});
    EXPECT_FALSE(harness.shown("picCreateForm"));
}

} // namespace
