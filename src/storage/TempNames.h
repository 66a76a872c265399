#pragma once

#include <functional>
#include <string>

namespace storage {

// The random part of a rewrite's temporary file name: six letters or digits, different in
// every call, so that two rewrites in one folder never pick the same name twice running.
std::string randomTempSuffix();

// Gives the suffix for the next temporary name. Empty means random ones.
using TempSuffixSource = std::function<std::string()>;

// For tests only, which must know a name before it is used to plant something there: the
// program itself never sets a source.
void setTempSuffixSource(TempSuffixSource source);

// The suffix for the next temporary name: from the source a test set, else random.
std::string nextTempSuffix();

} // namespace storage
