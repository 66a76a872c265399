// Every file filter the program offers, shown in a real file dialog: each lists the files it
// names and no others (Qt reads the patterns of a filter separated by blanks). And the export
// through the real save dialog: the chosen filter gives the format and the extension.
#include "exchange/DelimitedReader.h"
#include "platform/QtDialogs.h"
#include "support/FileBytes.h"
#include "support/ModalBoxWatch.h"
#include "support/WaitFor.h"
#include "support/WindowHarness.h"
#include "window/CardExchange.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// One file of each kind the program reads or writes, and one it has nothing to do with.
void writeOneFileOfEachKind()
{
    for (const char *name : {"a.csv", "b.tsv", "c.txt", "d.dfc", "e.pdf", "f.doc"})
        writeBytes(name, "x\ty\n");
}

// The files a real dialog lists, filter by filter, for the request the program made.
std::map<QString, QStringList> listedUnderEachFilter(const OpenFileRequest &request,
                                                     const std::map<QString, QStringList> &expected)
{
    std::map<QString, QStringList> listed;
    QtDialogs dialogs;
    ModalBoxWatch watch("the file dialog to open", [&](QWidget *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        ASSERT_NE(dialog, nullptr);
        auto *files = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(files, nullptr);
        const auto shown = [files, dialog] {
            QStringList names;
            const QModelIndex folder = files->rootIndex();
            for (int row = 0; row < files->model()->rowCount(folder); ++row) {
                const QModelIndex file = files->model()->index(row, 0, folder);
                // Folders are listed under every filter, to go into; only files are filtered.
                const bool isFolder = QFileInfo(dialog->directory().filePath(file.data().toString())).isDir();
                if (file.flags().testFlag(Qt::ItemIsEnabled) && !isFolder)
                    names << file.data().toString();
            }
            names.sort();
            return names;
        };
        for (const QString &filter : dialog->nameFilters()) {
            dialog->selectNameFilter(filter);
            const auto wanted = expected.find(filter);
            // The folder is read in the background: wait for what the filter should list.
            if (wanted != expected.end()) {
                EXPECT_TRUE(waitFor("the files of " + filter.toStdString(), [&] { return shown() == wanted->second; }));
            }
            listed[filter] = shown();
        }
        dialog->reject();
    });
    EXPECT_EQ(dialogs.openFile(request), QString());
    return listed;
}

TEST(FileFilters, EachFilterOfTheProgramListsItsFilesInARealDialog)
{
    WindowHarness harness;
    harness.openSet("animals.dfc", records({{"Dog", "Hund"}}));
    writeOneFileOfEachKind();
    std::map<QString, OpenFileRequest> requests;
    harness.dialogs.expectOpenFile(QString());
    harness.choose("mnuOpenGame");
    requests[QStringLiteral("open")] = harness.dialogs.lastOpenRequest();
    harness.dialogs.expectOpenFile(QString());
    harness.choose("mnuImport");
    requests[QStringLiteral("import")] = harness.dialogs.lastOpenRequest();
    harness.dialogs.expectSaveFile(QString());
    harness.choose("mnuExport");
    requests[QStringLiteral("export")] = harness.dialogs.lastOpenRequest();
    ASSERT_TRUE(harness.dialogs.allAnswered());

    const std::map<QString, std::map<QString, QStringList>> expected = {
        {QStringLiteral("open"), {{"Flashcard Set (*.dfc)", {"animals.dfc", "d.dfc"}}}},
        {QStringLiteral("import"),
         {{"Cards (*.csv *.tsv *.txt)", {"a.csv", "b.tsv", "c.txt"}},
          {"All Files (*)", {"a.csv", "animals.dfc", "b.tsv", "c.txt", "d.dfc", "e.pdf", "f.doc"}}}},
        {QStringLiteral("export"),
         {{"Tab-separated text for flashcard programs (*.txt)", {"c.txt"}},
          {"Comma-separated values for spreadsheets (*.csv)", {"a.csv"}}}},
    };
    for (const auto &[command, filters] : expected) {
        OpenFileRequest request = requests.at(command);
        request.initialFolder = QString::fromStdString(harness.folder.path().string());
        EXPECT_EQ(listedUnderEachFilter(request, filters), filters) << command.toStdString();
    }
}

// "Comma-separated values" picked in the real save dialog and a name typed without an
// extension: the file gets ".csv" and holds CSV, read back by a CSV reader.
TEST(FileFilters, ExportWritesTheFormatOfTheFilterChosenInARealDialog)
{
    WindowHarness harness;
    harness.openSet("animals.dfc", records({{"Dog, big", "Hund"}, {"cat", "Katze"}}));
    const QString folder = QString::fromStdString(harness.folder.path().string());
    QWidget parent;
    QtDialogs dialogs(&parent);
    const QString set = folder + QStringLiteral("/animals.dfc");
    CardExchange exchange(
        &parent, dialogs, [&] { return set; }, [](const QString &) {});
    QString told;
    ModalBoxWatch saving(
        "the save dialog to open",
        [&](QWidget *box) {
            auto *dialog = qobject_cast<QFileDialog *>(box);
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            // As a user picks the second type: the list has the focus, Down moves to it.
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(dialog->selectedNameFilter(), "Comma-separated values for spreadsheets (*.csv)");
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("for_spreadsheet"));
            auto *save =
                dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
            ASSERT_TRUE(save->isEnabled());
            save->click();
        },
        [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr; });
    ModalBoxWatch done(
        "the message that the set was exported",
        [&](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            told = message->text();
            message->accept();
        },
        [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; });
    exchange.exportSet();
    EXPECT_EQ(told, "2 cards exported into for_spreadsheet.csv");
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/for_spreadsheet")));
    const std::string csv = readBytes("for_spreadsheet.csv");
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF")) << "spreadsheets read it as UTF-8";
    exchange::DelimitedFormat format;
    format.fieldSeparator = ",";
    const exchange::ParsedRows rows = exchange::readRows(std::string_view(csv).substr(3), format);
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0].fields, (std::vector<std::string>{"Dog, big", "Hund"}));
    EXPECT_EQ(rows.rows[1].fields, (std::vector<std::string>{"cat", "Katze"}));
}

} // namespace
