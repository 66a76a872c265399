#include "widgets/CardTextBox.h"
#include "widgets/PictureArea.h"
#include "widgets/StepKeyFilter.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// What a screen reader needs beyond the captions: names and descriptions that say what each
// control is, a card number that is read with its meaning, and study steps that end where the
// new text is read out.

void MainWindow::describeForScreenReaders()
{
    // Buttons and labels are read by their captions; the boxes without one get a name.
    // Tooltips are read as descriptions; controls without a tooltip get a description of
    // their own, so a listener learns what a control does before using it. Nothing here
    // changes what the screen shows.
    questionBox->setAccessibleName(tr("Question"));
    questionBox->setAccessibleDescription(tr("Side A of the flashcard on display"));
    answerBox->setAccessibleName(tr("Answer"));
    answerBox->setAccessibleDescription(
        tr("Side B of the flashcard on display, empty until Flashcard Side B shows it"));
    jumpEntry->setAccessibleName(tr("Flashcard number"));
    for (QWidget *control : clientArea->findChildren<QWidget *>())
        if (!control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());

    // The captions say "On" or "Off"; a screen reader says "checked" or "not checked" anyway.
    slowStrobeBox->setAccessibleName(tr("Slow Strobe"));
    fastStrobeBox->setAccessibleName(tr("Fast Strobe"));
    shuffleBox->setAccessibleName(tr("Shuffle"));

    // The number is read as "Flashcard 1" (see setCardNumberText()), and the caption beside it
    // is its label. The tooltip is not always brought up to date, so the description is one
    // that cannot go stale.
    cardCaptionLabel->setBuddy(cardNumberLabel);
    cardNumberLabel->setAccessibleDescription(
        tr("The number of the flashcard on display, 0 or nothing when none is shown"));
    setCardNumberText(cardNumberLabel->text());
    // The bar's caption is painted in the bar's own colour: it is never meant to be read.
    foldLine->setAccessibleName(tr("Fold line"));

    sideACaption->setBuddy(sideAEntry);
    sideAEntry->setAccessibleName(tr("Side A"));
    sideAEntry->setAccessibleDescription(
        tr("The question of the flashcard, up to %Ln characters", nullptr, CardTextBox::TypingLimit));
    sideBCaption->setBuddy(sideBEntry);
    sideBEntry->setAccessibleName(tr("Side B"));
    sideBEntry->setAccessibleDescription(
        tr("The answer of the flashcard, up to %Ln characters", nullptr, CardTextBox::TypingLimit));
    saveCardButton->setAccessibleDescription(tr("Adds the typed flashcard to the end of the set file"));
    exitInputButton->setAccessibleDescription(
        tr("Asks first, then leaves the input screen and shows the last flashcard of the set"));
    saveEditButton->setAccessibleDescription(
        tr("Writes the changed flashcard into the set file, where it becomes the last flashcard"));
    exitEditButton->setAccessibleDescription(
        tr("Leaves the edit screen without saving and shows the last flashcard of the set"));
}

// The number alone says nothing when heard; with its caption it reads "Flashcard 3".
void MainWindow::setCardNumberText(const QString &number)
{
    cardNumberLabel->setText(number);
    cardNumberLabel->setAccessibleName(QStringLiteral("%1 %2").arg(cardCaptionLabel->text(), number).trimmed());
}

// The button that took the step may have just become unusable, and the focus would fall to
// whatever control comes next. Given to the box that changed, the focus makes a screen reader
// read the new text. Someone typing in the jump box keeps the focus: the box that changed
// still reports its new text to the accessibility bus.
void MainWindow::leadReaderTo(CardTextBox *changedBox)
{
    if (StepKeyFilter::takesTyping(focusWidget()))
        return;
    changedBox->setFocus(Qt::OtherFocusReason);
}
