#include "window/ShuffleChoice.h"

#include "platform/Settings.h"

#include <QAction>
#include <QMenu>

namespace {

const QString ShuffledKey = QStringLiteral("study/shuffled");
const QString RepeatableKey = QStringLiteral("study/repeatableShuffle");

// Only a remembered "true" turns a choice on: anything else is a first start's "off".
bool remembered(const Settings &settings, const QString &key)
{
    return settings.value(key).toString() == QLatin1String("true");
}

QString stored(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ShuffleChoice::ShuffleChoice(QMenu *menu, Settings &settings, QObject *parent)
    : QObject(parent)
    , settings_(settings)
{
    menu->addSeparator()->setObjectName(QStringLiteral("mnuSepShuffle"));
    repeatableItem_ = menu->addAction(tr("&Repeatable Shuffle Order"));
    repeatableItem_->setObjectName(QStringLiteral("mnuRepeatableShuffle"));
    repeatableItem_->setCheckable(true);
    repeatableItem_->setChecked(remembered(settings_, RepeatableKey));
    // The order of this run is already drawn: the choice counts from the next start.
    connect(repeatableItem_, &QAction::toggled, this,
            [this](bool on) { settings_.setValue(RepeatableKey, stored(on)); });
}

bool ShuffleChoice::repeatable() const
{
    return repeatableItem_->isChecked();
}

bool ShuffleChoice::shuffledWanted() const
{
    return remembered(settings_, ShuffledKey);
}

void ShuffleChoice::setShuffledWanted(bool shuffled)
{
    settings_.setValue(ShuffledKey, stored(shuffled));
}
