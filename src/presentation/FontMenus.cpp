#include "window/CardTextBox.h"
#include "window/ControlLook.h"
#include "window/frmFlash.h"

#include <QAction>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Puts the family's only check mark on the chosen item, walking the rows in their order, and
// gives the chosen item's value; nothing for an item outside the family.
template <class Value>
std::optional<Value> markChoice(const std::vector<std::pair<QAction *, Value>> &family, const QAction *chosen)
{
    std::optional<Value> value;
    for (const auto &[item, itemValue] : family) {
        item->setChecked(item == chosen);
        if (item == chosen)
            value = itemValue;
    }
    return value;
}

} // namespace

void frmFlash::fontSizeItem_Click(QAction *item)
{
    const std::vector<std::pair<QAction *, qreal>> sizes = {
        {mnuSmallFont, 7}, {mnuMedium, 8}, {mnuLargeFont, 12}, {mnuLargerFont, 14}, {mnuLargestFont, 24},
    };
    const std::optional<qreal> points = markChoice(sizes, item);
    if (!points)
        return;
    // Only the size changes: each box keeps its own face and weight.
    for (CardTextBox *box : cardTextBoxes()) {
        QFont font = box->font();
        font.setPointSizeF(*points);
        box->setFont(font);
    }
}

void frmFlash::fontColorItem_Click(QAction *item)
{
    const std::optional<QColor> colour = markChoice(fontColourItems(), item);
    if (!colour)
        return;
    for (CardTextBox *box : cardTextBoxes())
        setForeColor(box, *colour);
}

// The Font Color family, from the classic 16-colour palette, in the order its marks are set
// and read (not the menu's order): the strobe's stop reads them in it too.
std::vector<std::pair<QAction *, QColor>> frmFlash::fontColourItems() const
{
    return {
        {mnuGreen, QColor(0, 128, 0)}, // palette index 2
        {mnuRed, QColor(128, 0, 0)},   // 4
        {mnuBlue, QColor(0, 0, 128)},  // 1
        {mnuBlack, QColor(0, 0, 0)},   // 0
    };
}

// The boxes that hold card text, on every screen: the entry boxes of the input and edit
// screens follow the choice too, so a card looks the same while typed and while studied.
QList<CardTextBox *> frmFlash::cardTextBoxes() const
{
    return {txtSideA, txtSideB, txtAddSideA, txtAddSideB};
}
