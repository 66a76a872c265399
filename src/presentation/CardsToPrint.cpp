#include "presentation/CardsToPrint.h"

#include "platform/SetFileText.h"
#include "storage/SetEncoding.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"

std::optional<QList<PrintedCard>> readCardsToPrint(const std::filesystem::path &setFile)
{
    QList<PrintedCard> cards;
    // The sides are shown in the set's own encoding, found as opening the set finds it.
    const storage::SetEncoding encoding = storage::detectEncoding(setFile);
    const storage::ReadOutcome outcome = storage::readRecords(setFile, [&](const storage::Record &record) {
        if (storage::stopsAt(storage::StopRule::EmptySideA, record))
            return false;
        cards.append({textFromSetFile(record.sideA.text, encoding), textFromSetFile(record.sideB.text, encoding)});
        return true;
    });
    if (outcome == storage::ReadOutcome::Unreadable)
        return std::nullopt;
    return cards;
}
