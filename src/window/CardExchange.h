#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>

class Dialogs;
class QWidget;

// File > Import Cards... and File > Export Set...: asks for the file, shows the import preview,
// runs the import with a progress indication and says what it came to. The rules are in
// exchange/; this class only asks, calls and shows. The window hands it the set on display and
// a way to show a set.
class CardExchange : public QObject {
    Q_OBJECT
public:
    CardExchange(QWidget *window, Dialogs &dialogs, std::function<QString()> setOnDisplay,
                 std::function<void(const QString &)> showSet);

    void importCards();
    void exportSet();
    // A file handed over as a set that is really a list of cards gets the import preview;
    // true when it did. The path is the bytes of its name on disk.
    bool importInsteadOfOpening(const std::string &pathOnDisk);

private:
    void importFrom(const QString &sourcePath);
    // Cards to import need characters the Windows-1252 set on display cannot hold: true when
    // the user has the set converted to UTF-8 for them.
    bool offerUtf8(const QString &setName, std::size_t cards);

    QWidget *window_;
    Dialogs &dialogs_;
    std::function<QString()> setOnDisplay_;
    std::function<void(const QString &)> showSet_;
};
