#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"
#include "window/MainWindow.h"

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

void MainWindow::onFontSizeChosen(QAction *item)
{
    const std::vector<std::pair<QAction *, qreal>> sizes = {
        {smallFontAction, 7},   {mediumFontAction, 8},   {largeFontAction, 12},
        {largerFontAction, 14}, {largestFontAction, 24},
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

void MainWindow::onFontColourChosen(QAction *item)
{
    const std::optional<QColor> colour = markChoice(fontColourItems(), item);
    if (!colour)
        return;
    for (CardTextBox *box : cardTextBoxes())
        setForeColor(box, *colour);
}

// The Font Color family, from the classic 16-colour palette, in the order its marks are set
// and read (not the menu's order): the strobe's stop reads them in it too.
std::vector<std::pair<QAction *, QColor>> MainWindow::fontColourItems() const
{
    return {
        {greenAction, QColor(0, 128, 0)}, // palette index 2
        {redAction, QColor(128, 0, 0)},   // 4
        {blueAction, QColor(0, 0, 128)},  // 1
        {blackAction, QColor(0, 0, 0)},   // 0
    };
}

// The boxes that hold card text, on every screen: the entry boxes of the input and edit
// screens follow the choice too, so a card looks the same while typed and while studied.
QList<CardTextBox *> MainWindow::cardTextBoxes() const
{
    return {questionBox, answerBox, sideAEntry, sideBEntry};
}
