#pragma once

#include "presentation/FoldSheet.h"

#include <QList>

#include <filesystem>
#include <optional>

// The cards of a set file as opening the set shows them, in the file's order: every record up
// to the first with an empty question, beyond the 1000 the window holds too. Nothing when the
// file could not be read to its end.
std::optional<QList<PrintedCard>> readCardsToPrint(const std::filesystem::path &setFile);
