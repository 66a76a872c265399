/*
 * Lets the learner change two numbers from menu items and reads them back for the rest of the
 * program. Both questions go through askNumber(), which checks the typed text against a range and
 * hands back a number or nothing; the caller then stores it as text. The readers fetch from the
 * settings at each call, so a new value is in force as soon as it is stored.
 */
#include "window/LearningSettings.h"

#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QAction>
#include <QMenu>

namespace {

const QString RetentionKey = QStringLiteral("learning/desiredRetentionPercent");
const QString NewCardsKey = QStringLiteral("learning/newCardsPerDay");

} // namespace

LearningSettings::LearningSettings(QMenu *menu, Dialogs &dialogs, Settings &settings, QObject *parent)
    : QObject(parent)
    , dialogs_(dialogs)
    , settings_(settings)
{
    QAction *retentionItem = menu->addAction(tr("Desired Re&tention..."));
    retentionItem->setObjectName(QStringLiteral("mnuRetention"));
    QAction *newCardsItem = menu->addAction(tr("&New Cards per Day..."));
    newCardsItem->setObjectName(QStringLiteral("mnuNewCardsPerDay"));
    connect(retentionItem, &QAction::triggered, this, &LearningSettings::askRetention);
    connect(newCardsItem, &QAction::triggered, this, &LearningSettings::askNewCardsPerDay);
}

int LearningSettings::retentionPercent() const
{
    return settings_.wholeNumber(RetentionKey, minimumRetentionPercent, maximumRetentionPercent,
                                 defaultRetentionPercent);
}

double LearningSettings::desiredRetention() const
{
    // 90 gives 0.9; dividing by 100 instead of 100.0 would cut every allowed percentage down to 0.
    return retentionPercent() / 100.0;
}

int LearningSettings::newCardsPerDay() const
{
    return settings_.wholeNumber(NewCardsKey, 0, maximumNewCardsPerDay, defaultNewCardsPerDay);
}

std::optional<int> LearningSettings::askNumber(const QString &prompt, const QString &title, int now, int minimum,
                                               int maximum)
{
    const QString answer = dialogs_.inputBox(prompt, title, QString::number(now)).trimmed();
    if (answer.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const int value = answer.toInt(&isNumber);
    // toInt() yields 0 for text that is no number, and 0 is a valid count of new cards, so
    // isNumber has to be tested as well as the range.
    if (!isNumber || value < minimum || value > maximum) {
        dialogs_.messageBox(tr("Please enter a whole number from %1 to %2.").arg(minimum).arg(maximum),
                            MessageButtons::Ok, MessageIcon::Warning, title);
        return std::nullopt;
    }
    return value;
}

void LearningSettings::askRetention()
{
    const std::optional<int> percent =
        askNumber(tr("The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher "
                     "share brings cards back sooner and means more reviews. Now: %3.")
                      .arg(minimumRetentionPercent)
                      .arg(maximumRetentionPercent)
                      .arg(retentionPercent()),
                  tr("Desired Retention"), retentionPercent(), minimumRetentionPercent, maximumRetentionPercent);
    // Stopping on an unchanged answer spares the recalculation that retentionChanged() sets off.
    if (!percent || *percent == retentionPercent())
        return;
    // Stored before the signal, so that a slot calling desiredRetention() gets the new share.
    settings_.setValue(RetentionKey, QString::number(*percent));
    emit retentionChanged();
}

void LearningSettings::askNewCardsPerDay()
{
    const std::optional<int> count =
        askNumber(tr("How many new cards Review Due Cards brings each day (0 to %1). Now: %2.")
                      .arg(maximumNewCardsPerDay)
                      .arg(newCardsPerDay()),
                  tr("New Cards per Day"), newCardsPerDay(), 0, maximumNewCardsPerDay);
    // Tests for an answer, not for its value: a count of 0 is stored too.
    if (count)
        settings_.setValue(NewCardsKey, QString::number(*count));
}
