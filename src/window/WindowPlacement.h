#pragma once

class QWidget;
class Settings;

// The window's place and size between runs.
namespace windowPlacement {

// Puts the window where it was left, when that place is still on a screen: the top edge, where
// the window is taken hold of, must lie on one. Elsewhere, or on a first start, the window
// keeps the size and place it was given.
void restore(QWidget &window, const Settings &settings);
void remember(const QWidget &window, Settings &settings);

} // namespace windowPlacement
