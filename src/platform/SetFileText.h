#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one place where set file bytes (Windows-1252, CR LF inside sides) and the window's
// texts (QString, '\n') meet.
QString textFromSetFile(std::string_view bytes);
std::string textForSetFile(const QString &text);
// How many characters textFromSetFile() makes of the bytes, counted without converting them:
// a side may be megabytes long, and its length is asked for at every step.
qsizetype characterCount(std::string_view bytes);
// The bytes that hold the first `characters` characters of the text (all of them when it has
// fewer): a line break is never cut in two.
std::string_view firstCharacters(std::string_view bytes, qsizetype characters);

// The characters of the text that Windows-1252 cannot store, each once, in order.
QString unstorableCharacters(const QString &text);

// File names go to the file system in its own encoding, not the set file code page.
std::string fileNameForDisk(const QString &name);
QString fileNameFromDisk(const std::string &name);
