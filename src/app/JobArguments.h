#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The options of a command line job: "--name value" pairs and flags ("--name" alone) after the
// job's own first value. Unknown options, options without a value and repeated ones are
// refused with a message.
class JobArguments {
public:
    JobArguments(std::string job, std::vector<std::string> allowed, std::vector<std::string> flags = {});

    // False after saying why on err.
    bool parse(const std::vector<std::string> &arguments, std::ostream &err);

    const std::string &subject() const { return subject_; }
    std::optional<std::string> value(const std::string &option) const;
    bool flag(const std::string &option) const;

private:
    std::string job_;
    std::vector<std::string> allowed_;
    std::vector<std::string> flags_;
    std::vector<std::string> flagsGiven_;
    std::string subject_;
    std::map<std::string, std::string> values_;
};
