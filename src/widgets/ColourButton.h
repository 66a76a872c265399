#pragma once

#include <QPushButton>

// A push button that shows its back colour as a flat face, the way the study buttons signal
// the next step (green) and the step that is not next (red), with a caption that wraps onto
// several lines when it is wider than the button.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
