#pragma once

#include "storage/FileFaults.h"

#include <functional>

// Runs a change in a child process that is killed as the given file step begins for the n-th
// time, as a crash or a power cut would end it. Gives the child's wait status: signalled when
// the change reached that step, exited when it never did.
int killedAt(storage::FileStep step, int occurrence, const std::function<void()> &change);
