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
    if (!clock_)
        clock_ = [] { return QDateTime::currentDateTime(); };
}

ReviewCommands::~ReviewCommands() = default;

void ReviewCommands::setDeleted(const std::string &setFile, const std::function<bool(const std::string &)> &moveToTrash)
{
    setClosed();
    const std::string log = study::ReviewLog::pathFor(setFile);
    std::error_code error;
    // What was cached of the log goes too: it holds the set's questions.
    if (!cacheFolder_.empty())
        std::filesystem::remove(study::ReviewSnapshot::fileFor(cacheFolder_, log), error);
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(log, error)))
        return;
    if (!moveToTrash || !moveToTrash(log))
        std::filesystem::remove(log, error);
}

void ReviewCommands::setOpened(const std::string &setFile)
{
    // Days begin at the learner's midnight, as the clock says now.
    session_ =
        std::make_unique<study::ReviewSession>(settings_.desiredRetention(), clock_().offsetFromUtc(), cacheFolder_);
    session_->open(setFile);
    setOpen_ = true;
    setFile_ = setFile;
}

void ReviewCommands::reschedule()
{
    if (setOpen_)
        setOpened(setFile_);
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

std::int64_t ReviewCommands::now() const
{
    return clock_().toSecsSinceEpoch();
}

QString ReviewCommands::dayText(std::int64_t day)
{
    return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::LongFormat);
}

std::string ReviewCommands::cardKey(const std::string &storedQuestion, storage::SetEncoding encoding)
{
    // Plain ASCII reads the same in both encodings: no conversion for the usual question.
    if (storage::isUtf8(encoding) || std::all_of(storedQuestion.begin(), storedQuestion.end(), [](char byte) {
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
    return static_cast<storage::CardCount>(*index + 1);
}

std::optional<storage::CardCount> ReviewCommands::nextReviewCard()
{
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
        questions.push_back(side ? cardKey(*side, set.Encoding) : std::string());
    }
    return questions;
}

std::optional<storage::CardCount> ReviewCommands::reviewDue(const storage::FlashcardSet &set)
{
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
    if (session_->startMissed(questionsOf(set)) == 0) {
        dialogs_.messageBox(tr("No card was graded Again in the last session."), MessageButtons::Ok,
                            MessageIcon::Information, tr("Missed Cards"));
        return std::nullopt;
    }
    return takeNext();
}

void ReviewCommands::showProgress(const storage::FlashcardSet &set, const QString &setName)
{
    const study::ProgressFigures figures =
        study::progressFigures(questionsOf(set), session_->history(), session_->today(now()));
    ProgressDialog dialog(figures, setName, window_);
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
    session_->stopReviewing();
    session_->recordDelete(cardKey(question, encoding), now());
}
