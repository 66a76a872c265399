#pragma once

#include <QObject>

#include <functional>

class Dialogs;
class QSessionManager;

// Asks before a card typed on the input or edit screen is lost without a word: when the window
// is closed (Exit, Ctrl+Q, the close button) and when the desktop session ends. No keeps the
// window and the text; Return answers No.
class TypedTextGuard : public QObject {
    Q_OBJECT
public:
    // textAtRisk: whether closing now would lose typed text.
    TypedTextGuard(Dialogs &dialogs, std::function<bool()> textAtRisk, QObject *parent);

    // True when nothing typed would be lost, or the user chose to lose it.
    bool userLetsGo();
    // The desktop session is ending. mayAsk: the session manager lets the program ask (it
    // does not when the end is forced, and then nothing can keep the text). False when the
    // user wants to stay, and the ending is to be cancelled.
    bool sessionMayEnd(bool mayAsk);

private:
    void onCommitDataRequest(QSessionManager &manager);

    Dialogs &dialogs_;
    std::function<bool()> textAtRisk_;
};
