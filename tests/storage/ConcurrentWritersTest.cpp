// Two copies of the program changing sets at the same moment, as two processes. Whatever
// order they run in, no card of either set is lost, and each reports the truth: a change it
// reports as done is in the file, a change it reports as refused is not.
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace storage;

namespace {

// What a writer process reports through its exit status.
enum Report { Done = 0, Refused = 1, Wrong = 2 };

class StartingGun {
public:
    StartingGun() { valid_ = ::pipe(ends_) == 0; }
    ~StartingGun()
    {
        closeEnd(0);
        closeEnd(1);
    }
    StartingGun(const StartingGun &) = delete;
    StartingGun &operator=(const StartingGun &) = delete;

    bool valid() const { return valid_; }
    // In a writer: blocks until fire().
    void waitForIt()
    {
        closeEnd(1);
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(ends_[0], &byte, 1);
    }
    // Releases every writer at once: their reads end when the last write end closes.
    void fire() { closeEnd(1); }

private:
    void closeEnd(int end)
    {
        if (ends_[end] >= 0)
            ::close(ends_[end]);
        ends_[end] = -1;
    }

    int ends_[2] = {-1, -1};
    bool valid_ = false;
};

// Starts a writer process that waits for the gun, runs the change and exits with its report.
pid_t startWriter(StartingGun &gun, const std::function<Report()> &change)
{
    const pid_t child = ::fork();
    if (child == 0) {
        gun.waitForIt();
        ::_exit(change());
    }
    return child;
}

Report reportOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? static_cast<Report>(WEXITSTATUS(status)) : Wrong;
}

Report reportRemoval(const RemoveOutcome &outcome)
{
    if (outcome.removed == 1 && !outcome.error)
        return Done;
    return outcome.error && outcome.error->reason == Failure::Locked ? Refused : Wrong;
}

Report reportAppend(const AppendOutcome &outcome)
{
    if (outcome.written() && !outcome.hiddenBehindBlankLine)
        return Done;
    return outcome.error && outcome.error->reason == Failure::Locked ? Refused : Wrong;
}

// Enough cards that one rewrite takes long enough for the other to meet it.
constexpr int Cards = 3000;

std::string cardsWithout(int count, std::initializer_list<int> dropped)
{
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        if (std::find(dropped.begin(), dropped.end(), i) != dropped.end())
            continue;
        const std::string n = std::to_string(i);
        bytes += records({{"A" + n, "B" + n}});
    }
    return bytes;
}

RecordKey question(int card)
{
    return {"A" + std::to_string(card), std::nullopt};
}

constexpr int Rounds = 8;

TEST(ConcurrentWriters, TwoRewritesOfOneSetBothLandOrTheRefusedOneIsNotInTheFile)
{
    ScopedWorkingDirectory folder;
    for (int round = 0; round < Rounds; ++round) {
        writeBytes("set.dfc", numberedRecords(Cards));
        StartingGun gun;
        ASSERT_TRUE(gun.valid());
        const pid_t first = startWriter(gun, [] { return reportRemoval(removeRecords("set.dfc", question(10))); });
        const pid_t second = startWriter(gun, [] { return reportRemoval(removeRecords("set.dfc", question(2000))); });
        gun.fire();
        const Report firstReport = reportOf(first);
        const Report secondReport = reportOf(second);
        ASSERT_NE(firstReport, Wrong);
        ASSERT_NE(secondReport, Wrong);

        std::string expected;
        if (firstReport == Done && secondReport == Done)
            expected = cardsWithout(Cards, {10, 2000});
        else if (firstReport == Done)
            expected = cardsWithout(Cards, {10});
        else if (secondReport == Done)
            expected = cardsWithout(Cards, {2000});
        else
            expected = numberedRecords(Cards);
        ASSERT_EQ(readBytes("set.dfc"), expected) << "round " << round;
        ASSERT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
    }
}

// The lost update of old: a card appended while another copy rewrote the set went into the
// file that the rewrite then replaced.
TEST(ConcurrentWriters, ACardAddedDuringARewriteOfTheSameSetIsKept)
{
    ScopedWorkingDirectory folder;
    for (int round = 0; round < Rounds; ++round) {
        writeBytes("set.dfc", numberedRecords(Cards));
        StartingGun gun;
        ASSERT_TRUE(gun.valid());
        const pid_t remover = startWriter(gun, [] { return reportRemoval(removeRecords("set.dfc", question(10))); });
        const pid_t adder = startWriter(gun, [] { return reportAppend(appendRecord("set.dfc", "new", "card")); });
        gun.fire();
        const Report removal = reportOf(remover);
        const Report append = reportOf(adder);
        ASSERT_NE(removal, Wrong);
        ASSERT_NE(append, Wrong);

        std::string expected = removal == Done ? cardsWithout(Cards, {10}) : numberedRecords(Cards);
        if (append == Done)
            expected += records({{"new", "card"}});
        // In either order the new card ends up last.
        ASSERT_EQ(readBytes("set.dfc"), expected) << "round " << round;
    }
}

TEST(ConcurrentWriters, RewritesOfTwoSetsInOneFolderKeepToTheirOwnSet)
{
    ScopedWorkingDirectory folder;
    for (int round = 0; round < Rounds; ++round) {
        writeBytes("verbs.dfc", numberedRecords(Cards));
        writeBytes("nouns.dfc", records({{"N1", "M1"}, {"N2", "M2"}, {"N3", "M3"}}));
        StartingGun gun;
        ASSERT_TRUE(gun.valid());
        const pid_t verbs = startWriter(gun, [] { return reportRemoval(removeRecords("verbs.dfc", question(10))); });
        const pid_t nouns = startWriter(gun, [] {
            return reportRemoval(removeRecords("nouns.dfc", RecordKey{std::string("N2"), std::nullopt}));
        });
        gun.fire();
        ASSERT_EQ(reportOf(verbs), Done);
        ASSERT_EQ(reportOf(nouns), Done);
        ASSERT_EQ(readBytes("verbs.dfc"), cardsWithout(Cards, {10})) << "round " << round;
        ASSERT_EQ(readBytes("nouns.dfc"), records({{"N1", "M1"}, {"N3", "M3"}})) << "round " << round;
        ASSERT_EQ(namesIn("."), (std::vector<std::string>{"nouns.dfc", "verbs.dfc"}));
    }
}

} // namespace
