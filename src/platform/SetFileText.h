#pragma once

#include "storage/SetEncoding.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The one place where set file bytes (in the set's encoding, CR LF inside sides) and the
// window's texts (QString, '\n') meet. Sets that hold no other are Windows-1252.
QString textFromSetFile(std::string_view bytes, storage::SetEncoding encoding = storage::SetEncoding::Windows1252);
std::string textForSetFile(const QString &text, storage::SetEncoding encoding = storage::SetEncoding::Windows1252);

// The text in its stored form (CR LF line breaks, in the set's encoding), or nothing when the
// encoding cannot store some of its characters.
std::optional<std::string> storableForSetFile(const QString &text,
                                              storage::SetEncoding encoding = storage::SetEncoding::Windows1252);

// The characters of the text that a set of this encoding cannot store, each once, in order:
// UTF-8 stores every one.
QString unstorableCharacters(const QString &text, storage::SetEncoding encoding = storage::SetEncoding::Windows1252);

// A side stored in Windows-1252 as the same text in UTF-8, byte for byte otherwise: line
// breaks stay as stored. What converting a set does to each side.
std::string windows1252AsUtf8(std::string_view bytes);

// The length of the text the bytes hold, as textFromSetFile() would make it (a line break is
// one character, whether stored as CR LF or not): what a card box counts and the user sees,
// without converting a side of megabytes. The line breaks (CR LF pairs) of the bytes may be
// given when they were counted already, as the reading of a set counts a long side's: a side
// of one byte a character then needs no look at its bytes.
qsizetype textLengthOf(std::string_view bytes, storage::SetEncoding encoding,
                       std::optional<std::size_t> countedLineBreaks = std::nullopt);
// Where the first `units` of that text end in its bytes: never inside a character or a line
// break.
std::size_t bytesOfFirstUnits(std::string_view bytes, qsizetype units, storage::SetEncoding encoding);

// File names go to the file system in its own encoding, not the set file's.
std::string fileNameForDisk(const QString &name);
QString fileNameFromDisk(const std::string &name);
