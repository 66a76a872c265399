/*
 * Answers dialogs from a queue instead of showing them. The expect calls append entries, and each
 * dialog the code opens takes the front one through takeNext, compares itself with it and returns
 * the entry's answer. Entries must therefore be queued in the order the dialogs will come, before
 * they open. Once the queue is empty, the answers from answerTheRest apply if they were given;
 * otherwise a further dialog fails the test.
 */
#include "support/ScriptedDialogs.h"

#include "platform/ModalScope.h"

#include <gtest/gtest.h>

namespace {
const char *kindName(int kind)
{
    static const char *names[] = {"message box", "input box", "open-file dialog"};
    return names[kind];
}
} // namespace

ScriptedDialogs::~ScriptedDialogs()
{
    // Entries still queued at the end were never asked for, so each fails the test by itself.
    for (const Expected &left : script_)
        ADD_FAILURE() << "expected " << kindName(static_cast<int>(left.kind)) << " never shown: \""
                      << left.prompt.toStdString() << "\"";
}

void ScriptedDialogs::expectMessage(const QString &prompt, MessageButtons buttons, MessageIcon icon,
                                    const QString &title, MessageAnswer answer, std::function<void()> whileOpen)
{
    script_.push_back({Kind::Message, prompt, title, buttons, icon, answer, {}, std::move(whileOpen), 0, {}});
}

void ScriptedDialogs::expectInput(const QString &prompt, const QString &title, const QString &answer,
                                  const QString &startText)
{
    script_.push_back({Kind::Input,
                       prompt,
                       title,
                       MessageButtons::Ok,
                       MessageIcon::None,
                       MessageAnswer::Ok,
                       answer,
                       {},
                       0,
                       startText});
}

void ScriptedDialogs::expectOpenFile(const QString &answer)
{
    // An open-file entry carries no prompt or title; a test checks what was asked through the
    // recorded request.
    script_.push_back(
        {Kind::OpenFile, {}, {}, MessageButtons::Ok, MessageIcon::None, MessageAnswer::Ok, answer, {}, 0, {}});
}

void ScriptedDialogs::answerTheRest(MessageAnswer question, const QString &input)
{
    // Takes effect only after the scripted entries are used up, so a test can script the first
    // dialogs and leave the others to this.
    restAnswer_ = question;
    restInput_ = input;
}

bool ScriptedDialogs::takeNext(Kind kind, const QString &description, Expected &next)
{
    // Noted first, so that unexpected dialogs are listed as well.
    shown_ << description;
    if (script_.empty() && restAnswer_) {
        next = Expected{kind, {}, {}, MessageButtons::Ok, MessageIcon::None, *restAnswer_, restInput_, {}, 0, {}};
        // False although an answer exists: the caller must not compare the dialog with this
        // placeholder, which has no prompt or title.
        return false;
    }
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(static_cast<int>(kind)) << ": " << description.toStdString();
        return false;
    }
    // The entry is used up even when its kind turns out wrong, so the next dialog is held against
    // the entry after it.
    next = std::move(script_.front());
    script_.pop_front();
    if (next.kind != kind) {
        ADD_FAILURE() << "expected a " << kindName(static_cast<int>(next.kind)) << " \"" << next.prompt.toStdString()
                      << "\" but got a " << kindName(static_cast<int>(kind)) << ": " << description.toStdString();
        return false;
    }
    return true;
}

MessageAnswer ScriptedDialogs::showMessage(const QString &prompt, MessageButtons buttons, MessageIcon icon,
                                           const QString &title)
{
    messages_.push_back({prompt, title, buttons, icon});
    Expected next;
    if (!takeNext(Kind::Message, prompt + " | " + title, next)) {
        // A box with only an OK button can give no other answer, whatever answerTheRest was told.
        // Other boxes get that answer, or No when none was set.
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return restAnswer_ ? *restAnswer_ : MessageAnswer::No;
    }
    // Expectations, not assertions: a mismatch fails the test, but the scripted answer is still
    // returned and the code under test goes on.
    EXPECT_EQ(prompt.toStdString(), next.prompt.toStdString());
    EXPECT_EQ(title.toStdString(), next.title.toStdString()) << "title of \"" << prompt.toStdString() << "\"";
    EXPECT_EQ(static_cast<int>(buttons), static_cast<int>(next.buttons))
        << "buttons of \"" << prompt.toStdString() << "\"";
    EXPECT_EQ(static_cast<int>(icon), static_cast<int>(next.icon)) << "icon of \"" << prompt.toStdString() << "\"";
    // The callback runs as if the box were open, inside a modal scope that ends before the answer
    // is returned. The entry has already left the queue, so the callback may bring up further
    // dialogs, which take the entries after it.
    if (next.whileOpen) {
        ModalScope modal;
        next.whileOpen();
    }
    return next.answer;
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title, const QString &startText)
{
    Expected next;
    // Without an entry the answer is the text for the rest, or a null string if none was set.
    if (!takeNext(Kind::Input, prompt + " | " + title, next))
        return restAnswer_ ? restInput_ : QString();
    EXPECT_EQ(prompt.toStdString(), next.prompt.toStdString());
    EXPECT_EQ(title.toStdString(), next.title.toStdString());
    EXPECT_EQ(startText.toStdString(), next.startText.toStdString())
        << "start text of \"" << prompt.toStdString() << "\"";
    return next.text;
}

void ScriptedDialogs::expectSaveFile(const QString &answer, int filter)
{
    script_.push_back(
        {Kind::SaveFile, {}, {}, MessageButtons::Ok, MessageIcon::None, MessageAnswer::Ok, answer, {}, filter, {}});
}

SaveFileChoice ScriptedDialogs::saveFile(const OpenFileRequest &request)
{
    // Kept before the script is consulted, so the request can be inspected even if the dialog was
    // unexpected. Open and save dialogs share this field, and the later one overwrites the
    // earlier.
    lastOpenRequest_ = request;
    Expected next;
    if (!takeNext(Kind::SaveFile, QStringLiteral("save-file dialog"), next))
        return {};
    return {next.text, next.filter};
}

QString ScriptedDialogs::openFile(const OpenFileRequest &request)
{
    lastOpenRequest_ = request;
    Expected next;
    // The texts for the rest do not reach file dialogs: without a matching entry the result is a
    // null string.
    if (!takeNext(Kind::OpenFile, QStringLiteral("open-file dialog"), next))
        return QString();
    return next.text;
}
