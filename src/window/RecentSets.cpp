#include "window/RecentSets.h"

#include "platform/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace {

const QString PathsKey = QStringLiteral("recentSets/paths");
const QString CardsKey = QStringLiteral("recentSets/cards");

// An ampersand in a file name is shown, not taken as an access key.
QString menuText(int position, const QString &path)
{
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(position).arg(name);
}

} // namespace

RecentSets::RecentSets(QMenu *fileMenu, QAction *before, Settings &settings, QObject *parent)
    : QObject(parent)
    , settings_(settings)
{
    menu_ = new QMenu(tr("&Recent Sets"), fileMenu);
    menu_->setObjectName(QStringLiteral("mnuRecentSets"));
    fileMenu->insertMenu(before, menu_)->setObjectName(QStringLiteral("mnuRecentSets"));
    menu_->setToolTipsVisible(true);
    // The items stay: only their texts change, so an item is never deleted while its own
    // signal runs.
    for (int position = 1; position <= MaxSets; ++position) {
        QAction *item = menu_->addAction(QString());
        item->setObjectName(QStringLiteral("mnuRecentSet%1").arg(position));
        item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + position)));
        connect(item, &QAction::triggered, this, [this, position] {
            if (position > entries_.size())
                return;
            const Entry entry = entries_[position - 1];
            emit chosen(entry.path, entry.card);
        });
    }
    // Whether a set is still there is asked when the menu is about to show, not at every step.
    connect(fileMenu, &QMenu::aboutToShow, this, &RecentSets::rebuildMenu);
    load();
    rebuildMenu();
}

// Entries this version cannot use (no absolute path, a card that is no number) are passed over
// or opened at card 1: a damaged list never stops the start.
void RecentSets::load()
{
    const QStringList paths = settings_.value(PathsKey).toStringList();
    const QStringList cards = settings_.value(CardsKey).toStringList();
    for (qsizetype i = 0; i < paths.size() && entries_.size() < MaxSets; ++i) {
        const QString &path = paths[i];
        if (path.isEmpty() || !QDir::isAbsolutePath(path))
            continue;
        bool numeric = false;
        const qint64 card = i < cards.size() ? cards[i].toLongLong(&numeric) : 1;
        const bool known =
            std::any_of(entries_.cbegin(), entries_.cend(), [&path](const Entry &entry) { return entry.path == path; });
        if (!known)
            entries_.append({path, numeric && card >= 1 ? card : 1});
    }
}

void RecentSets::save()
{
    QStringList paths;
    QStringList cards;
    for (const Entry &entry : entries_) {
        paths.append(entry.path);
        cards.append(QString::number(entry.card));
    }
    settings_.setValue(PathsKey, paths);
    settings_.setValue(CardsKey, cards);
}

void RecentSets::rebuildMenu()
{
    const QList<QAction *> items = menu_->actions();
    for (qsizetype position = 0; position < items.size(); ++position) {
        QAction *item = items[position];
        const bool used = position < entries_.size();
        item->setVisible(used);
        if (!used)
            continue;
        const QString &path = entries_[position].path;
        item->setText(menuText(static_cast<int>(position) + 1, path));
        item->setToolTip(path);
        item->setStatusTip(path);
        // Only an ordinary file can be a set; anything else is greyed until it is one again.
        item->setEnabled(QFileInfo(path).isFile());
    }
    menu_->setEnabled(!entries_.isEmpty());
}

void RecentSets::opened(const QString &absolutePath, qint64 card)
{
    forget(absolutePath);
    entries_.prepend({absolutePath, card >= 1 ? card : 1});
    while (entries_.size() > MaxSets)
        entries_.removeLast();
    save();
    rebuildMenu();
}

void RecentSets::leftAt(const QString &absolutePath, qint64 card)
{
    if (card < 1)
        return;
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [&absolutePath](const Entry &each) { return each.path == absolutePath; });
    if (entry == entries_.end() || entry->card == card)
        return;
    entry->card = card;
    save();
    rebuildMenu();
}

void RecentSets::forget(const QString &absolutePath)
{
    const qsizetype before = entries_.size();
    entries_.removeIf([&absolutePath](const Entry &entry) { return entry.path == absolutePath; });
    if (entries_.size() == before)
        return;
    save();
    rebuildMenu();
}
