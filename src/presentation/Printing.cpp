#include "platform/SetFileText.h"
#include "presentation/FoldSheet.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"
#include "window/MainWindow.h"
#include "window/PrintCommands.h"

// The card goes on paper as the card boxes show it: the answer only once it is revealed, each
// side whole (a box shows only the beginning of a very long side).
void MainWindow::onPrint()
{
    const PrintedCard card{textFromSetFile(session_.display().sideA(), session_.encoding()),
                           textFromSetFile(session_.display().sideB(), session_.encoding())};
    printCommands_->printCard(card, cardLook(), setFileName());
}

void MainWindow::onPrintSet()
{
    printCommands_->printSet(session_.setFileName(), setFileName(), cardLook());
}

CardLook MainWindow::cardLook() const
{
    return {questionBox->font(), foreColor(questionBox), foreColor(answerBox)};
}
