#include "window/MainWindow.h"

#include "platform/DesktopTrash.h"
#include "platform/QtDialogs.h"
#include "platform/QtPrinter.h"
#include "platform/QtTimerFactory.h"
#include "platform/SetFileText.h"
#include "study/SeededRandomSource.h"
#include "window/PrintCommands.h"
#include "window/ReviewCommands.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <utility>

struct RealServices {
    QtDialogs dialogs;
    QtTimerFactory timers;
    QtPrinter printer;
};

namespace {

Services realServicesFor(RealServices &real)
{
    Services services;
    services.dialogs = &real.dialogs;
    services.timers = &real.timers;
    services.printer = &real.printer;
    services.random = &study::SeededRandomSource::processWide();
    services.applicationFolder = QCoreApplication::applicationDirPath();
    services.moveToTrash = &desktopTrash::moveToTrash;
    return services;
}

} // namespace

MainWindow::MainWindow()
    : realServices_(std::make_unique<RealServices>())
    , services_(realServicesFor(*realServices_))
    , session_(*services_.random)
{
    realServices_->dialogs.setParent(this);
    createWindow();
    showScreenState();
}

MainWindow::MainWindow(Services services)
    : services_(std::move(services))
    , session_(*services_.random)
{
    createWindow();
    showScreenState();
}

MainWindow::~MainWindow() = default;

QString MainWindow::editOldSideA() const
{
    return textFromSetFile(session_.editedCard().sideA(), session_.encoding());
}

QString MainWindow::editOldSideB() const
{
    return textFromSetFile(session_.editedCard().sideB(), session_.encoding());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every change is already in its set file: nothing to ask, nothing to save.
    strobe_->stop();
    event->accept();
}
