#pragma once

#include "storage/AppendRecords.h"
#include "storage/Record.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace exchange {

// What merging a sync tool's conflict copy into its set would do. The copy's cards are
// compared with the set's by the set's rule for questions (upper and lower case as the set's
// encoding has them) and by the answer's stored bytes.
struct MergePlan {
    // Cards only in the copy, in the set's encoding (UTF-8 when the set is to be converted).
    std::vector<storage::Record> added;
    // Cards whose question the set held before any copy was merged, with another answer.
    std::vector<storage::Record> conflicting;
    // Cards the set holds already, question and answer.
    std::size_t alreadyThere = 0;
    // The set is Windows-1252 and the copy holds characters it cannot store: the merge
    // converts the set to UTF-8 in the same rewrite, so that no card of the copy is lost.
    bool convertSet = false;
    // The records above are UTF-8 (the set was, or is to be converted), else Windows-1252.
    bool utf8 = false;
};

struct MergeReading {
    enum class Refusal {
        None,
        Unreadable, // the copy or the set could not be read
        NotASet,    // the copy holds bytes no set file has (a binary file)
    };
    std::optional<MergePlan> plan;
    Refusal refusal = Refusal::None;
};

// The questions of a set, each as the set's rule for questions sees it (its keys), and the
// encoding that rule belongs to, which a merge may change.
struct SetQuestions {
    std::unordered_set<std::string> keys;
    bool utf8 = false;

    // Whether the set held this question, stored in UTF-8 or in Windows-1252 (`utf8`).
    bool has(const std::string &question, bool questionInUtf8) const;
};
// Nothing when the set cannot be read.
std::optional<SetQuestions> questionsOf(const std::filesystem::path &set);

// Reads the set and the copy (each with the set reader, each decoded by its own encoding)
// and compares them. A card conflicts only with a question of `askedBefore`, the set's
// questions before any copy was merged: a question that a copy brings with two answers, or
// that two copies bring with different answers, is new to the user, so both cards are added.
MergeReading planMerge(const std::filesystem::path &set, const std::filesystem::path &copy,
                       const SetQuestions &askedBefore);

enum class ConflictChoice {
    KeepBoth, // a conflicting card of the copy becomes a card of its own
    KeepSets, // the set's answer stays, the copy's is dropped
};

// Adds the plan's cards to the set in one safe rewrite (converting it first where the plan
// says so, or where the set under the lock cannot hold them): the set is the old one or has
// every card, nothing between. The cards are compared again with the set as it is under its
// lock, so that a card another writer added since the plan (another merge of the same copy)
// is not added twice.
storage::AppendRecordsOutcome mergeInto(const std::filesystem::path &set, const MergePlan &plan, ConflictChoice choice);

} // namespace exchange
