#pragma once

#include <QObject>

class QAction;
class QMenu;
class Settings;

// What the user chose about shuffling, remembered between runs: whether sets open shuffled (the
// last click on the Shuffle box), and whether the shuffled order is the same at every start
// (the menu item Repeatable Shuffle Order), for replaying a session. By default each start
// shuffles anew.
class ShuffleChoice : public QObject {
    Q_OBJECT
public:
    // Adds the Repeatable Shuffle Order item to the menu.
    ShuffleChoice(QMenu *menu, Settings &settings, QObject *parent);

    bool repeatable() const;
    bool shuffledWanted() const;
    void setShuffledWanted(bool shuffled);

private:
    Settings &settings_;
    QAction *repeatableItem_ = nullptr;
};
