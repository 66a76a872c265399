// Two copies of the program adding the same question at the same moment, as two processes:
// the first has looked for the question and is about to write when the second starts. Only
// one of them may be told the card was added.
#include "storage/FileFaults.h"
#include "study/RandomSource.h"
#include "study/StudySession.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class NoDraws : public study::RandomSource {
public:
    double next() override { return 0.0; }
};

// One byte from one process to another, to say that it has come to a step.
class Signal {
public:
    Signal() { valid_ = ::pipe(ends_) == 0; }
    ~Signal()
    {
        for (const int end : ends_)
            if (end >= 0)
                ::close(end);
    }
    Signal(const Signal &) = delete;
    Signal &operator=(const Signal &) = delete;

    bool valid() const { return valid_; }
    void give() const { [[maybe_unused]] const ssize_t put = ::write(ends_[1], "!", 1); }
    bool await() const
    {
        char byte = 0;
        return ::read(ends_[0], &byte, 1) == 1;
    }

private:
    int ends_[2] = {-1, -1};
    bool valid_ = false;
};

// Adds the card in a process of its own; exits 0 when told it was added, 1 when it was not.
pid_t startAdding(const std::string &question, const std::string &answer, const storage::FaultHook &hook)
{
    const pid_t child = ::fork();
    if (child == 0) {
        NoDraws draws;
        study::StudySession session(draws);
        if (session.open("set.dfc") != study::OpenOutcome::Opened)
            ::_exit(2);
        storage::setFaultHook(hook);
        ::_exit(session.addCard(question, answer).outcome == study::CardOutcome::Added ? 0 : 1);
    }
    return child;
}

int exitCodeOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ConcurrentAdd, OnlyOneOfTwoCopiesAddingTheSameQuestionIsToldItWasAdded)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", records({{"A1", "B1"}}));
    Signal firstAboutToWrite;
    Signal releaseFirst;
    Signal secondStarted;
    ASSERT_TRUE(firstAboutToWrite.valid() && releaseFirst.valid() && secondStarted.valid());

    // The first copy has looked for the question, found none, and waits just before writing.
    const pid_t first = startAdding("Capital of France?", "Paris", [&](storage::FileStep step) {
        if (step == storage::FileStep::WriteRecord) {
            firstAboutToWrite.give();
            releaseFirst.await();
        }
        return false;
    });
    ASSERT_TRUE(firstAboutToWrite.await());
    // The second copy goes on until it takes the set's lock; the first then writes.
    bool told = false;
    const pid_t second = startAdding("capital of france?", "Lyon", [&](storage::FileStep step) {
        if (step == storage::FileStep::LockSetFile && !told) {
            told = true;
            secondStarted.give();
        }
        return false;
    });
    ASSERT_TRUE(secondStarted.await());
    releaseFirst.give();

    EXPECT_EQ(exitCodeOf(first), 0) << "the first copy was not told its card was added";
    EXPECT_EQ(exitCodeOf(second), 1) << "the second copy was told its card was added too";
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"Capital of France?", "Paris"}}));
}

} // namespace
