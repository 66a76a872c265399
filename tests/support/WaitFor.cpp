#include "support/WaitFor.h"

#include <QDeadlineTimer>
#include <QTest>

// Polls the condition about once a millisecond while events are processed. The condition is tried
// before the deadline, so one that already holds succeeds under any limit.
testing::AssertionResult waitFor(const std::string &what, const std::function<bool()> &condition,
                                 std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return testing::AssertionFailure()
                   << "waited " << limit.count() << " ms for " << what << ", which never happened";
        QTest::qWait(1);
    }
    return testing::AssertionSuccess();
}
