#include "window/WindowPlacement.h"

#include "platform/Settings.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace windowPlacement {

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString MaximizedKey = QStringLiteral("window/maximized");

bool topEdgeOnAScreen(const QRect &geometry)
{
    const QPoint topCentre(geometry.center().x(), geometry.top());
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
                       [&topCentre](const QScreen *screen) { return screen->availableGeometry().contains(topCentre); });
}

} // namespace

void restore(QWidget &window, const Settings &settings)
{
    const QVariant stored = settings.value(GeometryKey);
    if (stored.typeId() == QMetaType::QRect) {
        QRect geometry = stored.toRect();
        const QSize least = window.minimumSize();
        if (geometry.isValid() && geometry.width() < 100000 && geometry.height() < 100000
            && topEdgeOnAScreen(geometry)) {
            geometry.setSize(geometry.size().expandedTo(least));
            window.setGeometry(geometry);
        }
    }
    if (settings.value(MaximizedKey).toString() == QLatin1String("true"))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void remember(const QWidget &window, Settings &settings)
{
    // The size it comes back to from maximised is the one worth keeping.
    settings.setValue(GeometryKey, window.isMaximized() ? window.normalGeometry() : window.geometry());
    settings.setValue(MaximizedKey, window.isMaximized() ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace windowPlacement
