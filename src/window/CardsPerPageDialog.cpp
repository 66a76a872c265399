/*
 * Asks for the number of cards on a printed page and returns it to the caller. ask() is the whole
 * round trip: it builds the dialog on the stack, runs it modally and reads the spin box before the
 * dialog is destroyed. Nothing is stored between calls, so the caller supplies the starting number
 * each time.
 */
#include "window/CardsPerPageDialog.h"

#include "platform/ModalScope.h"
#include "presentation/FoldSheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

CardsPerPageDialog::CardsPerPageDialog(int cardsPerPage, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPrintSet"));
    setWindowTitle(tr("Print Set"));

    cardsPerPageBox = new QSpinBox(this);
    cardsPerPageBox->setObjectName(QStringLiteral("spnCardsPerPage"));
    // The range must be set before the value: a spin box starts with 0 to 99 and would clamp to
    // that, whereas now a number outside the sheet's limits is moved to the nearest one.
    cardsPerPageBox->setRange(FoldSheet::FewestCardsPerPage, FoldSheet::MostCardsPerPage);
    cardsPerPageBox->setValue(cardsPerPage);

    auto *explanation = new QLabel(
        tr("Each card is printed as a strip, its question and its answer on either side of a fold line."), this);
    explanation->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Cards &per page:"), cardsPerPageBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

int CardsPerPageDialog::cardsPerPage() const
{
    return cardsPerPageBox->value();
}

std::optional<int> CardsPerPageDialog::ask(int cardsPerPage, QWidget *parent)
{
    CardsPerPageDialog dialog(cardsPerPage, parent);
    ModalScope modal;
    // Escape and closing the window reject the dialog just as Cancel does.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.cardsPerPage();
}
