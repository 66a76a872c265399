#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class Settings;

// File > Recent Sets: the last sets opened, newest first, each with the card that was on
// display when it was left, kept in the settings. A set that is no longer an ordinary file
// where it was (deleted, renamed, replaced by a folder or a FIFO) is shown greyed, since a
// drive that was taken away may come back; one that fails to open is dropped.
class RecentSets : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxSets = 8;

    // Adds the submenu to the file menu, before the given item.
    RecentSets(QMenu *fileMenu, QAction *before, Settings &settings, QObject *parent);

    struct Entry {
        QString path; // absolute
        qint64 card = 1;
    };
    const QList<Entry> &entries() const { return entries_; }
    QMenu *menu() const { return menu_; }

    // A set was opened: it goes to the top with the card it opened at.
    void opened(const QString &absolutePath, qint64 card);
    // A set is left with this card on display (0: none, the card it had is kept).
    void leftAt(const QString &absolutePath, qint64 card);
    // A set that is gone for good, or could not be opened, leaves the list.
    void forget(const QString &absolutePath);

signals:
    // The user chose a set of the list; it opens at the card.
    void chosen(const QString &absolutePath, qint64 card);

private:
    void load();
    void save();
    void rebuildMenu();

    Settings &settings_;
    QMenu *menu_ = nullptr;
    QList<Entry> entries_;
};
