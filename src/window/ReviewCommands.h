#pragma once

#include "storage/FlashcardSet.h"
#include "storage/SetEncoding.h"
#include "study/Fsrs.h"
#include "study/ReviewSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Dialogs;
class LearningSettings;
class QWidget;

// The Study menu and the grades: Review Due Cards, Missed Cards and Progress over the set in
// use, and each grade written to the set's review log. The window shows the cards it names
// by number; the rules are in study::ReviewSession.
class ReviewCommands {
    Q_DECLARE_TR_FUNCTIONS(ReviewCommands)

public:
    // The retention and the new cards a day are read from the learner's settings whenever they
    // count: the retention when a set's log is read, the new cards when a review starts.
    // cacheFolder: where what a log gave is cached between openings (empty: nowhere).
    ReviewCommands(Dialogs &dialogs, const LearningSettings &settings, std::function<QDateTime()> now,
                   const QString &cacheFolder, QWidget *window);
    ~ReviewCommands();

    // A set was opened (its file, a bare name in the working folder) or put away. A log that
    // cannot be used is told of here, once an opening, with its reason; grading is off then.
    void setOpened(const std::string &setFile);
    // The set on display, however it came up (created, added to, read again): its log is
    // opened as by setOpened() unless it is the one in use already.
    void follow(const std::string &setFile);
    void setClosed();
    // The desired retention changed: the schedule of the set in use is computed again from its
    // log (a review under way ends).
    void reschedule();
    bool gradingOn() const;
    bool reviewing() const;
    // The cards of the review session still to be graded, the one on display included;
    // nothing when no review runs.
    std::optional<std::size_t> cardsLeft() const;
    // That count as the window shows it: "12 left".
    static QString cardsLeftText(std::size_t cards);

    // Records the grade of the card with this question (stored in the set's encoding); a log
    // that cannot be written says so once and grading goes off until the set is opened again.
    void grade(const std::string &question, storage::SetEncoding encoding, study::Grade grade);
    // The number of the next card of the review session; nothing when free study goes on
    // (after the last card, which it says).
    std::optional<storage::CardCount> nextReviewCard();

    // The first card to show, or nothing after saying why there is none.
    std::optional<storage::CardCount> reviewDue(const storage::FlashcardSet &set);
    std::optional<storage::CardCount> reviewMissed(const storage::FlashcardSet &set);
    void showProgress(const storage::FlashcardSet &set, const QString &setName);

    // A card's history follows its question when it is edited and ends when it is deleted;
    // either ends a review session, whose cards are counted by number.
    void cardEdited(const std::string &oldQuestion, const std::string &newQuestion, storage::SetEncoding encoding);
    void cardDeleted(const std::string &question, storage::SetEncoding encoding);

    // How the log knows a card: its question as UTF-8 text, line breaks as stored. A set
    // converted from Windows-1252 to UTF-8 keeps the same texts, so its cards keep their
    // histories, and the log reads as text whatever the set's encoding.
    static std::string cardKey(const std::string &storedQuestion, storage::SetEncoding encoding);

    // The set file was deleted: its review log goes with it, to the trash where one is given
    // and takes it, or for good.
    void setDeleted(const std::string &setFile, const std::function<bool(const std::string &)> &moveToTrash);

private:
    void openLog(const std::string &setFile);
    void tellWhyGradingIsOff(const study::LogProblem &problem);
    std::int64_t now() const;
    static QString dayText(std::int64_t day);
    std::optional<storage::CardCount> takeNext();
    static std::vector<std::string> questionsOf(const storage::FlashcardSet &set);

    Dialogs &dialogs_;
    const LearningSettings &settings_;
    std::function<QDateTime()> clock_;
    QWidget *window_;
    std::string cacheFolder_;
    std::unique_ptr<study::ReviewSession> session_;
    bool setOpen_ = false;
    std::string setFile_;
    std::string setPath_; // setFile_ made absolute when opened: the working folder may change
};
