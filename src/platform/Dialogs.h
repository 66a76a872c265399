#pragma once

#include <QString>

enum class MessageButtons {
    Ok,
    YesNo,          // Return answers Yes
    YesNoDefaultNo, // Return answers No: for questions whose Yes loses something for good
};
enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageAnswer { Ok, Yes, No };

// What the open-file dialog is set up with before each use.
struct OpenFileRequest {
    QString initialFolder;
    QString filter; // pairs of description and pattern joined by '|'
    int flags = 0;
    int maxFileNameLength = 0;
};

// The name a save dialog gave and the filter it was given under (the filter's place in the
// request's list of description and pattern pairs, from 0).
struct SaveFileChoice {
    QString path;
    int filter = 0;
};

// The modal boxes the window talks to the user with. Each call suspends the calling handler
// until the box is closed.
class Dialogs {
public:
    static inline const QString DefaultTitle = QStringLiteral("Corvanta Mnemoria");

    virtual ~Dialogs() = default;

    // A box given no title shows the program's title.
    MessageAnswer messageBox(const QString &prompt, MessageButtons buttons, MessageIcon icon,
                             const QString &title = QString());
    // The entry field starts with startText. OK on an empty entry and Cancel both give the
    // empty text.
    virtual QString inputBox(const QString &prompt, const QString &title, const QString &startText) = 0;
    // The chosen file as a full path; Cancel gives the empty text.
    virtual QString openFile(const OpenFileRequest &request) = 0;
    // The name a file is to be written under, as a full path, and the filter chosen; Cancel
    // gives the empty path. A name without an extension takes the chosen filter's; an existing
    // file is only chosen after the user agreed to replace it.
    virtual SaveFileChoice saveFile(const OpenFileRequest &request) = 0;

protected:
    virtual MessageAnswer showMessage(const QString &prompt, MessageButtons buttons, MessageIcon icon,
                                      const QString &title) = 0;
};
