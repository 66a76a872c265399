#pragma once

#include <QObject>

class QWidget;

// Right arrow and Page Down on a control that takes no typing are the "next" key of the
// window: the filter turns them into stepPressed(). Controls that take typing (one-line boxes,
// editable text boxes) keep the keys for moving through their text.
class StepKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Watches every control under the container that can take the focus and takes no typing.
    void watchControlsOf(QWidget *container);

    // A one-line box or an editable text box: the keys pressed there are the user's typing.
    static bool takesTyping(const QWidget *control);

signals:
    void stepPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
