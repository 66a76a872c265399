// What every writer of a set file promises, each writer through the same cases: a link another
// user planted in a shared folder is never written through; a replaced set keeps its mode, its
// access control list and its attributes; killed at any step it leaves the old set or the new
// one; a step that fails is reported with its own error and, before the new file takes the
// set's place, leaves the set as it was, after it as done but not confirmed on the disk; the
// bytes it does not change stay byte for byte; beside another writer it loses no card; its new
// file is on the disk before it takes the set's place, and the folder after.
//
// A writer is one row: how to make its change on a set, and what the set is afterwards. Writers
// that make a new set, and writers of the files beside a set (its review log, the snapshot of
// its history), have tables of their own below, with the cases that apply to them.
#include "exchange/CardImport.h"
#include "exchange/ConflictMerge.h"
#include "exchange/SetExport.h"
#include "exchange/TextEncoding.h"
#include "storage/FileFaults.h"
#include "storage/SetConversion.h"
#include "storage/SetFile.h"
#include "storage/SetRewrite.h"
#include "study/ReviewLog.h"
#include "study/ReviewSnapshot.h"
#include "study/SeededRandomSource.h"
#include "study/StudySession.h"
#include "support/FileAttributes.h"
#include "support/FileBytes.h"
#include "support/KilledAtStep.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/SystemCallLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using storage::Failure;
using storage::FileError;
using storage::FileStep;

namespace {

// What a writer's change came to, whatever form the writer gives it in.
struct Outcome {
    enum class Kind {
        Done,
        NotConfirmed, // made, but the system did not confirm it on the disk
        Failed,       // not made
        Other,        // an answer no case expects (a duplicate, a card not found, ...)
    };
    Kind kind = Kind::Other;
    std::optional<FileError> error;
};

std::ostream &operator<<(std::ostream &out, const Outcome &outcome)
{
    static const char *const kinds[] = {"done", "not confirmed", "failed", "other"};
    out << kinds[static_cast<int>(outcome.kind)];
    if (outcome.error)
        out << " (reason " << static_cast<int>(outcome.error->reason) << ", \"" << outcome.error->detail << "\")";
    return out;
}

// A change that was made: NotFlushed says the disk did not confirm it.
Outcome made(const std::optional<FileError> &error)
{
    if (!error)
        return {Outcome::Kind::Done, std::nullopt};
    if (storage::madeButNotFlushed(error))
        return {Outcome::Kind::NotConfirmed, error};
    return {Outcome::Kind::Failed, error};
}

Outcome ofCard(const study::CardResult &result, study::CardOutcome success)
{
    if (result.outcome == success)
        return made(result.error);
    if (result.outcome == study::CardOutcome::WriteFailed || result.outcome == study::CardOutcome::DuplicateCheckFailed)
        return {Outcome::Kind::Failed, result.error};
    return {Outcome::Kind::Other, result.error};
}

// One writer of set files.
struct Writer {
    const char *name;
    // Reads what the change needs (the set as shown, the file of cards, the conflict copy) and
    // gives the change itself, run once; only the change runs under the cases' fault hooks.
    std::function<std::function<Outcome()>(const fs::path &set)> prepare;
    // The set after the change, from the set before it.
    std::string (*after)(const std::string &before);
};

void PrintTo(const Writer &writer, std::ostream *os)
{
    *os << writer.name;
}

// A Windows-1252 set of four cards, the third the one edited, the first the one deleted.
const std::string Cards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"caf\xe9", "coffee"}});
const std::string NewCard = records({{"new", "card"}});

std::string without(std::string set, std::string_view record)
{
    const std::size_t at = set.find(record);
    if (at != std::string::npos)
        set.erase(at, record.size());
    return set;
}

std::string withNewCard(const std::string &before)
{
    return before + NewCard;
}

// A card that a Windows-1252 set cannot hold: the set is converted to UTF-8 to take it.
const std::string Cyrillic = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

std::string convertedToUtf8(const std::string &before)
{
    return "\xEF\xBB\xBF" + exchange::windows1252ToUtf8(before);
}

std::string convertedWithCyrillicCard(const std::string &before)
{
    return convertedToUtf8(before) + records({{Cyrillic, "hello"}});
}

Outcome ofImport(const exchange::ImportResult &result)
{
    if (result.done())
        return result.notConfirmedOnDisk ? Outcome{Outcome::Kind::NotConfirmed, result.notConfirmedOnDisk}
                                         : Outcome{Outcome::Kind::Done, std::nullopt};
    if (!result.error)
        return Outcome{};
    return Outcome{Outcome::Kind::Failed, result.error->fileError};
}

// Gives the merge of the copy into the set, planned as the set is now.
std::function<Outcome()> mergeOf(const fs::path &set, const std::string &copy)
{
    writeBytes("copy.dfc", copy);
    const std::optional<exchange::SetQuestions> questions = exchange::questionsOf(set);
    EXPECT_TRUE(questions);
    const exchange::MergeReading reading =
        exchange::planMerge(set, "copy.dfc", questions.value_or(exchange::SetQuestions{}));
    EXPECT_TRUE(reading.plan);
    const exchange::MergePlan plan = reading.plan.value_or(exchange::MergePlan{});
    return [set, plan] { return made(exchange::mergeInto(set, plan, exchange::ConflictChoice::KeepBoth).error); };
}

std::shared_ptr<study::StudySession> newSession()
{
    static study::SeededRandomSource random;
    return std::make_shared<study::StudySession>(random);
}

std::shared_ptr<study::StudySession> sessionOn(const fs::path &set, int shown)
{
    auto session = newSession();
    const study::OpenOutcome opened = session->open(set.string());
    EXPECT_TRUE(opened == study::OpenOutcome::Opened || opened == study::OpenOutcome::StoppedAtBlankLine);
    EXPECT_FALSE(session->jump(shown).outOfRange);
    session->revealAnswer();
    return session;
}

const std::vector<Writer> Writers = {
    {"AddingACard",
     [](const fs::path &set) {
         auto session = newSession();
         session->startInput(set.string());
         return std::function<Outcome()>(
             [session] { return ofCard(session->addCard("new", "card"), study::CardOutcome::Added); });
     },
     withNewCard},
    {"Rewriting",
     [](const fs::path &set) {
         return std::function<Outcome()>([set] {
             const storage::RewriteOutcome rewritten = storage::rewriteRecords(
                 set, storage::RecordSelection{storage::RecordKey{std::string("A1"), std::string("B1")}, 1},
                 {{"new", "card"}});
             if (!rewritten.changed && !rewritten.error)
                 return Outcome{};
             return rewritten.changed ? made(rewritten.error) : Outcome{Outcome::Kind::Failed, rewritten.error};
         });
     },
     [](const std::string &before) {
         return without(before, records({{"A1", "B1"}})) + NewCard;
     }},
    {"EditingACard",
     [](const fs::path &set) {
         auto session = sessionOn(set, 3);
         EXPECT_EQ(session->beginEdit(), std::nullopt);
         return std::function<Outcome()>(
             [session] { return ofCard(session->saveEdit("A3", "edited"), study::CardOutcome::Edited); });
     },
     [](const std::string &before) {
         return without(before, records({{"A3", "B3"}})) + records({{"A3", "edited"}});
     }},
    {"DeletingACard",
     [](const fs::path &set) {
         auto session = sessionOn(set, 1);
         return std::function<Outcome()>(
             [session] { return ofCard(session->deleteShownCard(), study::CardOutcome::Removed); });
     },
     [](const std::string &before) {
         return without(before, records({{"A1", "B1"}}));
     }},
    {"ConvertingToUtf8",
     [](const fs::path &set) {
         return std::function<Outcome()>([set] {
             return made(storage::convertToUtf8(set, [](std::string_view side) {
                             return exchange::windows1252ToUtf8(side);
                         }).error);
         });
     },
     convertedToUtf8},
    {"ImportingIntoTheSet",
     [](const fs::path &set) {
         writeBytes("cards.txt", "new\tcard\n");
         return std::function<Outcome()>([set] {
             exchange::ImportRequest request;
             request.source = "cards.txt";
             request.set = set;
             request.setMustExist = true;
             return ofImport(exchange::importCards(request));
         });
     },
     withNewCard},
    {"ImportingCardsThatConvertTheSet",
     [](const fs::path &set) {
         writeBytes("cards.txt", Cyrillic + "\thello\n");
         return std::function<Outcome()>([set] {
             exchange::ImportRequest request;
             request.source = "cards.txt";
             request.set = set;
             request.setMustExist = true;
             request.convertSetToUtf8 = [](std::size_t) { return true; };
             return ofImport(exchange::importCards(request));
         });
     },
     convertedWithCyrillicCard},
    {"MergingAConflictCopy",
     [](const fs::path &set) {
         return mergeOf(set, records({{"A1", "B1"}, {"new", "card"}}));
     },
     withNewCard},
    {"MergingACopyThatConvertsTheSet",
     [](const fs::path &set) {
         return mergeOf(set, "\xEF\xBB\xBF" + records({{"A1", "B1"}, {Cyrillic, "hello"}}));
     },
     convertedWithCyrillicCard},
};

// The files a case made besides the set, and nothing a writer may leave behind.
bool leftBehind(const std::string &name)
{
    return name != "set.dfc" && name != "cards.txt" && name != "copy.dfc";
}

std::vector<std::string> leftBehindIn(const fs::path &folder)
{
    std::vector<std::string> names = namesIn(folder);
    std::erase_if(names, [](const std::string &name) { return !leftBehind(name); });
    return names;
}

// The steps a writer takes, each with how many times it began by then, in order.
std::vector<std::pair<FileStep, int>> stepsOf(const Writer &writer)
{
    writeBytes("set.dfc", Cards);
    const std::function<Outcome()> change = writer.prepare("set.dfc");
    std::vector<std::pair<FileStep, int>> steps;
    storage::setFaultHook([&steps](FileStep step) {
        const auto times = std::count_if(steps.begin(), steps.end(), [step](const auto &s) { return s.first == step; });
        steps.emplace_back(step, static_cast<int>(times) + 1);
        return false;
    });
    const Outcome outcome = change();
    storage::setFaultHook({});
    EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
    EXPECT_EQ(readBytes("set.dfc"), writer.after(Cards));
    return steps;
}

// "shared" belongs to another user and is open to everyone with the sticky bit, as /tmp is;
// "shared/french.dfc" in it, made by a third user, links to the user's own "victim.dfc".
void refusesALinkPlantedInASharedFolder(const Writer &writer)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may make links in other users' names";
    writeBytes("victim.dfc", Cards);
    fs::create_directory("shared");
    ASSERT_EQ(::chown("shared", 4242, 4242), 0);
    ASSERT_EQ(::chmod("shared", 01777), 0);
    fs::create_symlink("../victim.dfc", "shared/french.dfc");
    ASSERT_EQ(::lchown("shared/french.dfc", 4343, 4343), 0);

    const Outcome outcome = writer.prepare("shared/french.dfc")();

    EXPECT_EQ(outcome.kind, Outcome::Kind::Failed) << outcome;
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, Failure::PlantedLink);
    EXPECT_EQ(readBytes("victim.dfc"), Cards);
    EXPECT_EQ(namesIn("shared"), (std::vector<std::string>{"french.dfc"}));
    EXPECT_TRUE(fs::is_symlink("shared/french.dfc"));
}

// Mode 600 with an access control list that names another user (its mask is the group bits)
// and attributes of the user's own.
void keepsModeAccessListAndAttributes(const Writer &writer)
{
    writeBytes("set.dfc", Cards);
    ASSERT_EQ(::chmod("set.dfc", 0600), 0);
    if (!setAttribute("set.dfc", "user.origin", "course pack") && (errno == ENOTSUP || errno == EOPNOTSUPP))
        GTEST_SKIP() << "the test folder's file system keeps no user.* attributes";
    ASSERT_TRUE(setAttribute("set.dfc", "user.binary", std::string_view("\0\xff\r\n", 4)));
    const std::string list = accessControlList(
        {{UserObj, 6, NoId}, {User, 6, 4242}, {GroupObj, 0, NoId}, {Mask, 0, NoId}, {Other, 0, NoId}});
    if (!setAttribute("set.dfc", "system.posix_acl_access", list))
        GTEST_SKIP() << "the test folder's file system keeps no access control lists";
    ASSERT_EQ(modeOf("set.dfc"), 0600u);
    const Attributes before = attributesOf("set.dfc");
    ASSERT_EQ(before.count("system.posix_acl_access"), 1u);

    const Outcome outcome = writer.prepare("set.dfc")();

    EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
    EXPECT_EQ(readBytes("set.dfc"), writer.after(Cards));
    EXPECT_EQ(attributesOf("set.dfc"), before);
    EXPECT_EQ(modeOf("set.dfc"), 0600u);
}

void killedAtAnyStepLeavesTheOldSetOrTheNewOne(const Writer &writer)
{
    const std::vector<std::pair<FileStep, int>> steps = stepsOf(writer);
    ASSERT_FALSE(steps.empty());
    for (const auto &[step, occurrence] : steps) {
        SCOPED_TRACE("killed as step " + std::to_string(static_cast<int>(step)) + " began for the "
                     + std::to_string(occurrence) + ". time");
        writeBytes("set.dfc", Cards);
        const std::function<Outcome()> change = writer.prepare("set.dfc");
        const int status = killedAt(step, occurrence, [&change] { change(); });
        ASSERT_TRUE(WIFSIGNALED(status)) << "the change was not cut off";
        const std::string left = readBytes("set.dfc");
        EXPECT_TRUE(left == Cards || left == writer.after(Cards)) << "a set of " << left.size() << " bytes is neither";
        // What the kill left beside the set is a temporary file, never a set.
        for (const std::string &name : leftBehindIn("."))
            EXPECT_TRUE(storage::isRewriteTemp(name) && !name.ends_with(".dfc")) << name;
    }
}

// Before the new file takes the set's place, a step that fails fails the change with the
// step's own error and leaves the set as it was with nothing beside it; after it, the change
// is made, and reported as not confirmed on the disk when the folder's flush failed (a
// reading of the set back for the display is no part of the change).
void eachFailingStepIsReportedTruly(const Writer &writer)
{
    const std::vector<std::pair<FileStep, int>> steps = stepsOf(writer);
    const auto replaced = std::ranges::find(steps, std::pair{FileStep::ReplaceSetFile, 1});
    for (auto at = steps.begin(); at != steps.end(); ++at) {
        const auto [step, occurrence] = *at;
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) + " failing for the " + std::to_string(occurrence)
                     + ". time");
        writeBytes("set.dfc", Cards);
        const std::function<Outcome()> change = writer.prepare("set.dfc");
        int seen = 0;
        storage::setFaultHook([&, step = step, occurrence = occurrence](FileStep begun) {
            return begun == step && ++seen == occurrence;
        });
        const Outcome outcome = change();
        storage::setFaultHook({});
        if (replaced != steps.end() && at > replaced) {
            EXPECT_EQ(readBytes("set.dfc"), writer.after(Cards));
            if (step != FileStep::FlushFolder) {
                EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
            } else {
                EXPECT_EQ(outcome.kind, Outcome::Kind::NotConfirmed) << outcome;
                ASSERT_TRUE(outcome.error);
                EXPECT_EQ(outcome.error->reason, Failure::NotFlushed);
            }
        } else {
            ASSERT_TRUE(outcome.error) << outcome;
            EXPECT_EQ(outcome.kind, Outcome::Kind::Failed) << outcome;
            EXPECT_EQ(outcome.error->reason, storage::injectedFault().reason);
            EXPECT_EQ(outcome.error->detail, storage::injectedFault().detail);
            EXPECT_EQ(readBytes("set.dfc"), Cards);
        }
        EXPECT_EQ(leftBehindIn("."), std::vector<std::string>{});
    }
}

// Written by another program: a quote doubled inside a side, blank lines, and a card behind
// them that opening the set does not show. Two blank lines, so that the fields behind them
// pair up and a card added at the end needs nothing written before it.
void keepsOtherProgramsBytes(const Writer &writer)
{
    const std::string before = Cards + "\"He said \"\"hi\"\"\",\"quote\"\r\n\r\n\r\n" + records({{"hidden", "card"}});
    writeBytes("set.dfc", before);

    const Outcome outcome = writer.prepare("set.dfc")();

    EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
    EXPECT_EQ(readBytes("set.dfc"), writer.after(before));
}

std::vector<std::pair<std::string, std::string>> cardsIn(const fs::path &set)
{
    std::vector<std::pair<std::string, std::string>> cards;
    storage::readRecords(set, [&cards](const storage::Record &record) {
        cards.emplace_back(record.sideA.text, record.sideB.text);
        return true;
    });
    std::ranges::sort(cards);
    return cards;
}

// Another copy of the program replaces "A2" by another card meanwhile: whichever writes
// first, the set ends with both changes.
void losesNoCardBesideAnotherWriter(const Writer &writer)
{
    writeBytes("expected.dfc", writer.after(Cards));
    ASSERT_EQ(storage::removeRecords("expected.dfc", storage::RecordKey{std::string("A2"), std::nullopt}).removed, 1u);
    ASSERT_TRUE(storage::appendRecord("expected.dfc", "other", "card").written());
    const auto expected = cardsIn("expected.dfc");
    fs::remove("expected.dfc");
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writeBytes("set.dfc", Cards);
        const std::function<Outcome()> change = writer.prepare("set.dfc");
        Outcome outcome;
        storage::RewriteOutcome other;
        std::latch start(2);
        std::thread first([&] {
            start.arrive_and_wait();
            outcome = change();
        });
        std::thread second([&] {
            start.arrive_and_wait();
            other = storage::rewriteRecords(
                "set.dfc",
                storage::RecordSelection{storage::RecordKey{std::string("A2"), std::string("B2")}, std::nullopt},
                {{"other", "card"}});
        });
        first.join();
        second.join();
        EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
        EXPECT_TRUE(other.changed && !other.error);
        EXPECT_EQ(cardsIn("set.dfc"), expected);
    }
}

// Two copies of the program make the same change at once, each from the set as it read it:
// the set takes the change once.
void makesTheSameChangeOnceWhenTwoMakeItAtOnce(const Writer &writer)
{
    const auto expected = [&writer] {
        writeBytes("expected.dfc", writer.after(Cards));
        auto cards = cardsIn("expected.dfc");
        fs::remove("expected.dfc");
        return cards;
    }();
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writeBytes("set.dfc", Cards);
        const std::function<Outcome()> changes[] = {writer.prepare("set.dfc"), writer.prepare("set.dfc")};
        Outcome outcomes[2];
        std::latch start(2);
        std::vector<std::thread> writers;
        writers.reserve(2);
        for (int i = 0; i < 2; ++i)
            writers.emplace_back([&, i] {
                start.arrive_and_wait();
                outcomes[i] = changes[i]();
            });
        for (std::thread &thread : writers)
            thread.join();
        EXPECT_TRUE(outcomes[0].kind == Outcome::Kind::Done || outcomes[1].kind == Outcome::Kind::Done)
            << outcomes[0] << ", " << outcomes[1];
        EXPECT_EQ(cardsIn("set.dfc"), expected);
    }
}

// The new file is flushed before it takes the set's place and the folder after; a card
// written at the end of the set itself is flushed before the change is reported.
void flushesTheDataThenTheFolder(const Writer &writer)
{
    writeBytes("set.dfc", Cards);
    const std::string set = fs::canonical("set.dfc").string();
    const std::function<Outcome()> change = writer.prepare("set.dfc");
    startNotingCalls();
    const Outcome outcome = change();
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
    const bool replaced =
        std::ranges::any_of(calls, [&set](const SystemCall &call) { return call.what == "rename" && call.to == set; });
    if (replaced) {
        EXPECT_EQ(replacementFlushFault(calls, set), "");
        return;
    }
    ASSERT_FALSE(calls.empty()) << "nothing was flushed";
    EXPECT_EQ(calls.back().what, "fsync");
    EXPECT_EQ(calls.back().path, set);
}

struct Case {
    const char *name;
    void (*check)(const Writer &writer);
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

const std::vector<Case> Cases = {
    {"RefusesALinkPlantedInASharedFolder", refusesALinkPlantedInASharedFolder},
    {"KeepsModeAccessListAndAttributes", keepsModeAccessListAndAttributes},
    {"KilledAtAnyStepLeavesTheOldSetOrTheNewOne", killedAtAnyStepLeavesTheOldSetOrTheNewOne},
    {"EachFailingStepIsReportedTruly", eachFailingStepIsReportedTruly},
    {"KeepsOtherProgramsBytes", keepsOtherProgramsBytes},
    {"LosesNoCardBesideAnotherWriter", losesNoCardBesideAnotherWriter},
    {"MakesTheSameChangeOnceWhenTwoMakeItAtOnce", makesTheSameChangeOnceWhenTwoMakeItAtOnce},
    {"FlushesTheDataThenTheFolder", flushesTheDataThenTheFolder},
};

// Every writer through every case.
std::vector<std::tuple<Writer, Case>> everyWriterThroughEveryCase()
{
    std::vector<std::tuple<Writer, Case>> pairs;
    for (const Writer &writer : Writers)
        for (const Case &contractCase : Cases)
            pairs.emplace_back(writer, contractCase);
    return pairs;
}

class WritersContract : public ::testing::TestWithParam<std::tuple<Writer, Case>> {
protected:
    void TearDown() override { storage::setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(WritersContract, Holds)
{
    const auto &[writer, contractCase] = GetParam();
    contractCase.check(writer);
}

INSTANTIATE_TEST_SUITE_P(Writers, WritersContract, ::testing::ValuesIn(everyWriterThroughEveryCase()),
                         [](const auto &testInfo) {
                             return std::string(std::get<0>(testInfo.param).name) + "_"
                                    + std::get<1>(testInfo.param).name;
                         });

// Writers that make a set where there was none: it appears whole under its name or not at all,
// never empty or holding only its byte order mark, and never through a link left at the name.

struct NewSetWriter {
    const char *name;
    // Reads what the change needs and gives the change itself, run once.
    std::function<std::function<Outcome()>(const fs::path &set)> prepare;
    // The set the change makes.
    std::string made;
};

void PrintTo(const NewSetWriter &writer, std::ostream *os)
{
    *os << writer.name;
}

std::function<std::function<Outcome()>(const fs::path &set)> importOf(std::string cards)
{
    return [cards = std::move(cards)](const fs::path &set) {
        writeBytes("cards.txt", cards);
        return std::function<Outcome()>([set] {
            exchange::ImportRequest request;
            request.source = "cards.txt";
            request.set = set;
            return ofImport(exchange::importCards(request));
        });
    };
}

const std::vector<NewSetWriter> NewSetWriters = {
    {"ImportingIntoANewSet", importOf("new\tcard\nA1\tB1\n"), records({{"new", "card"}, {"A1", "B1"}})},
    // Cards Windows-1252 cannot hold make a UTF-8 set, which starts with its mark.
    {"ImportingUtf8CardsIntoANewSet", importOf(Cyrillic + "\thello\nA1\tB1\n"),
     "\xEF\xBB\xBF" + records({{Cyrillic, "hello"}, {"A1", "B1"}})},
};

bool hasNoSet(const fs::path &set)
{
    return !fs::exists(fs::symlink_status(set));
}

// The steps a writer takes to make the set, each with how many times it began by then.
std::vector<std::pair<FileStep, int>> stepsOf(const NewSetWriter &writer)
{
    fs::remove("set.dfc");
    const std::function<Outcome()> change = writer.prepare("set.dfc");
    std::vector<std::pair<FileStep, int>> steps;
    storage::setFaultHook([&steps](FileStep step) {
        const auto times = std::count_if(steps.begin(), steps.end(), [step](const auto &s) { return s.first == step; });
        steps.emplace_back(step, static_cast<int>(times) + 1);
        return false;
    });
    const Outcome outcome = change();
    storage::setFaultHook({});
    EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
    EXPECT_EQ(readBytes("set.dfc"), writer.made);
    return steps;
}

void killedAtAnyStepLeavesNoSetOrTheWholeOne(const NewSetWriter &writer)
{
    const std::vector<std::pair<FileStep, int>> steps = stepsOf(writer);
    ASSERT_FALSE(steps.empty());
    for (const auto &[step, occurrence] : steps) {
        SCOPED_TRACE("killed as step " + std::to_string(static_cast<int>(step)) + " began for the "
                     + std::to_string(occurrence) + ". time");
        fs::remove("set.dfc");
        const std::function<Outcome()> change = writer.prepare("set.dfc");
        const int status = killedAt(step, occurrence, [&change] { change(); });
        ASSERT_TRUE(WIFSIGNALED(status)) << "the change was not cut off";
        if (!hasNoSet("set.dfc")) {
            EXPECT_EQ(readBytes("set.dfc"), writer.made) << "a set of " << fs::file_size("set.dfc") << " bytes";
        }
        for (const std::string &name : leftBehindIn("."))
            EXPECT_TRUE(storage::isRewriteTemp(name) && !name.ends_with(".dfc")) << name;
    }
}

// Before the new set takes its name, a step that fails fails the change with its own error and
// leaves no set and nothing beside it; after it, the set is made, and reported as not
// confirmed on the disk when the folder's flush failed.
void eachFailingStepIsReportedTrulyForANewSet(const NewSetWriter &writer)
{
    const std::vector<std::pair<FileStep, int>> steps = stepsOf(writer);
    const auto placed = std::ranges::find(steps, std::pair{FileStep::ReplaceSetFile, 1});
    ASSERT_NE(placed, steps.end());
    for (auto at = steps.begin(); at != steps.end(); ++at) {
        const auto [step, occurrence] = *at;
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) + " failing for the " + std::to_string(occurrence)
                     + ". time");
        fs::remove("set.dfc");
        const std::function<Outcome()> change = writer.prepare("set.dfc");
        int seen = 0;
        storage::setFaultHook([&, step = step, occurrence = occurrence](FileStep begun) {
            return begun == step && ++seen == occurrence;
        });
        const Outcome outcome = change();
        storage::setFaultHook({});
        if (at > placed) {
            EXPECT_EQ(readBytes("set.dfc"), writer.made);
            if (step != FileStep::FlushFolder) {
                EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
            } else {
                EXPECT_EQ(outcome.kind, Outcome::Kind::NotConfirmed) << outcome;
                ASSERT_TRUE(outcome.error);
                EXPECT_EQ(outcome.error->reason, Failure::NotFlushed);
            }
        } else {
            ASSERT_TRUE(outcome.error) << outcome;
            EXPECT_EQ(outcome.kind, Outcome::Kind::Failed) << outcome;
            EXPECT_EQ(outcome.error->reason, storage::injectedFault().reason);
            EXPECT_EQ(outcome.error->detail, storage::injectedFault().detail);
            EXPECT_TRUE(hasNoSet("set.dfc"));
        }
        EXPECT_EQ(leftBehindIn("."), std::vector<std::string>{});
    }
}

// A link another user left at the set's name in a shared folder, pointing where no file is yet:
// it is not followed, and nothing appears where it points.
void refusesADanglingLinkPlantedInASharedFolder(const NewSetWriter &writer)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may make links in other users' names";
    fs::create_directory("shared");
    ASSERT_EQ(::chown("shared", 4242, 4242), 0);
    ASSERT_EQ(::chmod("shared", 01777), 0);
    fs::create_symlink("../victim.dfc", "shared/french.dfc");
    ASSERT_EQ(::lchown("shared/french.dfc", 4343, 4343), 0);

    const Outcome outcome = writer.prepare("shared/french.dfc")();

    EXPECT_EQ(outcome.kind, Outcome::Kind::Failed) << outcome;
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, Failure::PlantedLink);
    EXPECT_TRUE(hasNoSet("victim.dfc"));
    EXPECT_EQ(namesIn("shared"), (std::vector<std::string>{"french.dfc"}));
    EXPECT_TRUE(fs::is_symlink("shared/french.dfc"));
}

// Two copies of the program make the same set at once: it holds each card once, whole.
void makesTheSetOnceWhenTwoMakeItAtOnce(const NewSetWriter &writer)
{
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove("set.dfc");
        const std::function<Outcome()> changes[] = {writer.prepare("set.dfc"), writer.prepare("set.dfc")};
        Outcome outcomes[2];
        std::latch start(2);
        std::vector<std::thread> writers;
        writers.reserve(2);
        for (int i = 0; i < 2; ++i)
            writers.emplace_back([&, i] {
                start.arrive_and_wait();
                outcomes[i] = changes[i]();
            });
        for (std::thread &thread : writers)
            thread.join();
        EXPECT_EQ(outcomes[0].kind, Outcome::Kind::Done) << outcomes[0];
        EXPECT_EQ(outcomes[1].kind, Outcome::Kind::Done) << outcomes[1];
        EXPECT_EQ(readBytes("set.dfc"), writer.made);
    }
}

// The new set is flushed before it takes its name and the folder after.
void flushesTheNewSetThenTheFolder(const NewSetWriter &writer)
{
    fs::remove("set.dfc");
    const std::string set = (fs::canonical(".") / "set.dfc").string();
    const std::function<Outcome()> change = writer.prepare("set.dfc");
    startNotingCalls();
    const Outcome outcome = change();
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_EQ(outcome.kind, Outcome::Kind::Done) << outcome;
    EXPECT_EQ(replacementFlushFault(calls, set), "");
}

struct NewSetCase {
    const char *name;
    void (*check)(const NewSetWriter &writer);
};

void PrintTo(const NewSetCase &c, std::ostream *os)
{
    *os << c.name;
}

const std::vector<NewSetCase> NewSetCases = {
    {"KilledAtAnyStepLeavesNoSetOrTheWholeOne", killedAtAnyStepLeavesNoSetOrTheWholeOne},
    {"EachFailingStepIsReportedTruly", eachFailingStepIsReportedTrulyForANewSet},
    {"RefusesADanglingLinkPlantedInASharedFolder", refusesADanglingLinkPlantedInASharedFolder},
    {"MakesTheSetOnceWhenTwoMakeItAtOnce", makesTheSetOnceWhenTwoMakeItAtOnce},
    {"FlushesTheNewSetThenTheFolder", flushesTheNewSetThenTheFolder},
};

class NewSetWritersContract : public ::testing::TestWithParam<std::tuple<NewSetWriter, NewSetCase>> {
protected:
    void TearDown() override { storage::setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(NewSetWritersContract, Holds)
{
    const auto &[writer, contractCase] = GetParam();
    contractCase.check(writer);
}

INSTANTIATE_TEST_SUITE_P(Writers, NewSetWritersContract,
                         ::testing::Combine(::testing::ValuesIn(NewSetWriters), ::testing::ValuesIn(NewSetCases)),
                         [](const auto &testInfo) {
                             return std::string(std::get<0>(testInfo.param).name) + "_"
                                    + std::get<1>(testInfo.param).name;
                         });

// Writers of the files beside a set and of its cache: the review log, to which a grade is
// appended, and the snapshot of its history. Each as one row: where its file is, what it held
// before (nothing: the writer makes it), and the write.

struct FileBesideWriter {
    const char *name;
    std::string file;
    std::optional<std::string> before;
    bool (*write)(const std::string &file);
    // The writer gives the name a new file by a rename (a link at the name is replaced, never
    // followed); else it opens the file at the name itself and refuses a link there.
    bool replacesTheName;
};

void PrintTo(const FileBesideWriter &writer, std::ostream *os)
{
    *os << writer.name;
}

bool appendAGrade(const std::string &file)
{
    return study::ReviewLog(file, "set.dfc").append({1781629023, study::ReviewRecord::Kind::Again, "A2", {}});
}

bool saveASnapshot(const std::string &file)
{
    return study::ReviewSnapshot::save(file, "a snapshot's bytes");
}

const std::vector<FileBesideWriter> FileBesideWriters = {
    {"AppendingAGrade", ".set.dfc.reviews", "2026-12-16T16:57:03Z\tgood\tA1\n", appendAGrade, false},
    {"AppendingTheFirstGrade", ".set.dfc.reviews", std::nullopt, appendAGrade, false},
    {"SavingTheSnapshot", "cache/snapshot", "an earlier snapshot", saveASnapshot, true},
    {"SavingTheFirstSnapshot", "cache/snapshot", std::nullopt, saveASnapshot, true},
};

void prepareFileOf(const FileBesideWriter &writer, const fs::path &file)
{
    writeBytes("set.dfc", Cards);
    fs::create_directories(file.parent_path().empty() ? "." : file.parent_path());
    if (writer.before)
        writeBytes(file, *writer.before);
}

// "shared" belongs to another user and is open to everyone with the sticky bit, as /tmp is; a
// third user planted a link at the file's name there, to the user's own file or to where none
// is yet. Neither is written through: the victim stays as it was, or missing.
void neverWritesThroughALinkPlantedInASharedFolder(const FileBesideWriter &writer)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may make links in other users' names";
    for (const bool victimThere : {true, false}) {
        SCOPED_TRACE(victimThere ? "the link leads to a file" : "the link leads nowhere");
        fs::remove_all("shared");
        fs::remove("victim");
        if (victimThere)
            writeBytes("victim", "the user's own file\n");
        writeBytes("set.dfc", Cards);
        fs::create_directory("shared");
        ASSERT_EQ(::chown("shared", 4242, 4242), 0);
        ASSERT_EQ(::chmod("shared", 01777), 0);
        const std::string file = "shared/" + fs::path(writer.file).filename().string();
        fs::create_symlink("../victim", file);
        ASSERT_EQ(::lchown(file.c_str(), 4343, 4343), 0);

        const bool written = writer.write(file);

        if (victimThere)
            EXPECT_EQ(readBytes("victim"), "the user's own file\n");
        else
            EXPECT_TRUE(hasNoSet("victim")) << "a file was made where the link leads";
        if (!writer.replacesTheName) {
            EXPECT_FALSE(written);
            EXPECT_TRUE(fs::is_symlink(file));
        }
    }
}

// The file's bytes are on the disk before the writer returns; a name it made or renamed, once
// its folder is flushed after that.
void flushesTheFileThenTheFolder(const FileBesideWriter &writer)
{
    prepareFileOf(writer, writer.file);
    const fs::path folder = fs::canonical(
        fs::path(writer.file).parent_path().empty() ? fs::path(".") : fs::path(writer.file).parent_path());
    const std::string file = (folder / fs::path(writer.file).filename()).string();
    startNotingCalls();
    const bool written = writer.write(writer.file);
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_TRUE(written);
    if (writer.replacesTheName) {
        EXPECT_EQ(replacementFlushFault(calls, file), "");
        return;
    }
    const auto flushed = std::ranges::find_if(
        calls, [&file](const SystemCall &call) { return call.what == "fsync" && call.path == file; });
    ASSERT_NE(flushed, calls.end()) << "the file was not flushed";
    if (writer.before) {
        EXPECT_EQ(calls.back().what, "fsync");
        EXPECT_EQ(calls.back().path, file);
        return;
    }
    EXPECT_TRUE(std::any_of(flushed, calls.end(), [&folder](const SystemCall &call) {
        return call.what == "fsync" && call.path == folder;
    })) << "the folder was not flushed after the new file";
}

// A file the writer makes is open to no one the set is closed to: a private set keeps its
// questions private, whatever the creation mask allows.
void aNewFileIsNeverWiderThanTheSet(const FileBesideWriter &writer)
{
    if (writer.before)
        GTEST_SKIP() << "the writer makes no file here";
    for (const mode_t setMode : {0600u, 0640u, 0604u}) {
        SCOPED_TRACE("a set of mode " + std::to_string(setMode));
        fs::remove(writer.file);
        prepareFileOf(writer, writer.file);
        ASSERT_EQ(::chmod("set.dfc", setMode), 0);
        ASSERT_TRUE(writer.write(writer.file));
        // The user's own bits are the user's: only what others may do is narrowed.
        EXPECT_EQ(modeOf(writer.file) & ~setMode & 0077u, 0u) << "mode " << modeOf(writer.file);
    }
}

struct FileBesideCase {
    const char *name;
    void (*check)(const FileBesideWriter &writer);
};

void PrintTo(const FileBesideCase &c, std::ostream *os)
{
    *os << c.name;
}

const std::vector<FileBesideCase> FileBesideCases = {
    {"NeverWritesThroughALinkPlantedInASharedFolder", neverWritesThroughALinkPlantedInASharedFolder},
    {"FlushesTheFileThenTheFolder", flushesTheFileThenTheFolder},
    {"ANewFileIsNeverWiderThanTheSet", aNewFileIsNeverWiderThanTheSet},
};

class FileBesideWritersContract : public ::testing::TestWithParam<std::tuple<FileBesideWriter, FileBesideCase>> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(FileBesideWritersContract, Holds)
{
    const auto &[writer, contractCase] = GetParam();
    contractCase.check(writer);
}

INSTANTIATE_TEST_SUITE_P(Writers, FileBesideWritersContract,
                         ::testing::Combine(::testing::ValuesIn(FileBesideWriters),
                                            ::testing::ValuesIn(FileBesideCases)),
                         [](const auto &testInfo) {
                             return std::string(std::get<0>(testInfo.param).name) + "_"
                                    + std::get<1>(testInfo.param).name;
                         });

// Writers of other files than the set, in the order of their flushes.

// An export over an earlier one is on the disk before it takes the earlier one's name, and the
// folder after.
TEST(FlushOrderOfOtherFiles, AnExportIsFlushedBeforeItTakesItsNameAndTheFolderAfter)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", Cards);
    writeBytes("out.csv", "an earlier export\r\n");
    const std::string exported = fs::canonical("out.csv").string();
    startNotingCalls();
    const exchange::ExportResult result = exchange::exportSet("set.dfc", "out.csv", exchange::ExportFormat::Csv);
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_FALSE(result.error) << exchange::describe(result.error);
    EXPECT_EQ(replacementFlushFault(calls, exported), "");
}

} // namespace
