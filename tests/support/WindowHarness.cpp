/*
 * Builds a MainWindow on the harness's own clock, printer, settings and boxes, and drives it by
 * looking up controls and menu items by object name. Acting helpers first check that a user could
 * do the same, then go through Qt's own click, trigger or key events. Window and settings are
 * replaced together on a restart, while the other members carry on. Boxes a command will open must
 * be scripted before the command is chosen.
 */
#include "support/WindowHarness.h"

#include "support/FileBytes.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

WindowHarness::WindowHarness(std::function<bool(const QString &)> moveToTrash)
    : WindowHarness(std::move(moveToTrash), nullptr)
{
}

WindowHarness::WindowHarness(Dialogs &shownDialogs)
    : WindowHarness({}, &shownDialogs)
{
}

// Both public constructors end here; a null shownDialogs selects the scripted boxes.
WindowHarness::WindowHarness(std::function<bool(const QString &)> moveToTrash, Dialogs *shownDialogs)
    : moveToTrash_(std::move(moveToTrash))
    , shownDialogs_(shownDialogs ? shownDialogs : &dialogs)
{
    applicationFolder = QString::fromStdString((folder.path() / "app").string());
    std::filesystem::create_directories(folder.path() / "app");
    makeWindow();
}

void WindowHarness::makeWindow()
{
    // The window is given a bare pointer to the settings, so they are made before it and must
    // outlive it.
    settings_ = std::make_unique<FileSettings>(settingsPath());
    Services services;
    services.dialogs = shownDialogs_;
    services.timers = &clock;
    services.printer = &printer;
    services.random = &random;
    services.settings = settings_.get();
    services.applicationFolder = applicationFolder;
    services.moveToTrash = moveToTrash_;
    // Reads wallClock at each call, so a test can change the date under a running window.
    services.now = [this] { return wallClock; };
    services.fileWatch = &fileWatch;
    services.reviewCacheFolder = reviewCacheFolder;
    window_ = std::make_unique<MainWindow>(services);
}

void WindowHarness::restartOnSettings(const QByteArray &bytes)
{
    // The old window goes before the settings it points to, and both go before the file is
    // rewritten, so neither can write over the new bytes.
    window_.reset();
    settings_.reset();
    QCoreApplication::processEvents();
    QFile file(settingsPath());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Closing flushes QFile's buffer, so the new window finds the bytes on opening the settings.
    file.close();
    makeWindow();
}

QString WindowHarness::settingsPath() const
{
    return configFolder_.filePath(QStringLiteral("mnemoria.conf"));
}

void WindowHarness::restart()
{
    // Goes through the close event, which restartOnSettings leaves out.
    window_->close();
    window_.reset();
    settings_.reset();
    QCoreApplication::processEvents();
    makeWindow();
}

WindowHarness::~WindowHarness()
{
    // Destroyed by hand so that events still pending run while the clock, the boxes and the folder
    // exist.
    window_.reset();
    QCoreApplication::processEvents();
}

QWidget *WindowHarness::control(const char *name) const
{
    // A missing control fails the test without ending it and gives null, so callers have to check
    // before using it.
    auto *found = window_->findChild<QWidget *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

QAction *WindowHarness::item(const char *name) const
{
    auto *found = window_->findChild<QAction *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no menu item " << name;
    return found;
}

void WindowHarness::choose(const char *itemName)
{
    QAction *action = item(itemName);
    ASSERT_NE(action, nullptr);
    // An ASSERT here returns from the helper alone; the test itself goes on, with the failure
    // recorded.
    ASSERT_TRUE(action->isEnabled()) << itemName << " is disabled";
    action->trigger();
}

void WindowHarness::click(const char *buttonName)
{
    auto *button = control<QAbstractButton>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName << " is not a button";
    // isVisibleTo asks whether the button would show if the window did, so the window need not be
    // on screen.
    ASSERT_TRUE(button->isVisibleTo(window_.get())) << buttonName << " is hidden";
    // click() does nothing on a disabled button, so without this check the test would go on as if
    // it had been pressed.
    ASSERT_TRUE(button->isEnabled()) << buttonName << " is disabled";
    button->click();
}

void WindowHarness::type(const char *boxName, const QString &text)
{
    QWidget *box = control(boxName);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(window_.get())) << boxName << " is hidden";
    // Sends real key events, so the box's typing limit applies; setText goes round it.
    QTest::keyClicks(box, text);
}

void WindowHarness::setText(const char *boxName, const QString &text)
{
    QWidget *box = control(boxName);
    if (auto *cardBox = qobject_cast<CardTextBox *>(box))
        cardBox->setPlainText(text);
    else if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        ADD_FAILURE() << boxName << " takes no text";
}

QString WindowHarness::text(const char *name) const
{
    QWidget *widget = control(name);
    // Tries one widget type after another; a missing control or another type records a failure and
    // gives empty text.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text();
    if (auto *box = qobject_cast<CardTextBox *>(widget))
        return box->toPlainText();
    ADD_FAILURE() << name << " shows no text";
    return {};
}

bool WindowHarness::shown(const char *name) const
{
    QWidget *widget = control(name);
    return widget && widget->isVisibleTo(window_.get());
}

bool WindowHarness::enabled(const char *name) const
{
    QWidget *widget = control(name);
    return widget && widget->isEnabled();
}

QColor WindowHarness::back(const char *name) const
{
    return backColor(control(name));
}

QColor WindowHarness::fore(const char *name) const
{
    return foreColor(control(name));
}

void WindowHarness::openSet(const std::string &fileName, const std::string &bytes)
{
    writeBytes(fileName, bytes);
    // Queued first, as an unexpected box fails the test. The answer goes to the scripted boxes, so
    // this does not serve a harness built on other Dialogs.
    dialogs.expectOpenFile(QString::fromStdString((folder.path() / fileName).string()));
    choose("mnuOpenGame");
}

void WindowHarness::exitInputScreen(MessageAnswer answer)
{
    // The wording, buttons, icon and title must match the window's question exactly.
    dialogs.expectMessage(QStringLiteral("Are you sure you want to quit adding flashcards?"), MessageButtons::YesNo,
                          MessageIcon::None, QStringLiteral("Add Flashcards"), answer);
    click("cmdExitSave");
}

void WindowHarness::settle()
{
    QCoreApplication::processEvents();
}
