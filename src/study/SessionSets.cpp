#include "storage/SetFile.h"
#include "study/StudySession.h"

// Creating and deleting whole sets.

namespace study {

namespace {

// Set files are kept by bare name in the working folder: a name that would reach into another
// folder, or name a folder itself, cannot be one.
bool leavesWorkingFolder(const std::string &name)
{
    return name.find_first_of("/\\") != std::string::npos || name == "." || name == "..";
}

} // namespace

CreateResult StudySession::createSet(const std::string &name)
{
    if (name.empty() || leavesWorkingFolder(name))
        return {CreateOutcome::NameRefused, std::nullopt};
    // The name is used as typed; ".dfc" is added even when it is already there.
    const std::string fileName = fileNameFor(name);
    // A name that cannot even be looked up is asked about as if it were taken.
    const storage::Presence presence = storage::lookUp(fileName);
    if (presence == storage::Presence::Present || presence == storage::Presence::Unknown)
        return {CreateOutcome::Exists, std::nullopt};
    // Cards typed into a set that has no file would have nowhere to go. A name taken by a
    // folder or a special file, or one too long for a file, is refused here with its reason.
    const storage::FileOutcome created = storage::createEmpty(fileName);
    if (!created.done() && !storage::madeButNotFlushed(created.error))
        return {CreateOutcome::CreateFailed, created.error};
    return {CreateOutcome::Created, created.error};
}

void StudySession::startInput(const std::string &fileName)
{
    set_.SetFileName = fileName;
    set_.Encoding = storage::detectEncoding(fileName);
    // Changes from here on are the input screen's own, or another program's.
    writtenStamp_ = storage::stampOf(fileName);
    clearDisplay();
}

DeleteSetOutcome StudySession::deleteSet(const std::function<bool(const std::string &)> &moveToTrash)
{
    const std::string &file = set_.SetFileName;
    // A set deleted by mistake can still be taken back out of the desktop's trash. A file that
    // is already gone leaves nothing to keep open.
    const storage::Presence presence = storage::lookUp(file);
    // A folder or a special file that took the set's name is not the set: it stays.
    if (presence == storage::Presence::NotOrdinaryFile)
        return DeleteSetOutcome::Failed;
    if (presence != storage::Presence::Absent) {
        if (moveToTrash) {
            // A file the trash did not take stays as it is: whether to delete it for good is
            // the user's decision.
            if (!moveToTrash(file) || storage::exists(file))
                return DeleteSetOutcome::NotTrashed;
        } else if (storage::deleteFile(file) == storage::DeleteOutcome::Failed) {
            return DeleteSetOutcome::Failed;
        }
    }
    set_.CardNumber = 0;
    set_.clearSlots();
    set_.SetFileName.clear();
    clearDisplay();
    phase_ = Phase::None;
    return DeleteSetOutcome::Deleted;
}

} // namespace study
