#pragma once

#include <QFocusFrame>

// A ring around the control that has the keyboard focus, drawn just outside it, so that the
// focus shows on every control: also on those that paint their whole face (the coloured
// buttons) and those without a frame (the card boxes). A dark line and a light one, so the
// ring shows on any background. Screen readers do not see it.
class FocusFrame : public QFocusFrame {
    Q_OBJECT
public:
    // Follows the focus among the controls under the area.
    explicit FocusFrame(QWidget *area);

    // While paused no ring is shown (the window is being printed).
    void setPaused(bool paused);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);

    QWidget *area_;
    bool paused_ = false;
};
