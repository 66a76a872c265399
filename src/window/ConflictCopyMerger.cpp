/*
 * Finds the conflict copies of a set, asks once about all of them and merges the accepted ones one
 * after another. offerMerge() works in two passes. The first only plans, sorting the copies into
 * those that can be merged and those left alone, and adds up the numbers for the questions. The
 * second plans each copy afresh, writes it into the set and hands the copy to the trash once the
 * write is confirmed. Its result tells whether the set file was rewritten, even if a later copy
 * failed.
 */
#include "window/ConflictCopyMerger.h"

#include "exchange/ConflictMerge.h"
#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "storage/ConflictCopies.h"
#include "window/FailureReason.h"

#include <QStringList>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

// A copy that got a plan in the first pass, with the bare file name used for it in the messages.
struct Offered {
    storage::ConflictCopy copy;
    QString name;
    std::optional<exchange::MergePlan> plan;
};

QString nameOf(const std::filesystem::path &file)
{
    return fileNameFromDisk(file.filename().string());
}

} // namespace

ConflictCopyMerger::ConflictCopyMerger(Dialogs &dialogs, std::function<bool(const QString &)> moveToTrash,
                                       QObject *parent)
    : QObject(parent)
    , dialogs_(dialogs)
    , moveToTrash_(std::move(moveToTrash))
{
}

bool ConflictCopyMerger::offerMerge(const std::string &set)
{
    const std::filesystem::path setFile(set);
    const std::vector<storage::ConflictCopy> copies = storage::findConflictCopies(setFile);
    // The usual case when a set is opened: without copies no box appears and the set is not read
    // here.
    if (copies.empty())
        return false;
    const QString setName = nameOf(setFile);
    // The questions the user already answered in the set. A set that cannot be read leaves
    // none, and every plan below refuses it anyway.
    const exchange::SetQuestions askedBefore = exchange::questionsOf(setFile).value_or(exchange::SetQuestions{});

    std::vector<Offered> offered;
    QStringList lines;
    QStringList leftAlone;
    std::size_t conflicting = 0;
    bool convertSet = false;
    for (const storage::ConflictCopy &copy : copies) {
        const QString name = nameOf(copy.path);
        if (copy.tooLarge) {
            // The limit is in bytes and is shown in whole megabytes: 5242880 would read as 5.
            leftAlone << tr("%1 is larger than %2 MB, too large for a copy of a set; it is not read.")
                             .arg(name, QString::number(storage::LargestConflictCopy / (std::uintmax_t{1024} * 1024)));
            continue;
        }
        // Planning here serves the counts in the question; nothing is written until the user has
        // agreed.
        const exchange::MergeReading reading = exchange::planMerge(setFile, copy.path, askedBefore);
        // Tested before the missing plan in general, so that a foreign file gets its own reason
        // and not "cannot be read".
        if (reading.refusal == exchange::MergeReading::Refusal::NotASet) {
            leftAlone << tr("%1 is not a set file.").arg(name);
            continue;
        }
        if (!reading.plan) {
            leftAlone << tr("%1 cannot be read.").arg(name);
            continue;
        }
        const exchange::MergePlan &plan = *reading.plan;
        // The name and the number are filled in by one arg() call, so a file name that itself
        // contains "%2" is not taken for a placeholder.
        lines << tr("%1: %n new flashcards, %2 with another answer than the set's", nullptr,
                    static_cast<int>(plan.added.size()))
                     .arg(name, QString::number(plan.conflicting.size()));
        // A sum over the copies: 2 in one and 3 in another ask about 5, even if both hold the same
        // card.
        conflicting += plan.conflicting.size();
        // One copy that needs UTF-8 is enough to announce the conversion.
        convertSet = convertSet || plan.convertSet;
        offered.push_back({copy, name, reading.plan});
    }

    const QString title = tr("Conflict copies found");
    const QString leftAloneText = leftAlone.isEmpty() ? QString()
                                                      : QStringLiteral("\n\n") + tr("Left as they are:")
                                                            + QLatin1Char('\n') + leftAlone.join(QLatin1Char('\n'));
    // Each copy has landed either in offered or in leftAlone, so the text of reasons is not empty
    // here.
    if (offered.empty()) {
        dialogs_.messageBox(tr("A sync tool left conflict copies of the set file %1 beside it, but none of them can be "
                               "merged.")
                                    .arg(setName)
                                + leftAloneText,
                            MessageButtons::Ok, MessageIcon::Warning, title);
        return false;
    }
    QString question = tr("A sync tool left conflict copies of the set file %1 beside it:").arg(setName)
                       + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + leftAloneText + QStringLiteral("\n\n");
    if (convertSet)
        question += tr("Some of their flashcards hold characters the set cannot store, so the set will be converted "
                       "to UTF-8.")
                    + QLatin1Char(' ');
    question += tr("Do you want to merge them into the set? Each merged copy then goes to the trash.");
    if (dialogs_.messageBox(question, MessageButtons::YesNo, MessageIcon::Question, title) != MessageAnswer::Yes)
        return false;

    // Stays in force when no answers differ, in which case the second question is not asked, and
    // when the user declines to keep both. One choice holds for all copies.
    exchange::ConflictChoice choice = exchange::ConflictChoice::KeepSets;
    if (conflicting > 0
        && dialogs_.messageBox(tr("%n flashcards of the copies have the question of a flashcard of the set but "
                                  "another answer. Do you want to keep both answers, as two flashcards? No keeps "
                                  "only the set's answer.",
                                  nullptr, static_cast<int>(conflicting)),
                               MessageButtons::YesNo, MessageIcon::Question, title)
               == MessageAnswer::Yes)
        choice = exchange::ConflictChoice::KeepBoth;

    bool changed = false;
    QStringList notTrashed;
    for (const Offered &copy : offered) {
        // Planned again against the set as the copies before made it, so that a card two
        // copies both hold is added once.
        const exchange::MergeReading reading = exchange::planMerge(setFile, copy.copy.path, askedBefore);
        // A copy that can no longer be planned is skipped and the next one is tried, and its file
        // stays where it is.
        if (!reading.plan) {
            dialogs_.messageBox(tr("%1 could not be read again, so it was not merged.").arg(copy.name),
                                MessageButtons::Ok, MessageIcon::Error, title);
            continue;
        }
        const storage::AppendRecordsOutcome written = exchange::mergeInto(setFile, *reading.plan, choice);
        // A failed write ends the loop, unlike an unreadable copy, because the remaining copies
        // would go into the same set file. Copies merged earlier stay merged, and changed still
        // reports them.
        if (!written.written()) {
            dialogs_.messageBox(withReason(tr("%1 was not merged.").arg(copy.name), written.error, setName),
                                MessageButtons::Ok, MessageIcon::Error, title);
            break;
        }
        // Set before the check for a confirmed write: the set file has new contents either way,
        // and the caller has to read it again.
        changed = true;
        // Merged, but not known to be on the disk: the copy stays beside the set, where its cards
        // outlive a power cut that takes the merge back.
        if (written.error) {
            dialogs_.messageBox(
                withReason(tr("The flashcards of %1 were merged, and the copy stays beside the set.").arg(copy.name),
                           written.error, setName),
                MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
            continue;
        }
        // The empty function is tested first, since calling an empty std::function throws. A
        // missing trash and a refused move are reported alike.
        if (!moveToTrash_ || !moveToTrash_(fileNameFromDisk(copy.copy.path.string())))
            notTrashed << copy.name;
    }
    // Gathered into one box after the loop, which is also reached when a failed write ended it
    // early.
    if (!notTrashed.isEmpty())
        dialogs_.messageBox(tr("The flashcards were merged, but these copies could not be moved to the trash and are "
                               "still beside the set:")
                                + QLatin1Char('\n') + notTrashed.join(QLatin1Char('\n')),
                            MessageButtons::Ok, MessageIcon::Warning, title);
    return changed;
}
