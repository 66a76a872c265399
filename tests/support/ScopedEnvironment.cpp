/*
 * Notes the variable's value before replacing it and puts it back on destruction; one that was
 * unset is unset again, not left empty.
 */
#include "support/ScopedEnvironment.h"

#include <cstdlib>
#include <utility>

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string> &value)
    : name_(std::move(name))
{
    // Copied, since changing the environment may invalidate the pointer.
    if (const char *previous = std::getenv(name_.c_str()))
        previous_ = previous;
    put(name_, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    put(name_, previous_);
}

void ScopedEnvironment::put(const std::string &name, const std::optional<std::string> &value)
{
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}
