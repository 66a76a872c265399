#pragma once

#include <functional>

// Runs the event loop until the condition holds, however long that takes on a busy machine:
// a test waits for what it checks, never for a time, and CTest's time limit ends a test
// that would wait for ever.
void waitFor(const std::function<bool()> &condition);
