#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The one place where set file bytes (Windows-1252, CR LF inside sides) and the window's
// texts (QString, '\n') meet.
QString textFromSetFile(std::string_view bytes);
std::string textForSetFile(const QString &text);

// The text in its stored form (CR LF line breaks, Windows-1252), or nothing when the code page
// cannot store some of its characters.
std::optional<std::string> storableForSetFile(const QString &text);

// The characters of the text that Windows-1252 cannot store, each once, in order.
QString unstorableCharacters(const QString &text);

// File names go to the file system in its own encoding, not the set file code page.
std::string fileNameForDisk(const QString &name);
QString fileNameFromDisk(const std::string &name);
