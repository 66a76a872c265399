// What a new user does in the first hour, across the features, through the real window: the
// real file dialogs and message boxes where the journey meets them, what the window then
// shows, and what is on disk afterwards.
#include "exchange/DelimitedReader.h"
#include "platform/QtDialogs.h"
#include "support/FileBytes.h"
#include "support/ModalBoxWatch.h"
#include "support/WaitFor.h"
#include "support/WindowHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Bom = "\xEF\xBB\xBF";

template <class Box>
bool boxIsUp()
{
    return qobject_cast<Box *>(QApplication::activeModalWidget()) != nullptr;
}

bool previewIsUp()
{
    QWidget *box = QApplication::activeModalWidget();
    return box && box->objectName() == QLatin1String("frmImport");
}

// Puts the name into the real file dialog's name box and presses its Open or Save button.
void enterNameAndAccept(QWidget *box, const QString &name, QDialogButtonBox::StandardButton button)
{
    auto *dialog = qobject_cast<QFileDialog *>(box);
    ASSERT_NE(dialog, nullptr);
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameBox, nullptr);
    nameBox->setFocus();
    nameBox->setText(name);
    QPushButton *accept = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(button);
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(accept->isEnabled()) << "nothing to accept in the file dialog";
    accept->click();
}

// The real file dialog to open, answered with a typed path.
std::unique_ptr<ModalBoxWatch> openDialogAnswered(const QString &path)
{
    return std::make_unique<ModalBoxWatch>(
        "the file dialog to open", [path](QWidget *box) { enterNameAndAccept(box, path, QDialogButtonBox::Open); },
        boxIsUp<QFileDialog>);
}

// The real message box that closes the journey's command: its text is kept and it is closed
// with OK.
std::unique_ptr<ModalBoxWatch> messageRead(QString &text, QString &title)
{
    return std::make_unique<ModalBoxWatch>(
        "the message box",
        [&text, &title](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            ASSERT_NE(message, nullptr);
            text = message->text();
            title = message->windowTitle();
            message->button(QMessageBox::Ok)->click();
        },
        boxIsUp<QMessageBox>);
}

QString cell(QWidget *preview, int row, int column)
{
    const QTableWidgetItem *item = preview->findChild<QTableWidget *>(QStringLiteral("grdPreview"))->item(row, column);
    return item ? item->text() : QString();
}

int rowsShown(QWidget *preview)
{
    return preview->findChild<QTableWidget *>(QStringLiteral("grdPreview"))->rowCount();
}

QString summaryOf(QWidget *preview)
{
    return preview->findChild<QLabel *>(QStringLiteral("lblSummary"))->text();
}

void pressImport(QWidget *preview)
{
    auto *button = preview->findChild<QPushButton *>(QStringLiteral("cmdImport"));
    ASSERT_TRUE(button->isEnabled()) << summaryOf(preview).toStdString();
    button->click();
}

// A window on the real boxes, modal to it as in the program.
class RealBoxesJourney : public ::testing::Test {
protected:
    RealBoxesJourney() { realDialogs.setParent(&harness.window()); }

    QString pathOf(const std::string &fileName) const
    {
        return QString::fromStdString((harness.folder.path() / fileName).string());
    }

    QtDialogs realDialogs;
    WindowHarness harness{realDialogs};
};

// A German student's word list from Calc: a header row above Cyrillic and German words, split by
// semicolons. The preview names the columns by the header row, the header row is no card, and
// the new set opens at its first word.
TEST_F(RealBoxesJourney, ACalcListWithAHeaderRowComesInThroughFileImport)
{
    writeBytes("russisch.csv", "Russisch;Deutsch\n"
                               "\xD0\xB4\xD0\xB0;ja\n"
                               "\xD0\xBD\xD0\xB5\xD1\x82;nein\n"
                               "\xD1\x83\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0;Stra\xC3\x9F"
                               "e, Gasse\n");
    const auto fileDialog = openDialogAnswered(pathOf("russisch.csv"));
    bool headerRowTicked = false;
    QStringList questionColumns;
    QString questionColumn;
    QString answerColumn;
    QStringList shownRows;
    ModalBoxWatch preview(
        "the import preview",
        [&](QWidget *box) {
            headerRowTicked = box->findChild<QCheckBox *>(QStringLiteral("chkHeaderRow"))->isChecked();
            auto *questions = box->findChild<QComboBox *>(QStringLiteral("cboQuestionColumn"));
            for (int i = 0; i < questions->count(); ++i)
                questionColumns << questions->itemText(i);
            questionColumn = questions->currentText();
            answerColumn = box->findChild<QComboBox *>(QStringLiteral("cboAnswerColumn"))->currentText();
            for (int row = 0; row < rowsShown(box); ++row)
                shownRows << cell(box, row, 0) + QLatin1Char('|') + cell(box, row, 1);
            pressImport(box);
        },
        previewIsUp);
    QString told;
    QString title;
    const auto message = messageRead(told, title);
    harness.choose("mnuImport");

    EXPECT_TRUE(fileDialog->acted());
    EXPECT_TRUE(headerRowTicked) << "the first row was not taken for the names of the columns";
    EXPECT_EQ(questionColumns, QStringList({"Russisch", "Deutsch"}));
    EXPECT_EQ(questionColumn, "Russisch");
    EXPECT_EQ(answerColumn, "Deutsch");
    EXPECT_EQ(shownRows, QStringList({QStringLiteral("да|ja"), QStringLiteral("нет|nein"),
                                      QStringLiteral("улица|Straße, Gasse")}));
    EXPECT_EQ(title, "Import Cards");
    EXPECT_EQ(told, "3 cards imported; 0 skipped: duplicates 0, empty questions 0");
    EXPECT_EQ(readBytes("russisch.dfc"), Bom
                                             + records({{"\xD0\xB4\xD0\xB0", "ja"},
                                                        {"\xD0\xBD\xD0\xB5\xD1\x82", "nein"},
                                                        {"\xD1\x83\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0", "Stra\xC3\x9F"
                                                                                                     "e, Gasse"}}));
    EXPECT_EQ(harness.set().SetFileName, "russisch.dfc");
    EXPECT_EQ(harness.set().TotalCards, 3u);
    EXPECT_EQ(harness.text("txtSideA"), QStringLiteral("да"));
}

// A teacher leaving Anki imports its "Notes in Plain Text" export: the header lines, the note
// type and the deck are no cards and no sides, the cloze asks with a gap and answers whole, and
// what a set cannot hold is said.
TEST_F(RealBoxesJourney, AnAnkiPlainTextExportComesInWithoutItsHeaderLines)
{
    writeBytes("Deutsch.txt", "#separator:tab\n#html:true\n#notetype column:1\n#deck column:2\n#tags column:5\n"
                              "Basic\tDeutsch\tder Hund [sound:x.mp3]\tthe dog\tnouns\n"
                              "Cloze\tDeutsch\t{{c1::Berlin}} ist die Hauptstadt\t\tcities\n");
    const auto fileDialog = openDialogAnswered(pathOf("Deutsch.txt"));
    QStringList shownRows;
    QString summary;
    ModalBoxWatch preview(
        "the import preview",
        [&](QWidget *box) {
            summary = summaryOf(box);
            for (int row = 0; row < rowsShown(box); ++row)
                shownRows << cell(box, row, 0) + QLatin1Char('|') + cell(box, row, 1);
            pressImport(box);
        },
        previewIsUp);
    QString told;
    QString title;
    const auto message = messageRead(told, title);
    harness.choose("mnuImport");

    EXPECT_TRUE(fileDialog->acted());
    EXPECT_EQ(shownRows, QStringList({"der Hund|the dog", "[...] ist die Hauptstadt|Berlin ist die Hauptstadt"}));
    EXPECT_TRUE(summary.contains(QStringLiteral("1 sound left out: sets hold text."))) << summary.toStdString();
    EXPECT_EQ(title, "Import Cards");
    EXPECT_EQ(told, "2 cards imported; 0 skipped: duplicates 0, empty questions 0\n"
                    "1 sound left out: sets hold text.");
    EXPECT_EQ(readBytes("Deutsch.dfc"),
              records({{"der Hund", "the dog"}, {"[...] ist die Hauptstadt", "Berlin ist die Hauptstadt"}}));
    EXPECT_EQ(harness.text("txtSideA"), "der Hund");
}

// A set is opened and exported for a spreadsheet through the real dialogs: the filter chosen
// gives the format, the typed name takes its extension, and a CSV reader reads the cards back
// with their apostrophes, commas and line breaks.
TEST_F(RealBoxesJourney, AnExportChosenAsCsvReadsBackInACsvReader)
{
    // A set holds no double quote: one typed is kept as two apostrophes.
    writeBytes(
        "phrases.dfc",
        records({{"He said ''hi''", "Er sagte ''hallo''"}, {"one, two", "eins, zwei"}, {"two\r\nlines", "zwei"}}));
    const auto openDialog = openDialogAnswered(pathOf("phrases.dfc"));
    harness.choose("mnuOpenGame");
    ASSERT_TRUE(openDialog->acted());
    ASSERT_EQ(harness.set().TotalCards, 3u);

    ModalBoxWatch saveDialog(
        "the save dialog",
        [&](QWidget *box) {
            auto *types = box->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(qobject_cast<QFileDialog *>(box)->selectedNameFilter(),
                      "Comma-separated values for spreadsheets (*.csv)");
            enterNameAndAccept(box, QStringLiteral("for_spreadsheet"), QDialogButtonBox::Save);
        },
        boxIsUp<QFileDialog>);
    QString told;
    QString title;
    const auto message = messageRead(told, title);
    harness.choose("mnuExport");

    EXPECT_TRUE(saveDialog.acted());
    EXPECT_EQ(title, "Export Set");
    EXPECT_EQ(told, "3 cards exported into for_spreadsheet.csv");
    EXPECT_FALSE(fs::exists("for_spreadsheet"));
    const std::string csv = readBytes("for_spreadsheet.csv");
    ASSERT_TRUE(csv.starts_with(Bom)) << "spreadsheets read it as UTF-8";
    exchange::DelimitedFormat format;
    format.fieldSeparator = ",";
    const exchange::ParsedRows rows = exchange::readRows(std::string_view(csv).substr(Bom.size()), format);
    ASSERT_EQ(rows.rows.size(), 3u) << csv;
    EXPECT_EQ(rows.rows[0].fields, (std::vector<std::string>{"He said ''hi''", "Er sagte ''hallo''"}));
    EXPECT_EQ(rows.rows[1].fields, (std::vector<std::string>{"one, two", "eins, zwei"}));
    EXPECT_EQ(rows.rows[2].fields, (std::vector<std::string>{"two\r\nlines", "zwei"}));
    // The set on display is as it was.
    EXPECT_EQ(harness.set().SetFileName, "phrases.dfc");
    EXPECT_EQ(harness.text("txtSideA"), "He said ''hi''");
}

// Types the text key by key, in any script: each key gives its character as a keyboard or
// an input method would.
void typeText(WindowHarness &harness, const char *boxName, const QString &text)
{
    QWidget *box = harness.control(boxName);
    ASSERT_TRUE(box && box->isVisibleTo(&harness.window())) << boxName << " is hidden";
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// Scripted boxes: the journeys below meet no file dialog, and their questions are the
// window's own texts.
void createSetWithCards(WindowHarness &harness, const QString &name,
                        const std::vector<std::pair<QString, QString>> &cards)
{
    harness.dialogs.expectInput("Give your flashcard set a name and click OK", "Flashcard Set Name", name);
    harness.choose("mnuCreatGame");
    for (const auto &[question, answer] : cards) {
        typeText(harness, "txtAddSideA", question);
        typeText(harness, "txtAddSideB", answer);
        harness.dialogs.expectMessage("Your Flashcard Was Entered Successfully Into Flash Set " + name + ".dfc",
                                      MessageButtons::Ok, MessageIcon::None, "Corvanta Mnemoria");
        harness.click("cmdSave");
    }
    harness.exitInputScreen();
}

// A set is made and studied on the first day; the next day the program is started again and
// Review Due brings the cards that fell due, counting down, with the grades in the new set's own
// log.
TEST(FirstHourJourney, ACreatedSetIsGradedAndReviewedTheNextDay)
{
    WindowHarness harness;
    createSetWithCards(harness, "Vokabeln", {{"Haus", "house"}, {"Baum", "tree"}, {"Katze", "cat"}, {"Hund", "dog"}});
    ASSERT_TRUE(harness.dialogs.allAnswered());
    // Day one, from the last card added, the one on display: two are missed, one is easy, one
    // is left unseen.
    for (const auto &[question, grade] : std::vector<std::pair<QString, const char *>>{
             {"Hund", "cmdAgain"}, {"Haus", "cmdAgain"}, {"Baum", "cmdEasy"}}) {
        ASSERT_EQ(harness.text("txtSideA"), question);
        harness.click("cmdNextSideB");
        ASSERT_TRUE(harness.shown("fraGrade")) << "no grade is offered for the new set";
        harness.click(grade);
    }
    const std::string dayOne = "2026-12-16T12:00:00Z\tagain\tHund\n"
                               "2026-12-16T12:00:00Z\tagain\tHaus\n"
                               "2026-12-16T12:00:00Z\teasy\tBaum\n";
    EXPECT_EQ(readBytes(".Vokabeln.dfc.reviews"), dayOne);

    harness.wallClock = harness.wallClock.addDays(1);
    harness.restart();
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "Vokabeln.dfc").string()));
    harness.choose("mnuOpenGame");
    ASSERT_EQ(harness.set().TotalCards, 4u);
    harness.choose("mnuReviewDue");
    std::multiset<QString> reviewed;
    std::string dayTwo;
    for (const char *left : {"3 left", "2 left", "1 left"}) {
        ASSERT_TRUE(harness.shown("lblReviewLeft"));
        EXPECT_EQ(harness.text("lblReviewLeft"), left);
        const QString question = harness.text("txtSideA");
        reviewed.insert(question);
        harness.click("cmdNextSideB");
        if (std::string(left) == "1 left")
            harness.dialogs.expectMessage(
                "That was the last card of this review. You can go on studying the cards freely.", MessageButtons::Ok,
                MessageIcon::Information, "Review Finished");
        harness.click("cmdGood");
        dayTwo += "2026-12-17T12:00:00Z\tgood\t" + question.toStdString() + "\n";
    }
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_FALSE(harness.shown("lblReviewLeft"));
    // The missed cards and the unseen one; the easy one is not due for days.
    EXPECT_EQ(reviewed, (std::multiset<QString>{"Hund", "Haus", "Katze"}));
    EXPECT_EQ(readBytes(".Vokabeln.dfc.reviews"), dayOne + dayTwo);
}

// A Japanese learner's first card goes into a new set as typed: no question about the set's
// encoding, and a set file marked as UTF-8 that reads back the same after a restart.
TEST(FirstHourJourney, AJapaneseFirstCardInANewSetIsKeptAsUtf8)
{
    WindowHarness harness;
    createSetWithCards(harness, "nihongo", {{QStringLiteral("日本語"), QStringLiteral("にほんご")}});
    EXPECT_TRUE(harness.dialogs.allAnswered())
        << "a question came: " << harness.dialogs.shown().join(", ").toStdString();
    EXPECT_EQ(readBytes("nihongo.dfc"), Bom + records({{"日本語", "にほんご"}}));
    EXPECT_EQ(harness.text("txtSideA"), QStringLiteral("日本語"));

    harness.restart();
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "nihongo.dfc").string()));
    harness.choose("mnuOpenGame");
    EXPECT_EQ(harness.text("txtSideA"), QStringLiteral("日本語"));
    harness.click("cmdNextSideB");
    EXPECT_EQ(harness.text("txtSideB"), QStringLiteral("にほんご"));
}

} // namespace
