#include "QuitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Ends the program once the window it watches is painted for the first time. Any of its
// widgets may be the first to paint (the window itself may be covered by its children); the
// quit is queued, so the whole frame is painted and handed to the screen before the event
// loop ends.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget *window)
        : QObject(window)
        , window_(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
};

} // namespace

void quitWhenShownIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsEmpty("MNEMORIA_QUIT_WHEN_SHOWN"))
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher(window));
}
