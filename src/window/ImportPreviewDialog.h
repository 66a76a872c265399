#pragma once

#include "exchange/CardImport.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

// The import preview (object name frmImport): the first cards of a file as they will be
// stored, the guessed encoding and separators, whether the first row names the columns and
// which columns are question and answer, which the user may change, where the cards go (a new
// set, or the set on display), and how many will be added. Only the start of a
// big file is read, so that a huge line never holds the window up.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // How much of the file the preview reads.
    static constexpr std::uintmax_t PreviewBytes = std::uintmax_t{1024} * 1024;
    // How many cards it shows.
    static constexpr int ShownCards = 100;

    // setOnDisplay: the file of the set on display, empty when there is none. setQuestions:
    // that set's questions as stored, for the duplicate count.
    ImportPreviewDialog(QString sourcePath, const QString &setOnDisplay, std::vector<std::string> setQuestions,
                        QWidget *parent);

    std::optional<exchange::SourceEncoding> encoding() const;
    exchange::DelimitedFormat format() const;
    bool intoSetOnDisplay() const;
    QString newSetName() const;
    QString summary() const;

private:
    void createControls(const QString &setOnDisplay);
    void showGuesses();
    void onEncodingChosen();
    void onSeparatorChosen();
    void guessHeaderRow();
    void refresh();
    void showColumns(const exchange::SourceRows &rows, const exchange::ImportPlan &plan);
    void showCards(const exchange::ImportPlan &plan, bool utf8);
    void fitNameBoxToText();

protected:
    void changeEvent(QEvent *event) override;

private:
    QString sourcePath_;
    std::vector<std::string> setQuestions_;
    bool shownSetIsUtf8_;
    exchange::LoadedSource loaded_;
    // The user ticked or cleared "First row names the columns": their word stands.
    bool headerRowChosen_ = false;

    QComboBox *encodingBox = nullptr;
    QComboBox *separatorBox = nullptr;
    QLineEdit *separatorEntry = nullptr;
    QLineEdit *cardSeparatorEntry = nullptr;
    QCheckBox *htmlBox = nullptr;
    QCheckBox *headerRowBox = nullptr;
    QComboBox *questionColumnBox = nullptr;
    QComboBox *answerColumnBox = nullptr;
    QRadioButton *newSetOption = nullptr;
    QLineEdit *newSetEntry = nullptr;
    QRadioButton *shownSetOption = nullptr;
    QTableWidget *previewGrid = nullptr;
    QLabel *summaryLabel = nullptr;
    QDialogButtonBox *buttons = nullptr;
};
