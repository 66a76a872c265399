#include "exchange/ConflictMerge.h"

#include "exchange/ImportPlan.h"
#include "exchange/TextEncoding.h"
#include "storage/ReadingCheck.h"
#include "storage/SetEncoding.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace exchange {

namespace {

// Enough of the start to tell a text from a binary file without reading a large copy twice.
constexpr std::size_t LookedAtForBinary = std::size_t{64} * 1024;

bool startLooksBinary(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::string start(LookedAtForBinary, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return looksBinary(start);
}

struct Card {
    std::string question;
    std::string answer;
};

// The cards of a set file as opening it shows them, as stored; nothing when it cannot be read.
// A blank line (an empty question) ends them, as it ends the set: the reader pairs the fields
// after it anew, an answer with the next question, which are no cards of anyone's.
std::optional<std::vector<Card>> readCards(const fs::path &file)
{
    std::vector<Card> cards;
    if (storage::refusalBeforeReading(file))
        return std::nullopt;
    const storage::ReadOutcome outcome = storage::readRecords(file, [&](const storage::Record &record) {
        if (storage::stopsAt(storage::StopRule::EmptySideA, record))
            return false;
        cards.push_back({record.sideA.text, record.sideB.text});
        return true;
    });
    if (outcome == storage::ReadOutcome::Unreadable)
        return std::nullopt;
    return cards;
}

// The copy's cards in the set's encoding: Windows-1252 bytes, or UTF-8 (`toUtf8`); nothing
// when a side has a character Windows-1252 cannot store.
std::optional<std::vector<Card>> recoded(const std::vector<Card> &cards, bool fromUtf8, bool toUtf8)
{
    if (fromUtf8 == toUtf8)
        return cards;
    std::vector<Card> result;
    result.reserve(cards.size());
    for (const Card &card : cards) {
        if (toUtf8) {
            result.push_back({windows1252ToUtf8(card.question), windows1252ToUtf8(card.answer)});
            continue;
        }
        std::optional<std::string> question = utf8ToWindows1252(card.question);
        std::optional<std::string> answer = utf8ToWindows1252(card.answer);
        if (!question || !answer)
            return std::nullopt;
        result.push_back({std::move(*question), std::move(*answer)});
    }
    return result;
}

MergePlan compare(const std::vector<Card> &setCards, const std::vector<Card> &copyCards, bool utf8,
                  const SetQuestions &askedBefore)
{
    // Each question's answers, by the set's rule for questions.
    std::unordered_map<std::string, std::unordered_set<std::string>> answers;
    answers.reserve(setCards.size() + copyCards.size());
    for (const Card &card : setCards)
        answers[questionKey(card.question, utf8)].insert(card.answer);
    MergePlan plan;
    for (const Card &card : copyCards) {
        if (!answers[questionKey(card.question, utf8)].insert(card.answer).second) {
            ++plan.alreadyThere;
            continue;
        }
        const bool conflicts = askedBefore.has(card.question, utf8);
        storage::Record &record = (conflicts ? plan.conflicting : plan.added).emplace_back();
        record.sideA.text = card.question;
        record.sideB.text = card.answer;
    }
    return plan;
}

} // namespace

bool SetQuestions::has(const std::string &question, bool questionInUtf8) const
{
    // Looked up by the rule of the set as it was: a question the encoding it had cannot store
    // was never one of its questions.
    std::optional<std::string> asStored = question;
    if (questionInUtf8 != utf8)
        asStored = utf8 ? windows1252ToUtf8(question) : utf8ToWindows1252(question);
    return asStored && keys.contains(questionKey(*asStored, utf8));
}

std::optional<SetQuestions> questionsOf(const fs::path &set)
{
    const std::optional<std::vector<Card>> cards = readCards(set);
    if (!cards)
        return std::nullopt;
    SetQuestions questions;
    questions.utf8 = setEncodingOfFile(set) == SetEncoding::Utf8;
    for (const Card &card : *cards)
        questions.keys.insert(questionKey(card.question, questions.utf8));
    return questions;
}

MergeReading planMerge(const fs::path &set, const fs::path &copy, const SetQuestions &askedBefore)
{
    MergeReading reading;
    if (startLooksBinary(copy)) {
        reading.refusal = MergeReading::Refusal::NotASet;
        return reading;
    }
    const std::optional<std::vector<Card>> copyCards = readCards(copy);
    const std::optional<std::vector<Card>> setCards = readCards(set);
    if (!copyCards || !setCards) {
        reading.refusal = MergeReading::Refusal::Unreadable;
        return reading;
    }
    const bool copyUtf8 = storage::isUtf8(storage::detectEncoding(copy));
    const bool setUtf8 = setEncodingOfFile(set) == SetEncoding::Utf8;
    if (std::optional<std::vector<Card>> inSetEncoding = recoded(*copyCards, copyUtf8, setUtf8)) {
        reading.plan = compare(*setCards, *inSetEncoding, setUtf8, askedBefore);
        reading.plan->utf8 = setUtf8;
        return reading;
    }
    // The set cannot hold the copy's cards as it is: compared as the converted set.
    const std::optional<std::vector<Card>> setInUtf8 = recoded(*setCards, false, true);
    reading.plan = compare(*setInUtf8, *copyCards, true, askedBefore);
    reading.plan->convertSet = true;
    reading.plan->utf8 = true;
    return reading;
}

storage::AppendRecordsOutcome mergeInto(const fs::path &set, const MergePlan &plan, ConflictChoice choice)
{
    std::vector<storage::Record> planned = plan.added;
    if (choice == ConflictChoice::KeepBoth)
        planned.insert(planned.end(), plan.conflicting.begin(), plan.conflicting.end());
    const auto toUtf8 = [](std::string_view side) { return windows1252ToUtf8(side); };
    // The plan's cards that the set, as it is under the lock, does not hold yet.
    const storage::ChooseRecords choose = [&](const storage::SetUnderLock &locked) {
        storage::ChosenRecords chosen;
        const bool setUtf8 = !locked.noEncodingYet && storage::isUtf8(locked.encoding);
        // A Windows-1252 set takes UTF-8 cards by its conversion in the same rewrite; an empty
        // set takes the encoding of its first cards.
        const bool inUtf8 = setUtf8 || plan.utf8;
        chosen.convertToUtf8 = !locked.noEncodingYet && !setUtf8 && plan.utf8;
        chosen.withByteOrderMark = locked.noEncodingYet && plan.utf8;
        const bool recodeSet = chosen.convertToUtf8;
        const bool recodeCards = inUtf8 && !plan.utf8;
        std::unordered_map<std::string, std::unordered_set<std::string>> answers;
        answers.reserve(locked.questions.size() + planned.size());
        for (std::size_t i = 0; i < locked.questions.size(); ++i) {
            // Opening the set ends at a blank line: what follows is no card of the set's.
            if (locked.questions[i].empty())
                break;
            const std::string question = recodeSet ? toUtf8(locked.questions[i]) : locked.questions[i];
            answers[questionKey(question, inUtf8)].insert(recodeSet ? toUtf8(locked.answers[i]) : locked.answers[i]);
        }
        for (const storage::Record &card : planned) {
            storage::Record record = card;
            if (recodeCards) {
                record.sideA.text = toUtf8(card.sideA.text);
                record.sideB.text = toUtf8(card.sideB.text);
            }
            if (answers[questionKey(record.sideA.text, inUtf8)].insert(record.sideB.text).second)
                chosen.records.push_back(std::move(record));
        }
        return chosen;
    };
    return storage::appendChosenRecords(set, choose, toUtf8);
}

} // namespace exchange
