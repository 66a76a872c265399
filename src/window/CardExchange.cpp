#include "window/CardExchange.h"

#include "exchange/CardImport.h"
#include "exchange/CardListCheck.h"
#include "exchange/SetExport.h"
#include "platform/Dialogs.h"
#include "platform/ModalScope.h"
#include "platform/SetFileText.h"
#include "platform/WorkingFolder.h"
#include "storage/SetFile.h"
#include "window/ImportPreviewDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

const QString ImportTitle = QStringLiteral("Import Cards");
const QString ExportTitle = QStringLiteral("Export Set");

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
    request.filter = QStringLiteral("Cards (*.csv;*.tsv;*.txt)|*.csv;*.tsv;*.txt|All Files (*)|*|");
    const QString source = dialogs_.openFile(request);
    if (!source.isEmpty())
        importFrom(source);
}

bool CardExchange::importInsteadOfOpening(const std::string &pathOnDisk)
{
    if (!storage::exists(pathOnDisk) || !exchange::isCardList(pathOnDisk))
        return false;
    importFrom(fileNameFromDisk(pathOnDisk));
    return true;
}

void CardExchange::importFrom(const QString &sourcePath)
{
    const QString setOnDisplay = setOnDisplay_();
    ImportPreviewDialog preview(sourcePath, setOnDisplay, questionsOf(setOnDisplay), window_);
    {
        ModalScope modal;
        if (preview.exec() != QDialog::Accepted)
            return;
    }
    const QString set = preview.intoSetOnDisplay()
                            ? setOnDisplay
                            : QDir(workingFolder::current()).filePath(preview.newSetName() + QStringLiteral(".dfc"));
    if (!preview.intoSetOnDisplay() && storage::exists(fileNameForDisk(set))) {
        dialogs_.messageBox(QStringLiteral("A set named %1 already exists. Choose another name, or open the set and "
                                           "import into it.")
                                .arg(preview.newSetName()),
                            MessageButtons::Ok, MessageIcon::Warning, ImportTitle);
        return;
    }

    exchange::ImportRequest request;
    request.source = fileNameForDisk(sourcePath);
    request.set = fileNameForDisk(set);
    request.encoding = preview.encoding();
    request.format = preview.format();
    request.setMustExist = preview.intoSetOnDisplay();
    request.windows1252 = [](std::string_view side) {
        return storableForSetFile(QString::fromUtf8(side.data(), static_cast<qsizetype>(side.size())));
    };
    // A big file takes a while; a small one is done before the box would show.
    QProgressDialog progress(QStringLiteral("Importing cards..."), QStringLiteral("Cancel"), 0, 100, window_);
    progress.setObjectName(QStringLiteral("frmImportProgress"));
    progress.setWindowTitle(ImportTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    request.progress = [&progress](int percent) {
        progress.setValue(percent);
        return !progress.wasCanceled();
    };
    const exchange::ImportResult result = exchange::importCards(request);
    progress.reset();
    if (result.cancelled)
        return;
    if (!result.done()) {
        dialogs_.messageBox(QString::fromStdString(result.error), MessageButtons::Ok, MessageIcon::Error, ImportTitle);
        return;
    }
    QString said = QString::fromStdString(exchange::describeImport(result.counts));
    if (result.hiddenBehindBlankLine)
        said += QStringLiteral("\nA card with an empty question comes before them, so the set does not show them.");
    dialogs_.messageBox(said, MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    showSet_(set);
}

void CardExchange::exportSet()
{
    const QString set = setOnDisplay_();
    if (set.isEmpty())
        return;
    OpenFileRequest request;
    request.initialFolder = workingFolder::current();
    request.filter = QStringLiteral("Tab-separated text for flashcard programs (*.txt)|*.txt|Comma-separated values "
                                    "for spreadsheets (*.csv)|*.csv|");
    const QString file = dialogs_.saveFile(request);
    if (file.isEmpty())
        return;
    const std::string target = fileNameForDisk(file);
    const exchange::ExportResult result =
        exchange::exportSet(fileNameForDisk(set), target, exchange::exportFormatFor(target));
    if (!result.error.empty()) {
        dialogs_.messageBox(QString::fromStdString(result.error), MessageButtons::Ok, MessageIcon::Error, ExportTitle);
        return;
    }
    dialogs_.messageBox(QStringLiteral("%1 cards exported into %2").arg(result.cards).arg(QFileInfo(file).fileName()),
                        MessageButtons::Ok, MessageIcon::Information, ExportTitle);
}
