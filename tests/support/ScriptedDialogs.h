#pragma once

#include "platform/Dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Answers the window's boxes from a script the test writes in advance. Each box must be the
// next one expected, with exactly its prompt, title, buttons and icon; any other box fails the
// test. An action given with an expectation runs while that box is open.
class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    void expectMessage(const QString &prompt, MessageButtons buttons, MessageIcon icon, const QString &title,
                       MessageAnswer answer = MessageAnswer::Ok, std::function<void()> whileOpen = {});
    // startText: what the entry field must hold when the box opens.
    void expectInput(const QString &prompt, const QString &title, const QString &answer,
                     const QString &startText = QString());
    void expectOpenFile(const QString &answer);
    // The save dialog answers the name, chosen under the filter of that place in the list.
    void expectSaveFile(const QString &answer, int filter = 0);

    // Once the script is used up, answers every further box instead of failing the test:
    // questions with the given answer, input boxes with the given text. For tests that drive
    // a command through many outcomes and judge it by the boxes shown.
    void answerTheRest(MessageAnswer question, const QString &input = QString());

    struct Shown {
        QString prompt;
        QString title;
        MessageButtons buttons;
        MessageIcon icon;
    };
    // Every message box shown so far.
    const std::vector<Shown> &messages() const { return messages_; }

    bool allAnswered() const { return script_.empty(); }
    // Every box shown so far, as "prompt | title".
    const QStringList &shown() const { return shown_; }
    // The set-up of the last open-file dialog.
    const OpenFileRequest &lastOpenRequest() const { return lastOpenRequest_; }

    QString inputBox(const QString &prompt, const QString &title, const QString &startText) override;
    QString openFile(const OpenFileRequest &request) override;
    SaveFileChoice saveFile(const OpenFileRequest &request) override;

protected:
    MessageAnswer showMessage(const QString &prompt, MessageButtons buttons, MessageIcon icon,
                              const QString &title) override;

private:
    enum class Kind { Message, Input, OpenFile, SaveFile };
    struct Expected {
        Kind kind;
        QString prompt;
        QString title;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
        MessageAnswer answer = MessageAnswer::Ok;
        QString text;
        std::function<void()> whileOpen;
        int filter = 0;
        QString startText;
    };
    bool takeNext(Kind kind, const QString &description, Expected &next);

    std::deque<Expected> script_;
    QStringList shown_;
    std::vector<Shown> messages_;
    std::optional<MessageAnswer> restAnswer_;
    QString restInput_;
    OpenFileRequest lastOpenRequest_;
};
