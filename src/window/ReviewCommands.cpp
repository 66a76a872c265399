/*
 * Stands between the window and a study::ReviewSession: stored questions become keys on the way
 * in, and positions become card numbers or message boxes on the way out. Opening a set replaces
 * the session with one built from the retention and UTC offset of that moment, which also drops
 * any review under way. A review starts from the questions in card order, and takeNext() then
 * draws its cards one at a time. The session pointer is filled from the constructor on, so it can
 * be asked before any set is opened.
 */
#include "window/ReviewCommands.h"

#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "study/ReviewSnapshot.h"
#include "window/LearningSettings.h"
#include "window/ProgressDialog.h"

#include <QDate>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <filesystem>

ReviewCommands::ReviewCommands(Dialogs &dialogs, const LearningSettings &settings, std::function<QDateTime()> now,
                               const QString &cacheFolder, QWidget *window)
    : dialogs_(dialogs)
    , settings_(settings)
    , clock_(std::move(now))
    , window_(window)
    , cacheFolder_(QFile::encodeName(cacheFolder).toStdString())
    , session_(std::make_unique<study::ReviewSession>())
{
    // Calling an empty std::function throws, so the system clock stands in when no clock is given.
    if (!clock_)
        clock_ = [] { return QDateTime::currentDateTime(); };
}

ReviewCommands::~ReviewCommands() = default;

void ReviewCommands::setDeleted(const std::string &setFile, const std::function<bool(const std::string &)> &moveToTrash)
{
    setClosed();
    const std::string log = study::ReviewLog::pathFor(setFile);
    // The calls below that take this error code report a failure in it instead of throwing. It is
    // not looked at: a file that cannot be removed does not stop the deletion of the set.
    std::error_code error;
    // What was cached of the log goes too: it holds the set's questions.
    if (!cacheFolder_.empty())
        std::filesystem::remove(study::ReviewSnapshot::fileFor(cacheFolder_, log), error);
    // symlink_status() looks at the link itself and not at its target, so a link or a folder under
    // the log's name is left where it is. A log that does not exist ends here too.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(log, error)))
        return;
    if (!moveToTrash || !moveToTrash(log))
        std::filesystem::remove(log, error);
}

namespace {

// Normalising works on the text alone: sets/../a.txt and a.txt come out equal, but two names that
// meet only through a link stay different. If no absolute path can be formed, the name comes back
// as it was given.
std::string absolutePath(const std::string &file)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute.lexically_normal().string();
}

} // namespace

void ReviewCommands::openLog(const std::string &setFile)
{
    // Days begin at the learner's midnight, as the clock says now.
    session_ =
        std::make_unique<study::ReviewSession>(settings_.desiredRetention(), clock_().offsetFromUtc(), cacheFolder_);
    // The assignment above has already destroyed the previous session, so when reschedule() reads
    // the same log again, the old session is gone before the new one opens it.
    session_->open(setFile);
    // Set even when the log turns out to be unusable. follow() then sees the set as open and does
    // not repeat the warning, while gradingOn() asks the session as well.
    setOpen_ = true;
    setFile_ = setFile;
    setPath_ = absolutePath(setFile);
}

void ReviewCommands::setOpened(const std::string &setFile)
{
    openLog(setFile);
    if (const std::optional<study::LogProblem> &problem = session_->logProblem())
        tellWhyGradingIsOff(*problem);
}

void ReviewCommands::follow(const std::string &setFile)
{
    // The absolute path decides, not the name: the same bare name in another working folder is a
    // different set and gets its own log.
    if (!setOpen_ || absolutePath(setFile) != setPath_)
        setOpened(setFile);
}

// Said when the set opens, not at the first grade: the user learns before grading that no
// grade would be kept, and why, so the log can be put right.
void ReviewCommands::tellWhyGradingIsOff(const study::LogProblem &problem)
{
    const QString log =
        QFile::decodeName(QByteArray::fromStdString(std::filesystem::path(session_->logPath()).filename().string()));
    QString why;
    switch (problem.kind) {
    case study::LogProblem::Kind::NotOrdinaryFile:
        why = tr("The review log of this set, %1, is a folder or a special file, not an ordinary file.").arg(log);
        break;
    case study::LogProblem::Kind::Link:
        why =
            tr("The review log of this set, %1, is a link, and a review log is never written through a link.").arg(log);
        break;
    case study::LogProblem::Kind::OtherOwner:
        why = tr("The review log of this set, %1, belongs to another user, in a folder others can write to.").arg(log);
        break;
    case study::LogProblem::Kind::NameTooLong:
        why = tr("The name of this set's review log would be too long for the file system.");
        break;
    case study::LogProblem::Kind::Unreadable:
        // Both values go in with a single arg() call, so a log name that happens to contain %2 is
        // not filled in with the detail.
        why = problem.detail.empty() ? tr("The review log of this set, %1, cannot be read.").arg(log)
                                     : tr("The review log of this set, %1, cannot be read: %2.")
                                           .arg(log, QString::fromLocal8Bit(problem.detail.c_str()));
        break;
    }
    dialogs_.messageBox(why + QLatin1Char(' ') + tr("Grading is off: grades would not be kept. Studying goes on."),
                        MessageButtons::Ok, MessageIcon::Warning, tr("Grading Off"));
}

void ReviewCommands::reschedule()
{
    // The same log again: what was said of it at the opening is not said twice.
    if (setOpen_)
        openLog(setFile_);
}

void ReviewCommands::setClosed()
{
    session_->close();
    setOpen_ = false;
}

bool ReviewCommands::gradingOn() const
{
    return setOpen_ && session_->gradingOn();
}

bool ReviewCommands::reviewing() const
{
    return session_->reviewing();
}

std::optional<std::size_t> ReviewCommands::cardsLeft() const
{
    // With three cards in the queue and one on display the result is 4. On the last card the queue
    // is empty and the result is 1, not 0.
    if (!session_->reviewing())
        return std::nullopt;
    // The card on display was taken from the queue when it came up.
    return session_->remaining() + 1;
}

QString ReviewCommands::cardsLeftText(std::size_t cards)
{
    // The count is passed as the plural number, so a translation can choose its word form by it.
    return tr("%n left", "cards of the review still to grade", static_cast<int>(cards));
}

std::int64_t ReviewCommands::now() const
{
    return clock_().toSecsSinceEpoch();
}

// Days are counted from 0 at 1 January 1970, so day 365 is 1 January 1971.
QString ReviewCommands::dayText(std::int64_t day)
{
    return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::LongFormat);
}

std::string ReviewCommands::cardKey(const std::string &storedQuestion, storage::SetEncoding encoding)
{
    // Plain ASCII reads the same in both encodings: no conversion for the usual question.
    if (storage::isUtf8(encoding) || std::all_of(storedQuestion.begin(), storedQuestion.end(), [](char byte) {
            // Where char is signed, a byte such as 0xE9 is negative and would pass as ASCII
            // without the cast.
            return static_cast<unsigned char>(byte) < 0x80;
        }))
        return storedQuestion;
    return windows1252AsUtf8(storedQuestion);
}

void ReviewCommands::grade(const std::string &question, storage::SetEncoding encoding, study::Grade grade)
{
    if (!gradingOn())
        return;
    if (!session_->grade(cardKey(question, encoding), grade, now()))
        dialogs_.messageBox(tr("The review log of this set cannot be written, so grades are not kept. "
                               "Studying goes on without grading."),
                            MessageButtons::Ok, MessageIcon::Warning, tr("Review Log"));
}

std::optional<storage::CardCount> ReviewCommands::takeNext()
{
    const auto index = session_->takeNext();
    if (!index)
        return std::nullopt;
    // The session counts positions from 0 in the list made by questionsOf(), and cards are
    // numbered from 1: position 0 is card 1.
    return static_cast<storage::CardCount>(*index + 1);
}

std::optional<storage::CardCount> ReviewCommands::nextReviewCard()
{
    // Without a review this returns silently, so the closing message below appears only when a
    // running review has no further card.
    if (!session_->reviewing())
        return std::nullopt;
    if (auto next = takeNext())
        return next;
    dialogs_.messageBox(tr("That was the last card of this review. You can go on studying the cards freely."),
                        MessageButtons::Ok, MessageIcon::Information, tr("Review Finished"));
    return std::nullopt;
}

std::vector<std::string> ReviewCommands::questionsOf(const storage::FlashcardSet &set)
{
    // Only the cards the window holds can be shown, so only they are reviewed and counted.
    std::vector<std::string> questions;
    const storage::CardCount shown = std::min(set.TotalCards, storage::FlashcardSet::SlotCount);
    for (storage::CardCount number = 1; number <= shown; ++number) {
        const storage::SharedSide side = set.sharedSideA(number);
        // A card without a Side A still gets an entry, an empty one. Leaving it out would move
        // every later question up one place, and takeNext() would then name the wrong cards.
        questions.push_back(side ? cardKey(*side, set.Encoding) : std::string());
    }
    return questions;
}

std::optional<storage::CardCount> ReviewCommands::reviewDue(const storage::FlashcardSet &set)
{
    // The plan serves only to tell whether there is anything to review and, if not, when the next
    // card falls due. The cards themselves are drawn from the session through takeNext(), the
    // first one right here.
    const study::ReviewPlan plan = session_->startDue(questionsOf(set), now(), settings_.newCardsPerDay());
    if (plan.cards.empty()) {
        const QString when = plan.nextDueDay
                                 ? tr("No card is due now. The next card is due on %1.").arg(dayText(*plan.nextDueDay))
                                 : tr("No card is due now.");
        dialogs_.messageBox(when + QLatin1Char(' ') + tr("You can go on studying the cards freely."),
                            MessageButtons::Ok, MessageIcon::Information, tr("Review Due Cards"));
        return std::nullopt;
    }
    return takeNext();
}

std::optional<storage::CardCount> ReviewCommands::reviewMissed(const storage::FlashcardSet &set)
{
    // This review needs neither the clock nor the daily number of new cards, since it is picked by
    // earlier grades and not by due dates.
    if (session_->startMissed(questionsOf(set)) == 0) {
        dialogs_.messageBox(tr("No card was graded Again in the last session."), MessageButtons::Ok,
                            MessageIcon::Information, tr("Missed Cards"));
        return std::nullopt;
    }
    return takeNext();
}

void ReviewCommands::showProgress(const storage::FlashcardSet &set, const QString &setName)
{
    // The day is worked out once and used for both the figures and the chart dates, so the two
    // agree even if midnight passes in between.
    const std::int64_t today = session_->today(now());
    const study::ProgressFigures figures = study::progressFigures(questionsOf(set), session_->history(), today);
    ProgressDialog dialog(figures, setName, QDate(1970, 1, 1).addDays(today), window_);
    dialog.exec();
}

void ReviewCommands::cardEdited(const std::string &oldQuestion, const std::string &newQuestion,
                                storage::SetEncoding encoding)
{
    session_->stopReviewing();
    session_->recordEdit(cardKey(oldQuestion, encoding), cardKey(newQuestion, encoding), now());
}

void ReviewCommands::cardDeleted(const std::string &question, storage::SetEncoding encoding)
{
    // The queue was built from the questions as they stood when the review started, so the review
    // is stopped before the deletion is recorded.
    session_->stopReviewing();
    session_->recordDelete(cardKey(question, encoding), now());
}
