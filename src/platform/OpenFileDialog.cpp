/*
 * Passes the request to Dialogs and keeps the answer, replacing the previous one.
 */
#include "platform/OpenFileDialog.h"

OpenFileDialog::OpenFileDialog(Dialogs *dialogs, QObject *parent)
    : QObject(parent)
    , dialogs_(dialogs)
{
}

void OpenFileDialog::showOpen()
{
    fileName = dialogs_->openFile(request);
}
