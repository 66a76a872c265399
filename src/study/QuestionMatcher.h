#pragma once

#include "storage/SetEncoding.h"

#include <string>
#include <string_view>

namespace study {

// The form in which two questions of a UTF-8 set are compared: canonically composed (NFC), every
// character folded by Unicode's simple case folding, composed again. "Ёж" and "ёж" have one
// form, and so have a precomposed "é" and an "e" followed by the combining acute accent. Simple
// folding maps one character to one, so "ß" stays itself, as it does in Windows-1252 sets.
std::string caselessForm(std::string_view utf8);

// Tells whether a stored question is the same as a given one, by the rule of the set's
// encoding: Windows-1252 sets fold the letters of their code page (sameQuestion), UTF-8 sets
// compare caseless forms. The given question's form is made once for a whole scan of the set.
class QuestionMatcher {
public:
    QuestionMatcher(std::string_view question, storage::SetEncoding encoding);

    bool matches(std::string_view stored) const;

private:
    std::string question_;
    bool unicode_;
};

} // namespace study
