/*
 * Forks, and lets a fault hook in the child raise SIGKILL at the chosen step.
 */
#include "support/KilledAtStep.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

int killedAt(storage::FileStep step, int occurrence, const std::function<void()> &change)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        storage::setFaultHook([&](storage::FileStep begun) {
            if (begun == step && ++seen == occurrence)
                std::raise(SIGKILL);
            return false;
        });
        // Leaving by _exit keeps the child from running the parent's exit handlers.
        change();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}
