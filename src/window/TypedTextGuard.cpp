/*
 * Puts the same question before both ways of losing text: userLetsGo() asks only when the callback
 * reports text at risk, and the session-end handler reaches it through sessionMayEnd(), turning a
 * No into a cancelled ending.
 */
#include "window/TypedTextGuard.h"

#include "platform/Dialogs.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <utility>

TypedTextGuard::TypedTextGuard(Dialogs &dialogs, std::function<bool()> textAtRisk, QObject *parent)
    : QObject(parent)
    , dialogs_(dialogs)
    , textAtRisk_(std::move(textAtRisk))
{
#ifndef QT_NO_SESSIONMANAGER
    // The cast gives null under a plain QCoreApplication, which has no desktop session to end, and
    // then nothing is connected.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, &TypedTextGuard::onCommitDataRequest);
#endif
}

bool TypedTextGuard::userLetsGo()
{
    if (!textAtRisk_())
        return true;
    return dialogs_.messageBox(tr("The flashcard you typed has not been saved. Do you want to close the program and "
                                  "lose it?"),
                               MessageButtons::YesNoDefaultNo, MessageIcon::Warning, tr("Not Saved"))
           == MessageAnswer::Yes;
}

bool TypedTextGuard::sessionMayEnd(bool mayAsk)
{
    return !mayAsk || userLetsGo();
}

void TypedTextGuard::onCommitDataRequest(QSessionManager &manager)
{
#ifndef QT_NO_SESSIONMANAGER
    // Asking for leave to ask blocks until the session manager answers; only worth it when
    // there is something to ask about.
    if (textAtRisk_() && !sessionMayEnd(manager.allowsInteraction()))
        manager.cancel();
    // Ends the interaction that allowsInteraction() may have opened, after a cancel as well.
    manager.release();
#else
    Q_UNUSED(manager);
#endif
}
