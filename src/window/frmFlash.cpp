/*
 * Starts and closes the main window. Both constructors settle the services first, since
 * createWindow takes timers and dialogs from services_, then build the controls and let Form_Load
 * set their starting state. Closing passes through closeEvent, which stops the timers.
 */
#include "window/frmFlash.h"

#include "window/IntervalTimer.h"
#include "window/QtDialogs.h"
#include "window/QtIntervalTimer.h"
#include "window/QtPrinter.h"
#include "window/RandomSource.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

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
    services.random = &RandomSource::processWide();
    services.applicationFolder = QCoreApplication::applicationDirPath();
    services.moveToTrash = [](const QString &fileName) { return QFile::moveToTrash(fileName); };
    return services;
}
} // namespace

// realServices_ is declared before services_ in the class, so the objects exist when their
// addresses are taken.
frmFlash::frmFlash()
    : realServices_(std::make_unique<RealServices>())
    , services_(realServicesFor(*realServices_))
{
    // The dialogs were made before the window, so they get their parent now.
    realServices_->dialogs.setParent(this);
    createWindow();
    Form_Load();
}

frmFlash::frmFlash(const Services &services)
    : services_(services)
{
    createWindow();
    Form_Load();
}

// Defined here, where RealServices is complete, as unique_ptr needs to delete it.
frmFlash::~frmFlash() = default;

void frmFlash::Form_Load()
{
    Check1->setVisible(false);
    Check2->setVisible(false);
    Check3->setVisible(false);
    cmdNextSideA->setEnabled(false);
    cmdNextSideB->setEnabled(false);
    mnuFlashcard->setEnabled(false);
    mnuAddFlashcard->setEnabled(false);
    mnuDeleteSet->setEnabled(false);
    mnuPrint->setEnabled(false);
    mnuEditFlashcard->setEnabled(false);
}

void frmFlash::mnuExit_Click()
{
    close();
}

void frmFlash::closeEvent(QCloseEvent *event)
{
    // Every change is already in its set file: nothing to ask, nothing to save.
    stopTimers();
    event->accept();
}

void frmFlash::stopTimers()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
}
