#include "exchange/ImportPlan.h"

#include "exchange/ClozeText.h"
#include "exchange/HtmlText.h"
#include "study/QuestionMatch.h"
#include "study/QuestionMatcher.h"

#include <algorithm>
#include <unordered_set>

namespace exchange {

// Two questions are the same by the set's rule exactly when their keys are equal: the key is
// their key in a hash set, so that a hundred thousand rows are not compared with each other one
// by one. In a Windows-1252 set it is the bytes each folded by study::foldCase (sameQuestion),
// in a UTF-8 set the caseless form that study::QuestionMatcher compares.
std::string questionKey(std::string_view stored, bool utf8Set)
{
    if (utf8Set)
        return study::caselessForm(stored);
    std::string key(stored);
    std::ranges::transform(key, key.begin(),
                           [](char c) { return static_cast<char>(study::foldCase(static_cast<unsigned char>(c))); });
    return key;
}

namespace {

// ASCII is the same bytes in either encoding a set may have, so only other text goes to the
// encoder, which for the window is a trip through its own text type for every side.
std::optional<std::string> inSetEncoding(std::string &&stored, const SideEncoder &encode)
{
    if (std::ranges::all_of(stored, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::move(stored);
    return encode(stored);
}

} // namespace

std::string storedSide(std::string_view side)
{
    if (side.find_first_of("\"\r\n") == std::string_view::npos)
        return std::string(side);
    std::string stored;
    stored.reserve(side.size());
    for (std::size_t i = 0; i < side.size(); ++i) {
        const char c = side[i];
        if (c == '"') {
            stored += "''";
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < side.size() && side[i + 1] == '\n')
                ++i;
            stored += "\r\n";
        } else {
            stored += c;
        }
    }
    return stored;
}

namespace {

// A side's text: pictures and sounds taken out and counted, HTML turned into text.
std::string sideText(std::string_view field, bool html, MediaLeftOut &leftOut)
{
    std::string text = withoutPictures(field, leftOut);
    if (html)
        text = htmlToText(text);
    return withoutSounds(text, leftOut);
}

} // namespace

ImportPlan planImport(const std::vector<SourceRow> &rows, const DelimitedFormat &format,
                      const std::vector<std::string> &setQuestions, const SideEncoder &encode, bool utf8Set)
{
    ImportPlan plan;
    std::unordered_set<std::string> taken;
    taken.reserve(setQuestions.size() + rows.size());
    for (const std::string &question : setQuestions)
        taken.insert(questionKey(question, utf8Set));
    plan.records.reserve(rows.size());
    for (const SourceRow &row : rows) {
        plan.widestRow = std::max(plan.widestRow, row.fields.size());
        const auto field = [&](std::size_t index) {
            return index < row.fields.size() ? std::string_view(row.fields[index]) : std::string_view();
        };
        MediaLeftOut leftOut;
        std::string questionText = sideText(field(format.questionColumn), format.html, leftOut);
        std::string answerText = sideText(field(format.answerColumn), format.html, leftOut);
        // A cloze note is one card: the deletions hidden on the question, the whole text as the
        // answer, followed by what the note's other side adds ("Back Extra").
        if (std::optional<ClozeCard> cloze = clozeCard(questionText)) {
            questionText = std::move(cloze->question);
            if (!answerText.empty())
                cloze->answer += "\n" + answerText;
            answerText = std::move(cloze->answer);
        }
        std::string question = storedSide(questionText);
        if (question.empty()) {
            ++plan.counts.emptyQuestions;
            continue;
        }
        std::optional<std::string> sideA = inSetEncoding(std::move(question), encode);
        std::optional<std::string> sideB = inSetEncoding(storedSide(answerText), encode);
        if (!sideA || !sideB) {
            ++plan.counts.unstorable;
            continue;
        }
        if (!taken.insert(questionKey(*sideA, utf8Set)).second) {
            ++plan.counts.duplicates;
            continue;
        }
        storage::Record &record = plan.records.emplace_back();
        record.sideA.text = std::move(*sideA);
        record.sideB.text = std::move(*sideB);
        plan.leftOut += leftOut;
    }
    plan.counts.imported = plan.records.size();
    return plan;
}

std::string describeImport(const ImportCounts &counts, const MediaLeftOut &leftOut)
{
    std::string text = std::to_string(counts.imported) + " cards imported; " + std::to_string(counts.skipped())
                       + " skipped: duplicates " + std::to_string(counts.duplicates) + ", empty questions "
                       + std::to_string(counts.emptyQuestions);
    if (counts.unstorable > 0)
        text += ", characters the set cannot hold " + std::to_string(counts.unstorable);
    if (leftOut.any())
        text += "; " + describeMediaLeftOut(leftOut);
    return text;
}

} // namespace exchange
