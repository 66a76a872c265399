#include "window/MainWindow.h"

#include "platform/DesktopTrash.h"
#include "platform/FileSettings.h"
#include "platform/QtDialogs.h"
#include "platform/QtFileWatch.h"
#include "platform/QtPrinter.h"
#include "platform/QtTimerFactory.h"
#include "platform/SetFileText.h"
#include "study/SeededRandomSource.h"
#include "widgets/CardTextBox.h"
#include "window/PrintCommands.h"
#include "window/RecentSets.h"
#include "window/ReviewCommands.h"
#include "window/ShuffleChoice.h"
#include "window/TypedTextGuard.h"
#include "window/WindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

struct RealServices {
    QtDialogs dialogs;
    QtTimerFactory timers;
    QtPrinter printer;
    FileSettings settings{FileSettings::userFilePath()};
    QtFileWatch fileWatch;
};

namespace {

Services realServicesFor(RealServices &real)
{
    Services services;
    services.dialogs = &real.dialogs;
    services.timers = &real.timers;
    services.printer = &real.printer;
    services.settings = &real.settings;
    services.random = &study::SeededRandomSource::processWide();
    services.applicationFolder = QCoreApplication::applicationDirPath();
    services.moveToTrash = &desktopTrash::moveToTrash;
    services.fileWatch = &real.fileWatch;
    // A cache, never synced or backed up with the sets: the user's cache folder.
    if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation); !cache.isEmpty())
        services.reviewCacheFolder = cache + QStringLiteral("/reviews");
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
    // Each start shuffles anew, unless the user asked for the order every run shares.
    if (shuffleChoice_->repeatable())
        study::SeededRandomSource::processWide().restartRepeatable();
    else
        study::SeededRandomSource::processWide().restartFresh();
    showScreenState();
}

MainWindow::MainWindow(Services services)
    : services_(std::move(services))
    , session_(*services_.random)
{
    if (!services_.settings) {
        ownSettings_ = std::make_unique<FileSettings>(QString());
        services_.settings = ownSettings_.get();
    }
    if (!services_.fileWatch) {
        ownFileWatch_ = std::make_unique<QtFileWatch>();
        services_.fileWatch = ownFileWatch_.get();
    }
    createWindow();
    showScreenState();
}

// The watch may outlive the window (a test's), and must not call its follower once gone.
MainWindow::~MainWindow()
{
    services_.fileWatch->follow(QString(), {});
}

QString MainWindow::setPath() const
{
    if (session_.setFileName().empty())
        return {};
    return QFileInfo(QDir::current(), setFileName()).absoluteFilePath();
}

storage::CardCount MainWindow::cardReached() const
{
    return session_.cardShown() ? session_.cardNumber() : 0;
}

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
    // Every change is already in its set file; only a card being typed is not.
    if (!typedTextGuard_->userLetsGo()) {
        event->ignore();
        return;
    }
    strobe_->stop();
    recentSets_->leftAt(setPath(), cardReached());
    windowPlacement::remember(*this, *services_.settings);
    event->accept();
}

// A new card is at risk once anything is typed; an edited one once it differs from the card.
bool MainWindow::typedTextAtRisk() const
{
    if (state_.screen == Screen::Input)
        return entryBoxesHoldText();
    if (state_.screen == Screen::Edit)
        return sideAEntry->document()->isModified() || sideBEntry->document()->isModified();
    return false;
}
