/*
 * Loads the start of a source file, guesses how it is laid out, and shows the cards an import with
 * the current choices would give. The constructor builds the controls, loads the file into loaded_
 * and puts the guesses in the controls; from then on the controls hold the choices and format()
 * reads them back. A change to a choice ends in refresh(), which parses and plans again from
 * loaded_ and rewrites the column lists, the grid, the summary and the state of the Import button.
 * The file is read again just when another encoding is chosen. Code that sets controls blocks
 * their signals, so that refresh() is not set off halfway.
 */
#include "window/ImportPreviewDialog.h"

#include "exchange/HeaderRowGuess.h"
#include "platform/SetFileText.h"
#include "window/ExchangeMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The separators offered by name; anything else is typed as text.
struct NamedSeparator {
    // Kept untranslated here and passed to tr() when the box is filled; the context in
    // QT_TRANSLATE_NOOP must match the class whose tr() looks it up.
    const char *caption;
    const char *separator;
};
constexpr NamedSeparator NamedSeparators[] = {{QT_TRANSLATE_NOOP("ImportPreviewDialog", "Tab"), "\t"},
                                              {QT_TRANSLATE_NOOP("ImportPreviewDialog", "Comma"), ","},
                                              {QT_TRANSLATE_NOOP("ImportPreviewDialog", "Semicolon"), ";"}};
// Both the number of named separators and the index of "Other text" in separatorBox, which is
// added right after them. A new entry in NamedSeparators must raise it too.
constexpr int OtherSeparator = 3;

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The encoding of the set on display is looked up once, here, and not at all when there is no such
// set. The order in the body matters: showGuesses() needs both the controls and loaded_, and as it
// blocks the signals, refresh() has to be called by hand after it.
ImportPreviewDialog::ImportPreviewDialog(QString sourcePath, const QString &setOnDisplay,
                                         std::vector<std::string> setQuestions, QWidget *parent)
    : QDialog(parent)
    , sourcePath_(std::move(sourcePath))
    , setQuestions_(std::move(setQuestions))
    , shownSetIsUtf8_(!setOnDisplay.isEmpty()
                      && exchange::setEncodingOfFile(fileNameForDisk(setOnDisplay)) == exchange::SetEncoding::Utf8)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(tr("Import Cards"));
    createControls(setOnDisplay);
    // No encoding is passed, so the loader picks one itself; showGuesses() reads it back from the
    // source.
    loaded_ = exchange::loadSource(fileNameForDisk(sourcePath_), std::nullopt, PreviewBytes, true);
    showGuesses();
    refresh();
}

// Signals are connected at the very end. Setting the first states, such as the checked radio
// button, would otherwise call refresh() before the grid, the summary and the buttons it uses
// exist.
void ImportPreviewDialog::createControls(const QString &setOnDisplay)
{
    auto *layout = new QVBoxLayout(this);
    auto *fileLabel = new QLabel(tr("Cards from %1").arg(QFileInfo(sourcePath_).fileName()), this);
    // A file name with characters that look like markup is shown as it is.
    fileLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(fileLabel);

    auto *form = new QFormLayout;
    encodingBox = new QComboBox(this);
    encodingBox->setObjectName(QStringLiteral("cboEncoding"));
    // The enum value travels as item data, so the order of the entries need not follow the enum.
    encodingBox->addItem(QStringLiteral("UTF-8"), static_cast<int>(exchange::SourceEncoding::Utf8));
    encodingBox->addItem(tr("UTF-16 (little-endian)"), static_cast<int>(exchange::SourceEncoding::Utf16LE));
    encodingBox->addItem(tr("UTF-16 (big-endian)"), static_cast<int>(exchange::SourceEncoding::Utf16BE));
    encodingBox->addItem(QStringLiteral("Windows-1252"), static_cast<int>(exchange::SourceEncoding::Windows1252));
    form->addRow(tr("&Encoding:"), encodingBox);

    auto *separatorRow = new QHBoxLayout;
    separatorBox = new QComboBox(this);
    separatorBox->setObjectName(QStringLiteral("cboSeparator"));
    for (const NamedSeparator &named : NamedSeparators)
        separatorBox->addItem(tr(named.caption));
    separatorBox->addItem(tr("Other text"));
    separatorEntry = new QLineEdit(this);
    separatorEntry->setObjectName(QStringLiteral("txtSeparator"));
    separatorEntry->setAccessibleName(tr("Separator text"));
    separatorRow->addWidget(separatorBox);
    separatorRow->addWidget(separatorEntry);
    // A row of a layout takes no access key of its own: the label leads to the choice.
    auto *separatorLabel = new QLabel(tr("&Between question and answer:"), this);
    separatorLabel->setBuddy(separatorBox);
    form->addRow(separatorLabel, separatorRow);

    cardSeparatorEntry = new QLineEdit(this);
    cardSeparatorEntry->setObjectName(QStringLiteral("txtCardSeparator"));
    cardSeparatorEntry->setPlaceholderText(tr("a line end"));
    form->addRow(tr("Between c&ards:"), cardSeparatorEntry);

    htmlBox = new QCheckBox(tr("Sides are &HTML"), this);
    htmlBox->setObjectName(QStringLiteral("chkHtml"));
    form->addRow(QString(), htmlBox);

    headerRowBox = new QCheckBox(tr("&First row names the columns"), this);
    headerRowBox->setObjectName(QStringLiteral("chkHeaderRow"));
    form->addRow(QString(), headerRowBox);

    questionColumnBox = new QComboBox(this);
    questionColumnBox->setObjectName(QStringLiteral("cboQuestionColumn"));
    questionColumnBox->setAccessibleName(tr("Question column"));
    auto *questionColumnLabel = new QLabel(tr("&Question column:"), this);
    questionColumnLabel->setBuddy(questionColumnBox);
    form->addRow(questionColumnLabel, questionColumnBox);
    answerColumnBox = new QComboBox(this);
    answerColumnBox->setObjectName(QStringLiteral("cboAnswerColumn"));
    answerColumnBox->setAccessibleName(tr("Answer column"));
    auto *answerColumnLabel = new QLabel(tr("Ans&wer column:"), this);
    answerColumnLabel->setBuddy(answerColumnBox);
    form->addRow(answerColumnLabel, answerColumnBox);

    auto *targetRows = new QVBoxLayout;
    auto *newSetRow = new QHBoxLayout;
    newSetOption = new QRadioButton(tr("Into a &new set:"), this);
    newSetOption->setObjectName(QStringLiteral("optNewSet"));
    // Only the last suffix is dropped: verbs.en.txt suggests verbs.en.
    newSetEntry = new QLineEdit(QFileInfo(sourcePath_).completeBaseName(), this);
    newSetEntry->setObjectName(QStringLiteral("txtSetName"));
    newSetEntry->setAccessibleName(tr("Name of the new set"));
    shownSetOption = new QRadioButton(tr("Into the set on &display"), this);
    shownSetOption->setObjectName(QStringLiteral("optShownSet"));
    // With no set on display this choice is disabled, and the next line then checks the new set,
    // so intoSetOnDisplay() cannot be true without a set.
    shownSetOption->setEnabled(!setOnDisplay.isEmpty());
    (setOnDisplay.isEmpty() ? newSetOption : shownSetOption)->setChecked(true);
    newSetRow->addWidget(newSetOption);
    newSetRow->addWidget(newSetEntry, 1);
    targetRows->addLayout(newSetRow);
    targetRows->addWidget(shownSetOption);
    form->addRow(tr("Cards go:"), targetRows);
    fitNameBoxToText();
    layout->addLayout(form);

    previewGrid = new QTableWidget(0, 2, this);
    previewGrid->setObjectName(QStringLiteral("grdPreview"));
    previewGrid->setHorizontalHeaderLabels({tr("Question"), tr("Answer")});
    previewGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    previewGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewGrid->setWordWrap(true);
    layout->addWidget(previewGrid, 1);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdImport"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    // Room for the choices above and a few cards below them.
    resize(640, 580);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(encodingBox, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::onEncodingChosen);
    connect(separatorBox, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::onSeparatorChosen);
    connect(separatorEntry, &QLineEdit::textChanged, this, &ImportPreviewDialog::onSeparatorChosen);
    // The card separator goes the same way as the field separator, since it also changes what the
    // first row is.
    connect(cardSeparatorEntry, &QLineEdit::textChanged, this, &ImportPreviewDialog::onSeparatorChosen);
    connect(htmlBox, &QCheckBox::toggled, this, &ImportPreviewDialog::refresh);
    connect(headerRowBox, &QCheckBox::toggled, this, &ImportPreviewDialog::refresh);
    // Only a click is the user's own word on the first row; a guess ticks the box in code.
    connect(headerRowBox, &QCheckBox::clicked, this, [this] { headerRowChosen_ = true; });
    connect(questionColumnBox, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::refresh);
    connect(answerColumnBox, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::refresh);
    // One connection serves both radio buttons: they share a parent and so exclude each other, and
    // checking either one toggles this one.
    connect(newSetOption, &QRadioButton::toggled, this, &ImportPreviewDialog::refresh);
    connect(newSetEntry, &QLineEdit::textChanged, this, &ImportPreviewDialog::refresh);
}

// Copies what the loader guessed into the controls, from which format() later reads it. When the
// load failed there is nothing to copy, and refresh() shows the error.
void ImportPreviewDialog::showGuesses()
{
    if (!loaded_.source)
        return;
    // Unblocked, a new index here would run onEncodingChosen(), which loads the file again and
    // replaces loaded_ while it is being read.
    const QSignalBlocker blockEncoding(encodingBox);
    const QSignalBlocker blockSeparator(separatorBox);
    const QSignalBlocker blockEntry(separatorEntry);
    const QSignalBlocker blockHtml(htmlBox);
    encodingBox->setCurrentIndex(encodingBox->findData(static_cast<int>(loaded_.source->encoding)));
    const std::string &separator = loaded_.source->format.fieldSeparator;
    // Stays at "Other text" unless a named separator matches exactly: ";" gives index 2, while "|"
    // leaves 3 and is put in the text box below.
    int chosen = OtherSeparator;
    for (int i = 0; i < OtherSeparator; ++i) {
        if (separator == NamedSeparators[i].separator)
            chosen = i;
    }
    separatorBox->setCurrentIndex(chosen);
    separatorEntry->setText(chosen == OtherSeparator ? fromUtf8(separator) : QString());
    htmlBox->setChecked(loaded_.source->format.html);
    // The columns that header lines leave as sides, until the rows are read to list them all.
    const QSignalBlocker blockQuestion(questionColumnBox);
    const QSignalBlocker blockAnswer(answerColumnBox);
    for (QComboBox *box : {questionColumnBox, answerColumnBox}) {
        const std::size_t column =
            box == questionColumnBox ? loaded_.source->format.questionColumn : loaded_.source->format.answerColumn;
        // Just enough entries for the guessed index to exist: column 2 adds Column 1 to Column 3.
        // Without them setCurrentIndex() could not hold the guess and format() would lose it.
        for (std::size_t i = 0; i <= column; ++i)
            box->addItem(tr("Column %1").arg(i + 1));
        box->setCurrentIndex(static_cast<int>(column));
    }
    // Has to come after the separator boxes are set, because it parses with format(), which reads
    // them.
    guessHeaderRow();
}

// Ticks or clears the header row box by looking at the first row as the current separators cut it.
// It does nothing once the user has clicked the box. It works on a copy, so loaded_ keeps its own
// format.
void ImportPreviewDialog::guessHeaderRow()
{
    if (headerRowChosen_ || !loaded_.source)
        return;
    exchange::Source source = *loaded_.source;
    source.format = format();
    // The first row must come back among the rows to be judged, even if an earlier guess has
    // ticked the box.
    source.format.headerRow = false;
    // A fixed column keeps the guess independent of the question column chosen.
    source.format.questionColumn = 0;
    // The tests run from left to right, so the rows are parsed only if no header line has named
    // the columns already and there is a separator to cut at.
    const bool names = !source.headers.columnNames && !source.format.fieldSeparator.empty()
                       && exchange::firstRowNamesColumns(exchange::rowsOf(source).parsed.rows);
    // The callers refresh afterwards, so the toggled signal would only do that work twice.
    const QSignalBlocker blockHeaderRow(headerRowBox);
    headerRowBox->setChecked(names);
}

void ImportPreviewDialog::onSeparatorChosen()
{
    // Cut at another separator, the first row may name the columns where it did not before.
    guessHeaderRow();
    refresh();
}

// Reads the file again, as the text has to be decoded anew from its bytes. The separators, columns
// and ticks stay as they are in the controls; no new guesses are made. If the load fails,
// refresh() shows the error and disables Import, and the box stays usable for another try.
void ImportPreviewDialog::onEncodingChosen()
{
    const auto chosen = static_cast<exchange::SourceEncoding>(encodingBox->currentData().toInt());
    loaded_ = exchange::loadSource(fileNameForDisk(sourcePath_), chosen, PreviewBytes, true);
    refresh();
}

// This holds a value even after a failed load: the box then still stands at its first entry,
// UTF-8, unless the user has moved it.
std::optional<exchange::SourceEncoding> ImportPreviewDialog::encoding() const
{
    return static_cast<exchange::SourceEncoding>(encodingBox->currentData().toInt());
}

// Builds the format from the controls alone, so the preview and whoever asks after the dialog
// closes get the same choices. How a separator was chosen matters as well as its text: Semicolon
// picked by name, with no card separator, is read with quotes, while ";" typed under "Other text"
// is read without.
exchange::DelimitedFormat ImportPreviewDialog::format() const
{
    exchange::DelimitedFormat format;
    const int chosen = separatorBox->currentIndex();
    format.fieldSeparator = chosen == OtherSeparator ? separatorEntry->text().toStdString()
                                                     : std::string(NamedSeparators[chosen].separator);
    format.cardSeparator = cardSeparatorEntry->text().toStdString();
    // Separators of the user's own choosing come from sites that write no quotes.
    format.quoted = chosen != OtherSeparator && format.cardSeparator.empty();
    format.html = htmlBox->isChecked();
    format.headerRow = headerRowBox->isChecked();
    // An empty box has index -1, which would turn into a huge column number when made unsigned; it
    // counts as column 0 instead.
    format.questionColumn = static_cast<std::size_t>(std::max(questionColumnBox->currentIndex(), 0));
    format.answerColumn = static_cast<std::size_t>(std::max(answerColumnBox->currentIndex(), 0));
    return format;
}

bool ImportPreviewDialog::intoSetOnDisplay() const
{
    return shownSetOption->isChecked();
}

QString ImportPreviewDialog::newSetName() const
{
    // A name of nothing but spaces comes out empty, which keeps Import disabled in refresh().
    return newSetEntry->text().trimmed();
}

QString ImportPreviewDialog::summary() const
{
    return summaryLabel->text();
}

// Works out the whole preview again from loaded_ and the controls. The steps depend on each other:
// parse the rows, plan the import, list the columns, show the cards, then sum up. An early return
// leaves an empty grid, a message and Import disabled.
void ImportPreviewDialog::refresh()
{
    separatorEntry->setEnabled(separatorBox->currentIndex() == OtherSeparator);
    newSetEntry->setEnabled(newSetOption->isChecked());
    QPushButton *importButton = buttons->button(QDialogButtonBox::Ok);
    // Emptied before the checks below, so that no cards of an earlier choice stay beside an error
    // message.
    previewGrid->setRowCount(0);
    if (!loaded_.source) {
        summaryLabel->setText(loaded_.error ? ExchangeMessages::of(*loaded_.error) : QString());
        importButton->setEnabled(false);
        return;
    }
    exchange::Source source = *loaded_.source;
    source.format = format();
    if (source.format.fieldSeparator.empty()) {
        summaryLabel->setText(tr("Type the text between question and answer."));
        importButton->setEnabled(false);
        return;
    }
    // The columns on offer are those of the rows, so any column chosen here is one of them.
    const std::size_t questionColumn = source.format.questionColumn;
    source.format.questionColumn = 0;
    const exchange::SourceRows rows = exchange::rowsOf(source);
    // planImport() takes its columns from this same format, so the user's choice has to be back in
    // place before it runs.
    source.format.questionColumn = questionColumn;
    if (rows.error) {
        summaryLabel->setText(ExchangeMessages::of(*rows.error));
        importButton->setEnabled(false);
        return;
    }
    const bool intoShown = intoSetOnDisplay();
    // A new set holds no questions yet, so there are none to compare with.
    const std::vector<std::string> none;
    // Two ways to turn a side into stored bytes. This one goes through storableForSetFile(), which
    // may find no stored form for a side; asStored below keeps the UTF-8 bytes and accepts
    // whatever it is given.
    const auto windows1252 = [](std::string_view side) {
        return storableForSetFile(QString::fromUtf8(side.data(), static_cast<qsizetype>(side.size())));
    };
    const auto asStored = [](std::string_view side) { return std::optional<std::string>(side); };
    // Into the set on display, its own encoding and duplicate rule; a new set takes UTF-8 when
    // its cards need it.
    const bool shownIsUtf8 = intoShown && shownSetIsUtf8_;
    exchange::ImportPlan plan =
        shownIsUtf8
            ? exchange::planImport(rows.parsed.rows, source.format, setQuestions_, asStored, true)
            : exchange::planImport(rows.parsed.rows, source.format, intoShown ? setQuestions_ : none, windows1252);
    // A new set is first planned without UTF-8. A single side that does not fit is enough to plan
    // all the rows again as UTF-8, because a set has one encoding for all its cards. The set on
    // display is not switched here; its count goes into the summary.
    const bool newUtf8Set = !intoShown && plan.counts.unstorable > 0;
    if (newUtf8Set)
        plan = exchange::planImport(rows.parsed.rows, source.format, none, asStored, true);
    // Must match the conversion used for the final plan, since showCards() decodes the stored
    // bytes by it.
    const bool utf8 = shownIsUtf8 || newUtf8Set;
    // Needs the finished plan for the width of the widest row.
    showColumns(rows, plan);
    showCards(plan, utf8);

    QStringList lines;
    // tr() puts the number of imported cards in for %n and picks the plural form by it; the arg()
    // calls then fill %1, %2 and %3 in that order.
    QString counts = tr("%n cards will be added; %1 skipped: duplicates %2, empty questions %3", nullptr,
                        static_cast<int>(plan.counts.imported))
                         .arg(plan.counts.skipped())
                         .arg(plan.counts.duplicates)
                         .arg(plan.counts.emptyQuestions);
    if (plan.counts.unstorable > 0)
        counts += tr(", characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 "
                     "for them)")
                      .arg(plan.counts.unstorable);
    if (source.cutOff)
        counts += tr(" (in the first MB of the file; the rest is read when importing)");
    lines << counts + QLatin1Char('.');
    if (plan.leftOut.any())
        lines << ExchangeMessages::mediaLeftOut(plan.leftOut) + QLatin1Char('.');
    if (plan.widestRow > 2)
        lines << tr("Only the question and answer columns are imported; the others are ignored.");
    if (exchange::separatorNeverOccurs(rows))
        lines << tr("The separator never occurs: every card gets an empty answer.");
    summaryLabel->setText(lines.join(QLatin1Char('\n')));
    // The set on display needs no name; a new one must have more than spaces.
    importButton->setEnabled(intoShown || !newSetName().isEmpty());
}

// Shows at most ShownCards records, so a plan of 5000 cards fills 100 rows. The texts are decoded
// from the stored form, so the user sees what the set will hold and not what the source said.
void ImportPreviewDialog::showCards(const exchange::ImportPlan &plan, bool utf8)
{
    // The smaller number is taken before the cast, so a very large plan cannot overflow the int.
    const int shown = static_cast<int>(std::min<std::size_t>(plan.records.size(), ShownCards));
    previewGrid->setRowCount(shown);
    // The two encodings need different decoders. In the UTF-8 case a CR LF pair becomes one LF, a
    // plain line break in the cell.
    const auto text = [utf8](const std::string &stored) {
        return utf8 ? QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()))
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    : textFromSetFile(stored);
    };
    for (int row = 0; row < shown; ++row) {
        const storage::Record &record = plan.records[static_cast<std::size_t>(row)];
        previewGrid->setItem(row, 0, new QTableWidgetItem(text(record.sideA.text)));
        previewGrid->setItem(row, 1, new QTableWidgetItem(text(record.sideB.text)));
    }
    // Row heights depend on the wrapped text, so this waits until the cells are filled.
    previewGrid->resizeRowsToContents();
}

// Fills both column boxes again for the rows just parsed and keeps the choice by position, as the
// names change when the header row is ticked or cleared.
void ImportPreviewDialog::showColumns(const exchange::SourceRows &rows, const exchange::ImportPlan &plan)
{
    // With a widest row of 3 and 4 column names, 4 entries are offered. The floor of 2 makes sure
    // that the fallback entry for the answer, index 1, exists.
    const std::size_t columns = std::max({plan.widestRow, rows.columnNames.size(), std::size_t{2}});
    for (QComboBox *box : {questionColumnBox, answerColumnBox}) {
        // Clearing and filling a box changes its index, which is connected to refresh(), the
        // caller of this method; unblocked, the two would call each other over and over.
        const QSignalBlocker block(box);
        // Taken before clear(), which resets the index to -1.
        const int chosen = box->currentIndex();
        box->clear();
        for (std::size_t column = 0; column < columns; ++column) {
            const QString name =
                column < rows.columnNames.size() ? fromUtf8(rows.columnNames[column]).trimmed() : QString();
            box->addItem(name.isEmpty() ? tr("Column %1").arg(column + 1) : name);
        }
        // A choice that no longer exists falls back to the first column for the question and the
        // second for the answer: index 4 among 3 entries becomes 0 or 1.
        box->setCurrentIndex(chosen >= 0 && chosen < box->count() ? chosen : (box == questionColumnBox ? 0 : 1));
    }
}

void ImportPreviewDialog::fitNameBoxToText()
{
    // Thirty characters of a name at the box's own font, whatever the text size. A line edit's
    // own size hint holds seventeen 'x's; the rest of it is the frame and margins.
    const QFontMetrics metrics = newSetEntry->fontMetrics();
    const int xWidth = metrics.horizontalAdvance(QLatin1Char('x'));
    // The average width can be smaller than that of an 'x', so the larger of the two is used.
    const int characterWidth = std::max(xWidth, metrics.averageCharWidth());
    // With an 'x' of 7 pixels, a character of 8 and a hint of 125, this gives 125 - 119 + 240 =
    // 246. The hint does not depend on the minimum width, so repeated calls do not make the box
    // grow.
    newSetEntry->setMinimumWidth(newSetEntry->sizeHint().width() - 17 * xWidth + 30 * characterWidth);
}

// The minimum width is a fixed number of pixels worked out from the font, so it has to be worked
// out again when the font changes.
void ImportPreviewDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitNameBoxToText();
}
