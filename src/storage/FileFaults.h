#pragma once

#include "storage/FileError.h"

#include <functional>

namespace storage {

// Every file step that can change or must read a set file. Tests make one of them fail
// to show that no failure loses a card or is reported as success.
enum class FileStep {
    OpenForReading,
    OpenForAppend,
    LockSetFile,
    WriteRecord,
    FlushRecord, // the record appended is on the disk, or taken back out
    CreateEmpty,
    CreateTemp,
    WriteTemp,
    CopyPermissions,
    CopyAttributes,
    FlushTemp,
    ReplaceSetFile,
    FlushFolder,
    DeleteFile,
};

// Returns true when the given step is to fail. Empty means no step fails.
using FaultHook = std::function<bool(FileStep)>;

// For tests only: the program itself never installs a hook.
void setFaultHook(FaultHook hook);

// Asked by the file operations before each step.
bool faultInjected(FileStep step);

// What a step made to fail reports: an I/O error the system has no words for.
FileError injectedFault();

} // namespace storage
