#pragma once

#include <QDialog>

#include <optional>

class QSpinBox;

// Print Set's own question before the preview: how many cards go on a page.
class CardsPerPageDialog : public QDialog {
    Q_OBJECT
public:
    CardsPerPageDialog(int cardsPerPage, QWidget *parent);

    int cardsPerPage() const;

    // Shows the dialog modally; the number chosen, nothing after Cancel.
    static std::optional<int> ask(int cardsPerPage, QWidget *parent);

private:
    QSpinBox *cardsPerPageBox = nullptr;
};
