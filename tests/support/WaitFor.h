#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

// How long a test waits for something the window does before it gives up. Far beyond what any
// machine, however busy, needs: the limit only turns a fault that would wait for ever into a
// failure that says what never happened, so that the tests after it still run.
inline constexpr std::chrono::milliseconds PatientWait{60'000};

// Runs the event loop until the condition holds. A test waits for what it checks, never for a
// time: the limit is only there for a condition that never comes true, and the failure names
// what was awaited. Use as ASSERT_TRUE(waitFor("the window to become active", ...)).
[[nodiscard]] testing::AssertionResult waitFor(const std::string &what, const std::function<bool()> &condition,
                                               std::chrono::milliseconds limit = PatientWait);
