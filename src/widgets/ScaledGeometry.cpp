/*
 * Records where the container's direct children lie when it is constructed, then places them again
 * in proportion at each resize of the container. Children added or moved later are not taken into
 * account, so the layout must be finished first. Scaling starts from the recorded places, so
 * rounding errors do not add up.
 */
#include "widgets/ScaledGeometry.h"

#include <QEvent>
#include <QFocusFrame>
#include <QWidget>

#include <cmath>

namespace {

// Both edges are scaled, so that controls side by side stay side by side without a gap.
int scaled(int position, qreal factor)
{
    // At factor 1.5 an edge at 33 goes to 50 for both the control ending there and the one
    // starting there.
    return static_cast<int>(std::lround(position * factor));
}

} // namespace

ScaledGeometry::ScaledGeometry(QWidget *container, QSize designedSize)
    : QObject(container)
    , container_(container)
    , designed_(designedSize)
{
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The focus ring places itself around the focused control.
        if (qobject_cast<QFocusFrame *>(child) || child->isWindow())
            continue;
        laidOut_.insert(child, child->geometry());
    }
    container->installEventFilter(this);
}

bool ScaledGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == container_ && event->type() == QEvent::Resize)
        scaleTo(container_->size());
    return QObject::eventFilter(watched, event);
}

void ScaledGeometry::scaleTo(QSize size)
{
    if (designed_.isEmpty())
        return;
    const qreal across = static_cast<qreal>(size.width()) / designed_.width();
    const qreal down = static_cast<qreal>(size.height()) / designed_.height();
    for (auto child = laidOut_.cbegin(); child != laidOut_.cend(); ++child) {
        const QRect &rect = child.value();
        const int left = scaled(rect.left(), across);
        const int top = scaled(rect.top(), down);
        // Left plus width, as QRect::right() is one pixel less and would open a gap.
        const int right = scaled(rect.left() + rect.width(), across);
        const int bottom = scaled(rect.top() + rect.height(), down);
        child.key()->setGeometry(left, top, right - left, bottom - top);
    }
}
