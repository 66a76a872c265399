#include "presentation/CardTextLook.h"

#include "platform/Settings.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString SizeKey = QStringLiteral("text/size");
const QString ColourKey = QStringLiteral("text/colour");

// The sizes of the Font Size menu, in its order, with the names the settings remember them by.
struct SizeChoice {
    qreal points;
    const char *remembered;
};
constexpr std::array<SizeChoice, 5> SizeChoices{{
    {7, "small"},
    {8, "medium"},
    {12, "large"},
    {14, "larger"},
    {24, "largest"},
}};

QAction *addItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    return item;
}

} // namespace

CardTextLook::CardTextLook(QMenuBar *menuBar, QList<CardTextBox *> boxes, Settings &settings, QObject *parent)
    : QObject(parent)
    , boxes_(std::move(boxes))
    , settings_(settings)
{
    createMenus(menuBar);
    for (const SizeItem &size : sizes_)
        connect(size.item, &QAction::triggered, this, [this, item = size.item] { chooseSize(item); });
    for (const ColourItem &colour : colours_)
        connect(colour.item, &QAction::triggered, this, [this, item = colour.item] { chooseColour(item); });
    restore();
}

void CardTextLook::createMenus(QMenuBar *menuBar)
{
    sizeMenu_ = menuBar->addMenu(tr("F&ont Size"));
    sizeMenu_->setObjectName(QStringLiteral("mnuFontSize"));
    QAction *small = addItem(sizeMenu_, "mnuSmallFont", tr("&Small Font"));
    QAction *medium = addItem(sizeMenu_, "mnuMedium", tr("&Medium Font"));
    QAction *large = addItem(sizeMenu_, "mnuLargeFont", tr("&Large Font"));
    QAction *larger = addItem(sizeMenu_, "mnuLargerFont", tr("L&arger Font"));
    QAction *largest = addItem(sizeMenu_, "mnuLargestFont", tr("La&rgest Font"));
    const std::array<QAction *, SizeChoices.size()> sizeItems{small, medium, large, larger, largest};
    for (std::size_t i = 0; i < SizeChoices.size(); ++i)
        sizes_.push_back({sizeItems[i], SizeChoices[i].points, SizeChoices[i].remembered});

    colourMenu_ = menuBar->addMenu(tr("Fo&nt Color"));
    colourMenu_->setObjectName(QStringLiteral("mnuFontcolor"));
    QAction *blue = addItem(colourMenu_, "mnuBlue", tr("&Blue"));
    QAction *red = addItem(colourMenu_, "mnuRed", tr("&Red"));
    QAction *green = addItem(colourMenu_, "mnuGreen", tr("&Green"));
    QAction *black = addItem(colourMenu_, "mnuBlack", tr("B&lack"));
    colourMenu_->addSeparator()->setObjectName(QStringLiteral("mnuSep5"));
    // From the classic 16-colour palette.
    colours_ = {
        {green, QColor(0, 128, 0), "green"}, // palette index 2
        {red, QColor(128, 0, 0), "red"},     // 4
        {blue, QColor(0, 0, 128), "blue"},   // 1
        {black, QColor(0, 0, 0), "black"},   // 0
    };
}

std::optional<qreal> CardTextLook::rememberedPoints(const Settings &settings)
{
    const QString size = settings.value(SizeKey).toString();
    for (const SizeChoice &choice : SizeChoices)
        if (size == QLatin1String(choice.remembered))
            return choice.points;
    return std::nullopt;
}

// A remembered name this version does not know is passed over, as on a first start.
void CardTextLook::restore()
{
    const QString size = settings_.value(SizeKey).toString();
    bool sizeRestored = false;
    for (const SizeItem &item : sizes_) {
        if (size == QLatin1String(item.remembered)) {
            chooseSize(item.item);
            sizeRestored = true;
        }
    }
    if (!sizeRestored)
        markNearestSize();
    const QString colour = settings_.value(ColourKey).toString();
    for (const ColourItem &item : colours_)
        if (colour == QLatin1String(item.remembered))
            chooseColour(item.item);
}

// Before any choice the menu still shows which size the card text has: the item nearest to the
// size the boxes were made at. Only the mark is set; the text keeps its size, and nothing is
// remembered until the user chooses.
void CardTextLook::markNearestSize()
{
    if (boxes_.isEmpty() || sizes_.empty())
        return;
    const qreal points = boxes_.constFirst()->font().pointSizeF();
    const auto nearest = std::ranges::min_element(sizes_, [points](const SizeItem &a, const SizeItem &b) {
        return std::abs(a.points - points) < std::abs(b.points - points);
    });
    for (const SizeItem &item : sizes_)
        item.item->setChecked(&item == &*nearest);
}

void CardTextLook::chooseSize(const QAction *chosen)
{
    // The family's only check mark goes on the chosen item.
    for (const SizeItem &size : sizes_) {
        size.item->setChecked(size.item == chosen);
        if (size.item != chosen)
            continue;
        // Only the size changes: each box keeps its own face and weight.
        for (CardTextBox *box : boxes_) {
            QFont font = box->font();
            font.setPointSizeF(size.points);
            box->setFont(font);
        }
        settings_.setValue(SizeKey, QLatin1String(size.remembered));
    }
}

void CardTextLook::chooseColour(const QAction *chosen)
{
    for (const ColourItem &colour : colours_) {
        colour.item->setChecked(colour.item == chosen);
        if (colour.item != chosen)
            continue;
        for (CardTextBox *box : boxes_)
            setForeColor(box, colour.colour);
        settings_.setValue(ColourKey, QLatin1String(colour.remembered));
    }
}

std::optional<QColor> CardTextLook::markedColour() const
{
    std::optional<QColor> marked;
    for (const ColourItem &colour : colours_)
        if (colour.item->isChecked())
            marked = colour.colour;
    return marked;
}
