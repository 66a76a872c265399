#pragma once

#include "platform/Dialogs.h"

#include <QObject>

// The open-file dialog control: set up anew before each use, then shown modally.
class OpenFileDialog : public QObject {
    Q_OBJECT
public:
    OpenFileDialog(Dialogs *dialogs, QObject *parent);

    OpenFileRequest request;
    // The chosen file as a full path after showOpen(); empty after Cancel.
    QString fileName;

    void showOpen();

private:
    Dialogs *dialogs_;
};
