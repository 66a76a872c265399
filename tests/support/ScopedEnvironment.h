#pragma once

#include <optional>
#include <string>

// Sets an environment variable, or takes it away, for one test, and gives back what it was.
class ScopedEnvironment {
public:
    // No value takes the variable away.
    ScopedEnvironment(std::string name, const std::optional<std::string> &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    static void put(const std::string &name, const std::optional<std::string> &value);

    std::string name_;
    std::optional<std::string> previous_;
};
