#pragma once

#include <QObject>

#include <optional>

class Dialogs;
class QAction;
class QMenu;
class Settings;

// How the learner wants to review, remembered between runs: the desired retention (the share
// of cards to be recalled when they fall due; higher means shorter intervals and more reviews)
// and how many new cards Review Due Cards adds each day. Two items of the Study menu ask for
// them; an answer left empty or cancelled keeps the value, one out of range is refused.
class LearningSettings : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultRetentionPercent = 90;
    static constexpr int minimumRetentionPercent = 70;
    static constexpr int maximumRetentionPercent = 99;
    static constexpr int defaultNewCardsPerDay = 20;
    static constexpr int maximumNewCardsPerDay = 9999;

    // Adds the two items to the menu.
    LearningSettings(QMenu *menu, Dialogs &dialogs, Settings &settings, QObject *parent);

    double desiredRetention() const;
    int retentionPercent() const;
    int newCardsPerDay() const;

signals:
    // The schedule of the set in use is computed again from its log.
    void retentionChanged();

private:
    void askRetention();
    void askNewCardsPerDay();
    // The whole number typed over the value now in use, or nothing after saying why it is
    // refused (or when nothing was typed).
    std::optional<int> askNumber(const QString &prompt, const QString &title, int now, int minimum, int maximum);

    Dialogs &dialogs_;
    Settings &settings_;
};
