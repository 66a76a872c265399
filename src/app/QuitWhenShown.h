#pragma once

class QWidget;

// For timing start-up from outside (./bench.sh): with MNEMORIA_QUIT_WHEN_SHOWN set in the
// environment, the program ends as soon as the window has been painted for the first time.
// Without it, nothing changes.
void quitWhenShownIfAsked(QWidget *window);
