/*
 * Holds one hook for the whole process and lets it decide which file steps fail.
 */
#include "storage/FileFaults.h"

#include <utility>

namespace storage {

namespace {
FaultHook &currentHook()
{
    static FaultHook hook;
    return hook;
}
} // namespace

void setFaultHook(FaultHook hook)
{
    currentHook() = std::move(hook);
}

bool faultInjected(FileStep step)
{
    const FaultHook &hook = currentHook();
    // An empty hook is tested first, since calling it would throw.
    return hook && hook(step);
}

FileError injectedFault()
{
    return FileError{Failure::Io, {}};
}

} // namespace storage
