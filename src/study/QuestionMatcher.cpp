/*
 * Compares a sought question with stored ones regardless of letter case. For a UTF-8 set the
 * constructor folds the sought question once, and matches() folds each stored one the same way and
 * compares bytes. For other sets the question is kept raw and sameQuestion folds both sides as it
 * compares.
 */
#include "study/QuestionMatcher.h"

#include "study/QuestionMatch.h"

#include <algorithm>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace study {

namespace {

bool isAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

// ASCII text is composed already, and only A-Z fold.
std::string foldedAscii(std::string_view text)
{
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; });
    return folded;
}

} // namespace

std::string caselessForm(std::string_view utf8)
{
    // The shortcut must agree with the full path below, which also folds to lower case: the Kelvin
    // sign (U+212A) ends there as "k", equal to a "K" folded here.
    if (isAscii(utf8))
        return foldedAscii(utf8);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *composition = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(utf8);
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    const icu::UnicodeString composed = composition->normalize(text, status);
    icu::UnicodeString folded;
    for (std::int32_t at = 0; at < composed.length();) {
        const UChar32 character = composed.char32At(at);
        folded.append(u_foldCase(character, U_FOLD_CASE_DEFAULT));
        // Advances by the character read, not the folded one: two units for a surrogate pair.
        at += U16_LENGTH(character);
    }
    const icu::UnicodeString form = composition->normalize(folded, status);
    // ICU calls do nothing once status holds a failure, so this check covers both normalizations.
    if (U_FAILURE(status))
        return std::string(utf8);
    std::string bytes;
    form.toUTF8String(bytes);
    return bytes;
}

QuestionMatcher::QuestionMatcher(std::string_view question, storage::SetEncoding encoding)
    : unicode_(storage::isUtf8(encoding))
{
    question_ = unicode_ ? caselessForm(question) : std::string(question);
}

bool QuestionMatcher::matches(std::string_view stored) const
{
    if (!unicode_)
        return sameQuestion(stored, question_);
    return caselessForm(stored) == question_;
}

} // namespace study
