#pragma once

class QWidget;
class Settings;

// The window's place and size between runs.
namespace windowPlacement {

// Puts the window where it was left, when that place still lies wholly within the free area of
// one screen (a change of scale between runs can make the same numbers far larger than the
// screen). Otherwise, and on a first start, the window keeps the size it was given and is
// centred on the primary screen.
void restore(QWidget &window, const Settings &settings);
void remember(const QWidget &window, Settings &settings);

} // namespace windowPlacement
