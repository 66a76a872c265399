#pragma once

#include <string>

namespace storage {

// One field as the reader found it. Texts are bytes in the set file's 8-bit code page.
struct Field {
    std::string text;
    // False for an unquoted field with nothing before its delimiter (a blank line, a line
    // that begins with the comma) and for a field cut off by the end of the file; a quoted
    // empty field has a value, the empty text.
    bool hasValue = true;
};

struct Record {
    Field sideA;
    Field sideB;
};

// What the stop rules look at in a record: whether each side has a value and is empty. A
// record can be skimmed for it without copying its texts.
struct RecordShape {
    bool sideAHasValue = true;
    bool sideAEmpty = false;
    bool sideBEmpty = false;
};

inline RecordShape shapeOf(const Record &record)
{
    return {record.sideA.hasValue, record.sideA.text.empty(), record.sideB.text.empty()};
}

} // namespace storage
