/*
 * Carries out the import of cards from a file and the export of a set into one, from the first
 * question to the last message. Both ways into an import meet in importFrom(): the preview settles
 * encoding, format and target, an ImportRequest takes these along with callbacks for conversion,
 * progress and the UTF-8 question, and the target is shown after the result is reported.
 * exportSet() settles the name before the format, because the name can decide it. Cancelling at a
 * dialog ends either path without a message.
 */
#include "window/CardExchange.h"

#include "exchange/CardImport.h"
#include "exchange/CardListCheck.h"
#include "exchange/SetExport.h"
#include "platform/Dialogs.h"
#include "platform/FileFailure.h"
#include "platform/ModalScope.h"
#include "platform/SetFileText.h"
#include "platform/WorkingFolder.h"
#include "storage/SetFile.h"
#include "window/ExchangeMessages.h"
#include "window/FailureReason.h"
#include "window/ImportPreviewDialog.h"
#include "window/Utf8Conversion.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include <array>
#include <utility>

namespace {

// Titles translated when asked for, once the language is known.
QString importTitle()
{
    return CardExchange::tr("Import Cards");
}

QString exportTitle()
{
    return CardExchange::tr("Export Set");
}

// Collects the question side of the set's records for the import preview. With no set on display
// the list is empty and no file is read.
std::vector<std::string> questionsOf(const QString &set)
{
    std::vector<std::string> questions;
    if (set.isEmpty())
        return questions;
    storage::readRecords(fileNameForDisk(set), [&](const storage::Record &record) {
        questions.push_back(record.sideA.text);
        return true;
    });
    return questions;
}

} // namespace

// The window is the QObject parent and so deletes this object. The dialogs are kept by reference
// and must outlive it. setOnDisplay is called at the start of each import or export, not here, so
// the answer is the set shown at that moment.
CardExchange::CardExchange(QWidget *window, Dialogs &dialogs, std::function<QString()> setOnDisplay,
                           std::function<void(const QString &)> showSet)
    : QObject(window)
    , window_(window)
    , dialogs_(dialogs)
    , setOnDisplay_(std::move(setOnDisplay))
    , showSet_(std::move(showSet))
{
}

void CardExchange::importCards()
{
    OpenFileRequest request;
    request.initialFolder = workingFolder::current();
    request.filter =
        QStringLiteral("%1 (*.csv;*.tsv;*.txt)|*.csv;*.tsv;*.txt|%2 (*)|*|").arg(tr("Cards"), tr("All Files"));
    const QString source = dialogs_.openFile(request);
    if (!source.isEmpty())
        importFrom(source);
}

// True means that the file was dealt with as a card list, even when the user then cancels the
// preview or the import fails. The caller must not go on to open it as a set in those cases
// either.
bool CardExchange::importInsteadOfOpening(const std::string &pathOnDisk)
{
    if (!storage::exists(pathOnDisk) || !exchange::isCardList(pathOnDisk))
        return false;
    importFrom(fileNameFromDisk(pathOnDisk));
    return true;
}

void CardExchange::importFrom(const QString &sourcePath)
{
    // Asked once and kept, so that the preview, its list of questions and the target path below
    // all speak of the same set.
    const QString setOnDisplay = setOnDisplay_();
    ImportPreviewDialog preview(sourcePath, setOnDisplay, questionsOf(setOnDisplay), window_);
    {
        // The inner block ends the modal scope as soon as the preview closes, before the message
        // boxes and the progress box further down.
        ModalScope modal;
        if (preview.exec() != QDialog::Accepted)
            return;
    }
    // A new set goes into the working folder: the name "Verbs" with the folder /home/me/sets gives
    // /home/me/sets/Verbs.dfc.
    const QString set = preview.intoSetOnDisplay()
                            ? setOnDisplay
                            : QDir(workingFolder::current()).filePath(preview.newSetName() + QStringLiteral(".dfc"));
    // Tested before anything is written, because the import would otherwise be aimed at a set the
    // user did not pick. A set on display is expected to exist and skips the test.
    if (!preview.intoSetOnDisplay() && storage::exists(fileNameForDisk(set))) {
        dialogs_.messageBox(
            tr("A set named %1 already exists. Choose another name, or open the set and import into it.")
                .arg(preview.newSetName()),
            MessageButtons::Ok, MessageIcon::Warning, importTitle());
        return;
    }

    exchange::ImportRequest request;
    request.source = fileNameForDisk(sourcePath);
    request.set = fileNameForDisk(set);
    request.encoding = preview.encoding();
    request.format = preview.format();
    // True for the set on display, which was there when the preview opened; false for a new set,
    // whose file is still to be made.
    request.setMustExist = preview.intoSetOnDisplay();
    // A string_view need not end in a zero byte, so its length is passed along with its data.
    request.windows1252 = [](std::string_view side) {
        return storableForSetFile(QString::fromUtf8(side.data(), static_cast<qsizetype>(side.size())));
    };
    request.recodeToUtf8 = windows1252AsUtf8;
    const QString setName = QFileInfo(set).fileName();
    // This callback holds setName by reference, and the one for progress holds the progress box
    // the same way. Both are locals of this method, so the request must not be used after it
    // returns.
    request.convertSetToUtf8 = [this, &setName](std::size_t cards) { return offerUtf8(setName, cards); };
    // A big file takes a while; a small one is done before the box would show.
    QProgressDialog progress(tr("Importing cards..."), tr("Cancel"), 0, 100, window_);
    progress.setObjectName(QStringLiteral("frmImportProgress"));
    progress.setWindowTitle(importTitle());
    progress.setWindowModality(Qt::WindowModal);
    // In milliseconds: the box appears only if the import is expected to last longer than half a
    // second.
    progress.setMinimumDuration(500);
    // For a modal progress box setValue() also processes pending events, which is how a click on
    // Cancel gets noticed while the import keeps this thread busy. Returning false passes the
    // cancellation on to the import.
    request.progress = [&progress](int percent) {
        progress.setValue(percent);
        return !progress.wasCanceled();
    };
    const exchange::ImportResult result = exchange::importCards(request);
    // Hides the progress box before a message box can open over it.
    progress.reset();
    // Has to come before the test of done(): the branch after it reads result.error, which a
    // cancelled import need not have set.
    if (result.cancelled)
        return;
    if (!result.done()) {
        dialogs_.messageBox(ExchangeMessages::of(*result.error), MessageButtons::Ok, MessageIcon::Error, importTitle());
        return;
    }
    // The same counts the command line reports, in the window's language.
    QString said = tr("%n cards imported; %1 skipped: duplicates %2, empty questions %3", nullptr,
                      static_cast<int>(result.counts.imported))
                       .arg(result.counts.skipped())
                       .arg(result.counts.duplicates)
                       .arg(result.counts.emptyQuestions);
    // The remaining parts are added only when they have something to tell, so a plain import
    // reports just its counts.
    if (result.counts.unstorable > 0)
        said += tr(", characters the set cannot hold %1").arg(result.counts.unstorable);
    if (result.leftOut.any())
        said += QLatin1Char('\n') + ExchangeMessages::mediaLeftOut(result.leftOut) + QLatin1Char('.');
    if (result.hiddenBehindBlankLine)
        said +=
            QLatin1Char('\n') + tr("A card with an empty question comes before them, so the set does not show them.");
    dialogs_.messageBox(said, MessageButtons::Ok, MessageIcon::Information, importTitle());
    // The import itself succeeded here, so this warning follows the counts instead of replacing
    // them, and the set is still shown afterwards.
    if (result.notConfirmedOnDisk) {
        dialogs_.messageBox(
            withReason(tr("The cards were imported."), result.notConfirmedOnDisk, QFileInfo(set).fileName()),
            MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
    }
    showSet_(set);
}

bool CardExchange::offerUtf8(const QString &setName, std::size_t cards)
{
    const QString question =
        tr("The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to "
           "import.\n\nConvert the set to UTF-8, which holds every language? All its cards stay as they are, but "
           "older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others "
           "imported.",
           nullptr, static_cast<int>(cards))
            .arg(setName);
    // Only Yes converts the set; closing the box in another way counts as a refusal.
    return dialogs_.messageBox(question, MessageButtons::YesNo, MessageIcon::Question, Utf8Conversion::title())
           == MessageAnswer::Yes;
}

void CardExchange::exportSet()
{
    const QString set = setOnDisplay_();
    if (set.isEmpty())
        return;
    OpenFileRequest request;
    request.initialFolder = workingFolder::current();
    // The order of these two filters must match the Filters array below, since the dialog reports
    // the choice as an index.
    request.filter =
        QStringLiteral("%1 (*.txt)|*.txt|%2 (*.csv)|*.csv|")
            .arg(tr("Tab-separated text for flashcard programs"), tr("Comma-separated values for spreadsheets"));
    const SaveFileChoice choice = dialogs_.saveFile(request);
    if (choice.path.isEmpty())
        return;
    // The filters in their order: what the chosen one writes, and its extension.
    static constexpr std::array<std::pair<exchange::ExportFormat, const char *>, 2> Filters = {
        {{exchange::ExportFormat::Tsv, "txt"}, {exchange::ExportFormat::Csv, "csv"}}};
    // Index 1 is the comma-separated format; any other index falls back to the tab-separated one,
    // which keeps at() within the array.
    const auto &[filterFormat, extension] = Filters.at(choice.filter == 1 ? 1 : 0);
    QString file = choice.path;
    // The suffix is what follows the last dot. "words" under the second filter becomes
    // "words.csv", while "unit1.2" already has the suffix "2" and keeps its name.
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QLatin1Char('.') + QLatin1String(extension);
        // The dialog agreed to the name as typed; a file under the name with its extension is
        // another one, and is replaced only when the user says so.
        if (QFileInfo::exists(file)
            && dialogs_.messageBox(tr("%1 already exists. Replace it?").arg(QFileInfo(file).fileName()),
                                   MessageButtons::YesNoDefaultNo, MessageIcon::Warning, exportTitle())
                   != MessageAnswer::Yes)
            return;
    }
    const std::string target = fileNameForDisk(file);
    // An extension the user typed that names a format ("words.csv" under the first filter)
    // is their choice; any other name is written in the chosen filter's format.
    const exchange::ExportFormat format = exchange::exportFormatNamedBy(target).value_or(filterFormat);
    const exchange::ExportResult result = exchange::exportSet(fileNameForDisk(set), target, format);
    if (result.error) {
        dialogs_.messageBox(ExchangeMessages::of(*result.error), MessageButtons::Ok, MessageIcon::Error, exportTitle());
        return;
    }
    dialogs_.messageBox(
        tr("%n cards exported into %1", nullptr, static_cast<int>(result.cards)).arg(QFileInfo(file).fileName()),
        MessageButtons::Ok, MessageIcon::Information, exportTitle());
    // The file has been written by now, so this is a second message after the count and not an
    // export error.
    if (result.notConfirmedOnDisk) {
        dialogs_.messageBox(fileFailureReason(*result.notConfirmedOnDisk, QFileInfo(file).fileName()),
                            MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
    }
}
