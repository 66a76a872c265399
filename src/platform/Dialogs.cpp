/*
 * Swaps an empty title for DefaultTitle before the subclass's showMessage runs.
 */
#include "platform/Dialogs.h"

MessageAnswer Dialogs::messageBox(const QString &prompt, MessageButtons buttons, MessageIcon icon, const QString &title)
{
    return showMessage(prompt, buttons, icon, title.isEmpty() ? DefaultTitle : title);
}
