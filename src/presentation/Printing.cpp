#include "window/PictureArea.h"
#include "window/Printer.h"
#include "window/frmFlash.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

// The sheet is the window itself, dressed for paper: no background picture to waste ink on,
// no study controls, but the fold line and the folding instructions. The window is dressed
// back straight after.
void frmFlash::mnuPrint_Click()
{
    // The picture lies beside the program, never in the working directory with the sets.
    const QString formPicture = QDir(services_.applicationFolder).filePath(QStringLiteral("FORM.JPG"));
    client_->clearPicture();
    const QList<QWidget *> hiddenForPaper = hideStudyControlsForPaper();
    lblDivider->setVisible(true);
    lblmessage->setVisible(true);

    // grab() renders the widgets as they are set at this moment, so the dressing is on the
    // sheet without a trip through the event loop, also while the window is not on screen.
    // Without a printer, or when the print fails, there is nothing the user could do about
    // it here: the window is dressed back all the same and nothing is reported.
    services_.printer->print(client_->grab().toImage());

    loadFormPicture(formPicture);
    // Only what was hidden for the paper comes back: a screen that had hidden some of the
    // controls keeps them hidden.
    for (QWidget *control : hiddenForPaper)
        control->setVisible(true);
    lblDivider->setVisible(false);
    lblmessage->setVisible(false);
}

// Hides those study controls that are shown, one after the other, and gives them back.
QList<QWidget *> frmFlash::hideStudyControlsForPaper()
{
    QList<QWidget *> hidden;
    for (QWidget *control :
         std::initializer_list<QWidget *>{cmdNextSideA, cmdNextSideB, cmdJump, Check1, Check2, Check3, txtJump}) {
        if (control->isHidden())
            continue;
        control->setVisible(false);
        hidden.append(control);
    }
    return hidden;
}

// A missing or unreadable picture leaves the window on its plain back colour. On a screen
// of high pixel density the double-size FORM@2x.JPG beside it keeps the picture sharp.
void frmFlash::loadFormPicture(const QString &path)
{
    QImage picture;
    if (!picture.load(path))
        return;
    QImage sharp;
    const QFileInfo file(path);
    if (client_->devicePixelRatioF() > 1.0
        && sharp.load(file.dir().filePath(file.completeBaseName() + QStringLiteral("@2x.") + file.suffix()))) {
        sharp.setDevicePixelRatio(2.0);
        picture = sharp;
    }
    client_->setPicture(picture);
}
