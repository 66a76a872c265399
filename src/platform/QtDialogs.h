/*
 * Declares the Dialogs implementation that builds a fresh Qt box for each call and blocks until
 * the user closes it.
 */
#pragma once

#include "platform/Dialogs.h"

class QWidget;

// The real boxes: QMessageBox, QInputDialog and QFileDialog, modal to the window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr);
    void setParent(QWidget *parent);

    QString inputBox(const QString &prompt, const QString &title, const QString &startText) override;
    // Empty after Cancel, and also when the chosen path is longer than a positive
    // maxFileNameLength.
    QString openFile(const OpenFileRequest &request) override;
    SaveFileChoice saveFile(const OpenFileRequest &request) override;

protected:
    MessageAnswer showMessage(const QString &prompt, MessageButtons buttons, MessageIcon icon,
                              const QString &title) override;

private:
    QWidget *parent_;
};
