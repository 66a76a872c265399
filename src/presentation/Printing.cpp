#include "platform/Printer.h"
#include "widgets/FocusFrame.h"
#include "widgets/PictureArea.h"
#include "window/MainWindow.h"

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
void MainWindow::onPrint()
{
    // The picture lies beside the program, never in the working directory with the sets.
    const QString formPicture = QDir(services_.applicationFolder).filePath(QStringLiteral("FORM.JPG"));
    clientArea->clearPicture();
    focusFrame_->setPaused(true);
    const QList<QWidget *> hiddenForPaper = hideStudyControlsForPaper();
    foldLine->setVisible(true);
    foldingInstructions->setVisible(true);

    // grab() renders the widgets as they are set at this moment, so the dressing is on the
    // sheet without a trip through the event loop, also while the window is not on screen.
    // Whether or not the page came out, the window is dressed back before anything is said.
    const PrintOutcome printed = services_.printer->print(clientArea->grab().toImage());

    loadFormPicture(formPicture);
    // Only what was hidden for the paper comes back: a screen that had hidden some of the
    // controls keeps them hidden.
    for (QWidget *control : hiddenForPaper)
        control->setVisible(true);
    foldLine->setVisible(false);
    foldingInstructions->setVisible(false);
    focusFrame_->setPaused(false);

    if (printed == PrintOutcome::NoPrinter)
        report(tr("The flashcard was not printed: there is no default printer."), tr("Not Printed"));
    else if (printed == PrintOutcome::Failed)
        report(tr("The flashcard was not printed: the printer could not print it."), tr("Not Printed"));
}

// Hides those study controls that are shown, one after the other, and gives them back.
QList<QWidget *> MainWindow::hideStudyControlsForPaper()
{
    QList<QWidget *> hidden;
    for (QWidget *control : std::initializer_list<QWidget *>{nextQuestionButton, revealAnswerButton, jumpButton,
                                                             slowStrobeBox, shuffleBox, fastStrobeBox, jumpEntry}) {
        if (control->isHidden())
            continue;
        control->setVisible(false);
        hidden.append(control);
    }
    return hidden;
}

// A missing or unreadable picture leaves the window on its plain back colour. On a screen
// of high pixel density the double-size FORM@2x.JPG beside it keeps the picture sharp.
void MainWindow::loadFormPicture(const QString &path)
{
    QImage picture;
    if (!picture.load(path))
        return;
    QImage sharp;
    const QFileInfo file(path);
    if (clientArea->devicePixelRatioF() > 1.0
        && sharp.load(file.dir().filePath(file.completeBaseName() + QStringLiteral("@2x.") + file.suffix()))) {
        sharp.setDevicePixelRatio(2.0);
        picture = sharp;
    }
    clientArea->setPicture(picture);
}
