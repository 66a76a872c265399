#include "window/frmFlash.h"

#include "window/CardTextBox.h"
#include "window/ControlLook.h"

#include <QAction>

#include <optional>

namespace {

// The colours offered are entries of the classic 16-colour palette, by index.
const QColor PaletteBlack(0, 0, 0);     // 0
const QColor PaletteBlue(0, 0, 128);    // 1
const QColor PaletteGreen(0, 128, 0);   // 2
const QColor PaletteRed(128, 0, 0);     // 4

// One row of a menu family: the item and the value it stands for.
template <class Value>
struct Choice {
    QAction *item;
    Value value;
};

// Puts the family's only check mark on the chosen item, walking the rows in their order, and
// gives the chosen item's value; nothing for an item outside the family.
template <class Value, std::size_t Rows>
std::optional<Value> markChoice(const Choice<Value> (&family)[Rows], const QAction *chosen)
{
    std::optional<Value> value;
    for (const Choice<Value> &row : family) {
        row.item->setChecked(row.item == chosen);
        if (row.item == chosen)
            value = row.value;
    }
    return value;
}

} // namespace

void frmFlash::fontSizeItem_Click(QAction *item)
{
    const Choice<qreal> sizes[] = {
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
    // The marks are set in this order, not the menu's: the strobe's stop reads them in it too.
    const Choice<QColor> colours[] = {
        {mnuGreen, PaletteGreen}, {mnuRed, PaletteRed}, {mnuBlue, PaletteBlue}, {mnuBlack, PaletteBlack},
    };
    const std::optional<QColor> colour = markChoice(colours, item);
    if (!colour)
        return;
    for (CardTextBox *box : cardTextBoxes())
        setForeColor(box, *colour);
}

// The boxes that hold card text, on every screen: the entry boxes of the input and edit
// screens follow the choice too, so a card looks the same while typed and while studied.
QList<CardTextBox *> frmFlash::cardTextBoxes() const
{
    return {txtSideA, txtSideB, txtAddSideA, txtAddSideB};
}
