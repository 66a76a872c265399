#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// The study keys of the window on the controls that take no typing: Right arrow, Page Down,
// Space and Return take the next step (stepPressed()), Left arrow and Page Up go back to the
// card shown before (backPressed()). Controls that take typing (one-line boxes, editable text
// boxes) keep every key for their text, and the controls named by keepOwnPressKeys() keep
// Space and Return for themselves. While the filter is not active (no study screen), every
// key goes where it was meant to.
class StepKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Watches every control under the container that can take the focus and takes no typing.
    void watchControlsOf(QWidget *container);
    // Space and Return press or tick this control, as everywhere else on the desktop.
    void keepOwnPressKeys(QWidget *control);
    void setActive(bool active) { active_ = active; }

    // A one-line box or an editable text box: the keys pressed there are the user's typing.
    static bool takesTyping(const QWidget *control);

signals:
    void stepPressed();
    void backPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<const QObject *> ownPressKeys_;
    bool active_ = true;
};
