/*
 * Saves a window's place and maximised state in the settings and brings them back, centring the
 * window on the primary screen when the stored rectangle is missing, invalid or no longer fits on
 * a screen.
 */
#include "window/WindowPlacement.h"

#include "platform/Settings.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace windowPlacement {

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString MaximizedKey = QStringLiteral("window/maximized");

// The whole rectangle must lie in one screen's available area: one that straddles two screens
// fails and is centred.
bool withinAScreen(const QRect &geometry)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
                       [&geometry](const QScreen *screen) { return screen->availableGeometry().contains(geometry); });
}

void centre(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

} // namespace

void restore(QWidget &window, const Settings &settings)
{
    const QVariant stored = settings.value(GeometryKey);
    QRect geometry = stored.typeId() == QMetaType::QRect ? stored.toRect() : QRect();
    // Growing comes before the screen check, so the size tested is the size set: 300x200 with a
    // minimum of 640x480 is tested as 640x480.
    if (geometry.isValid())
        geometry.setSize(geometry.size().expandedTo(window.minimumSize()));
    if (geometry.isValid() && withinAScreen(geometry))
        window.setGeometry(geometry);
    else
        centre(window);
    // Set after the geometry, so leaving the maximised state returns to that rectangle.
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
