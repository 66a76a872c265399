#include "presentation/CardsToPrint.h"

#include "platform/SetFileText.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"

std::optional<QList<PrintedCard>> readCardsToPrint(const std::filesystem::path &setFile)
{
    QList<PrintedCard> cards;
    const storage::ReadOutcome outcome = storage::readRecords(setFile, [&](const storage::Record &record) {
        if (storage::stopsAt(storage::StopRule::EmptySideA, record))
            return false;
        cards.append({textFromSetFile(record.sideA.text), textFromSetFile(record.sideB.text)});
        return true;
    });
    if (outcome == storage::ReadOutcome::Unreadable)
        return std::nullopt;
    return cards;
}
