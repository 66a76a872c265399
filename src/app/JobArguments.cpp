/*
 * Checks a job's arguments against the options and flags it allows and keeps what was given for
 * later lookups. The answers of value() and flag() are complete only after parse() has returned
 * true, since it stops at the first mistake with what it had read so far still stored. Nothing is
 * cleared between calls, so an object serves one parse.
 */
#include "JobArguments.h"

#include <algorithm>
#include <utility>

JobArguments::JobArguments(std::string job, std::vector<std::string> allowed, std::vector<std::string> flags)
    : job_(std::move(job))
    , allowed_(std::move(allowed))
    , flags_(std::move(flags))
{
}

bool JobArguments::parse(const std::vector<std::string> &arguments, std::ostream &err)
{
    if (arguments.empty() || arguments.front().starts_with("--")) {
        err << "mnemoria: " << job_ << " needs a file\n";
        return false;
    }
    subject_ = arguments.front();
    // Each step passes an option and its value. A flag takes the index back first: one at 1 sets
    // it to 0, and the step of 2 lands on 2, the next argument.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::string &option = arguments[i];
        if (std::ranges::find(flags_, option) != flags_.end()) {
            if (std::ranges::find(flagsGiven_, option) != flagsGiven_.end()) {
                err << "mnemoria: " << option << " is given twice\n";
                return false;
            }
            flagsGiven_.push_back(option);
            --i; // a flag takes no value
            continue;
        }
        if (std::ranges::find(allowed_, option) == allowed_.end()) {
            err << "mnemoria: " << job_ << " does not take " << option << "\n";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            err << "mnemoria: " << option << " needs a value\n";
            return false;
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeat is
        // noticed. The value is taken as it stands, even one that begins with "--".
        if (!values_.emplace(option, arguments[i + 1]).second) {
            err << "mnemoria: " << option << " is given twice\n";
            return false;
        }
    }
    return true;
}

std::optional<std::string> JobArguments::value(const std::string &option) const
{
    const auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

bool JobArguments::flag(const std::string &option) const
{
    return std::ranges::find(flagsGiven_, option) != flagsGiven_.end();
}
