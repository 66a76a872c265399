// File > Import Cards..., File > Export Set..., and a list of cards handed over as a set: the
// preview the user sees, what the set holds afterwards, and the message that says so.
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowHarness.h"
#include "window/ImportPreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Title of the message that reports a finished import. The question about converting a set carries
// a title of its own.
const QString ImportTitle = QStringLiteral("Import Cards");

// Acts on the import preview once it is open, as a user waits for it to appear.
void whenPreviewOpens(std::function<void(QDialog *)> act)
{
    // Choosing the menu command does not return while the modal preview is open, so the test has
    // to act from inside the dialog's own event loop. A timer does that, and it must be started
    // before the command is chosen.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *preview = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Another modal widget may be up first. The object name keeps it from being taken for the
        // preview, and the timer goes on asking until the right one is active.
        if (preview && preview->objectName() == QLatin1String("frmImport")) {
            // Stopped before act runs: pressing Import can bring up further event processing, and
            // a timer still running would call act a second time on the same preview. deleteLater
            // is needed because the timer cannot be deleted inside its own timeout signal.
            poll->stop();
            poll->deleteLater();
            act(preview);
        }
    });
    poll->start();
}

// Reads the label as it stands at the moment of the call, so a test that changes a separator or a
// column has to call this afterwards to see the new counts.
QString summaryOf(QDialog *preview)
{
    return preview->findChild<QLabel *>(QStringLiteral("lblSummary"))->text();
}

// Rows and columns count from 0; column 0 is the question and column 1 the answer. A cell outside
// the table has no item and gives an empty string, so a preview with too few rows fails a
// comparison instead of ending the test run.
QString cell(QDialog *preview, int row, int column)
{
    const QTableWidgetItem *item = preview->findChild<QTableWidget *>(QStringLiteral("grdPreview"))->item(row, column);
    return item ? item->text() : QString();
}

// A disabled button ignores click(), so its state is checked first, and the summary is printed
// because it says why nothing can be imported. ASSERT_TRUE leaves this helper alone, not the test
// or lambda that called it.
void pressImport(QDialog *preview)
{
    auto *button = preview->findChild<QPushButton *>(QStringLiteral("cmdImport"));
    ASSERT_TRUE(button->isEnabled()) << summaryOf(preview).toStdString();
    button->click();
}

TEST(ImportCards, PreviewShowsTheCardsAsStoredAndTheImportAddsThemToANewSet)
{
    WindowHarness harness;
    // Four records: dog with a quoted answer over two lines, cat with a third column, dog a second
    // time, and one without a question. The first two are imported, the third counts as a
    // duplicate and the fourth as an empty question, which gives the 2 added and 2 skipped below.
    writeBytes("words.csv", "dog,\"Hund\nder\"\ncat,Katze,extra\ndog,again\n,empty\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/words.csv"));
    // Both the file dialog and this message are set up before the command is chosen, because the
    // whole import runs inside that one call.
    harness.dialogs.expectMessage(QStringLiteral("2 cards imported; 2 skipped: duplicates 1, empty questions 1"),
                                  MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    // Copied out of the dialog while it is open, since the preview is over by the time choose()
    // returns.
    QString summary;
    QString answer;
    whenPreviewOpens([&](QDialog *preview) {
        summary = summaryOf(preview);
        answer = cell(preview, 0, 1);
        // Nobody has touched the preview yet: the comma was found from the file's content, and the
        // set name is the file's name without its extension.
        EXPECT_EQ(preview->findChild<QComboBox *>(QStringLiteral("cboSeparator"))->currentText(), "Comma");
        EXPECT_EQ(preview->findChild<QLineEdit *>(QStringLiteral("txtSetName"))->text(), "words");
        pressImport(preview);
    });
    harness.choose("mnuImport");
    // The second line of the summary is there because of "extra", the third field of the cat
    // record. The preview says what will happen, so it is worded differently from the message
    // after the import.
    EXPECT_EQ(summary, "2 cards will be added; 2 skipped: duplicates 1, empty questions 1.\n"
                       "Only the question and answer columns are imported; the others are ignored.");
    EXPECT_EQ(answer, "Hund\nder");
    EXPECT_TRUE(harness.dialogs.allAnswered());
    // The line break inside the quoted answer is a bare \n in the source file and in the preview,
    // and becomes \r\n in the set file. "extra" and both skipped records leave no trace.
    EXPECT_EQ(readBytes("words.dfc"), records({{"dog", "Hund\r\nder"}, {"cat", "Katze"}}));
    // The window shows the new set.
    EXPECT_EQ(harness.set().TotalCards, 2u);
}

TEST(ImportCards, IntoTheSetOnDisplaySkipsItsQuestions)
{
    WindowHarness harness;
    harness.openSet("animals.dfc", records({{"Dog", "Hund"}}));
    // "dog" differs from the stored "Dog" in case alone and still counts as the same question, so
    // "perro" is dropped and the old answer "Hund" stays. That leaves one card to add and one
    // duplicate.
    writeBytes("more.txt", "dog\tperro\nbird\tVogel\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/more.txt"));
    harness.dialogs.expectMessage(QStringLiteral("1 cards imported; 1 skipped: duplicates 1, empty questions 0"),
                                  MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    whenPreviewOpens([&](QDialog *preview) {
        // With a set on display the preview starts out importing into it. A test that wants a new
        // set has to click optNewSet itself.
        EXPECT_TRUE(preview->findChild<QRadioButton *>(QStringLiteral("optShownSet"))->isChecked());
        EXPECT_EQ(summaryOf(preview), "1 cards will be added; 1 skipped: duplicates 1, empty questions 0.");
        pressImport(preview);
    });
    harness.choose("mnuImport");
    // The old card keeps its bytes and its place, and the new one is appended after it.
    EXPECT_EQ(readBytes("animals.dfc"), records({{"Dog", "Hund"}, {"bird", "Vogel"}}));
    EXPECT_EQ(harness.set().TotalCards, 2u);
}

TEST(ImportCards, IntoAWindows1252SetOnDisplayOffersUtf8ForCardsItCannotHold)
{
    WindowHarness harness;
    // The byte E9 is é in Windows-1252. The file starts without a UTF-8 byte order mark, so the
    // set counts as stored in Windows-1252.
    harness.openSet("words.dfc", records({{"caf\xE9", "coffee"}}));
    // The three bytes before the first tab are one Japanese character in UTF-8, which Windows-1252
    // has no code for. The card with "bird" fits either encoding.
    writeBytes("more.txt", "\xE6\x97\xA5\tsun\nbird\tVogel\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/more.txt"));
    // The question comes after Import is pressed and before the report, and the answers are set up
    // in that order. It speaks of 1 card, the one with the Japanese question.
    harness.dialogs.expectMessage(
        QStringLiteral("The set file words.dfc is stored in Windows-1252, which cannot hold the characters of 1 of the "
                       "cards to import.\n\nConvert the set to UTF-8, which holds every language? All its cards stay "
                       "as they are, but older copies of Mnemoria would show them garbled. If you choose No, those "
                       "cards are skipped and the others imported."),
        MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Convert Set to UTF-8"), MessageAnswer::Yes);
    // Answering Yes brings the doubtful card back in, so the report says 2 imported and 0 skipped
    // although the preview counted 1 and 1. After No it would have stayed among the skipped.
    harness.dialogs.expectMessage(QStringLiteral("2 cards imported; 0 skipped: duplicates 0, empty questions 0"),
                                  MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    QString summary;
    whenPreviewOpens([&](QDialog *preview) {
        summary = summaryOf(preview);
        pressImport(preview);
    });
    harness.choose("mnuImport");
    // The preview counts before the user has been asked, so the card the set cannot hold stands
    // under skipped, with a note that the question will follow.
    EXPECT_EQ(summary, "1 cards will be added; 1 skipped: duplicates 0, empty questions 0, characters the set cannot "
                       "hold 1 (you will be asked whether to convert the set to UTF-8 for them).");
    EXPECT_TRUE(harness.dialogs.allAnswered());
    // Conversion rewrites the whole file: the byte order mark goes in front, and the old é turns
    // from the single byte E9 into C3 A9. The old card stays first and the imported ones follow in
    // file order.
    EXPECT_EQ(readBytes("words.dfc"),
              "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "coffee"}, {"\xE6\x97\xA5", "sun"}, {"bird", "Vogel"}}));
    EXPECT_EQ(harness.set().TotalCards, 3u);
}

TEST(ImportCards, ThePreviewOfAUtf8SetOnDisplayCountsItsDuplicatesInEveryScript)
{
    WindowHarness harness;
    // The byte order mark makes this a UTF-8 set. Its question is a Russian word in small letters.
    harness.openSet("words.dfc", "\xEF\xBB\xBF" + records({{"\xD1\x91\xD0\xB6", "hedgehog"}}));
    // The first question is the same Russian word in capitals, so it is a duplicate only if case
    // is folded beyond the Latin letters. The second is new, and a UTF-8 set can hold it, so the
    // summary has no part about characters.
    writeBytes("more.txt", "\xD0\x81\xD0\x96\tx\n\xE6\x97\xA5\tsun\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/more.txt"));
    QString summary;
    whenPreviewOpens([&](QDialog *preview) {
        summary = summaryOf(preview);
        // Rejecting ends the import with nothing written, which is why no message is expected
        // here.
        preview->reject();
    });
    harness.choose("mnuImport");
    EXPECT_EQ(summary, "1 cards will be added; 1 skipped: duplicates 1, empty questions 0.");
}

TEST(ImportCards, SeparatorsChosenInThePreview)
{
    WindowHarness harness;
    // The text "$$" stands between the sides and "---" between the cards, neither of which is on
    // offer as a ready-made choice.
    writeBytes("site.txt", "dog$$Hund---cat$$Katze");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/site.txt"));
    harness.dialogs.expectMessage(QStringLiteral("2 cards imported; 0 skipped: duplicates 0, empty questions 0"),
                                  MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    whenPreviewOpens([&](QDialog *preview) {
        preview->findChild<QComboBox *>(QStringLiteral("cboSeparator"))->setCurrentText(QStringLiteral("Other text"));
        preview->findChild<QLineEdit *>(QStringLiteral("txtSeparator"))->setText(QStringLiteral("$$"));
        preview->findChild<QLineEdit *>(QStringLiteral("txtCardSeparator"))->setText(QStringLiteral("---"));
        // Row 1 exists only if "---" has split the cards, and its column 1 only if "$$" has split
        // the sides. The table therefore has to follow both boxes at once, without a further
        // click.
        EXPECT_EQ(cell(preview, 1, 1), "Katze");
        pressImport(preview);
    });
    harness.choose("mnuImport");
    // The new set takes its name from the imported file, site.txt giving site.dfc.
    EXPECT_EQ(readBytes("site.dfc"), records({{"dog", "Hund"}, {"cat", "Katze"}}));
}

TEST(ImportCards, ABadFileCannotBeImportedAndSaysWhy)
{
    WindowHarness harness;
    // The quote in front of d opens on the second line and the file ends before it closes. Lines
    // are counted from 1 in the summary.
    writeBytes("bad.csv", "a,b\nc,\"d\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/bad.csv"));
    whenPreviewOpens([&](QDialog *preview) {
        EXPECT_FALSE(preview->findChild<QPushButton *>(QStringLiteral("cmdImport"))->isEnabled());
        EXPECT_EQ(summaryOf(preview), "A quote opened on line 2 is never closed, so the cards after it cannot be told "
                                      "apart.");
        // The button cannot be pressed, so the preview has to be rejected for choose() to return.
        preview->reject();
    });
    harness.choose("mnuImport");
    // Looks for the name the set would have been given, to show that not even an empty set file
    // was made.
    EXPECT_FALSE(std::filesystem::exists(harness.folder.path() / "bad.dfc"));
}

TEST(ImportCards, AListOpenedAsASetGoesToThePreview)
{
    WindowHarness harness;
    // Read as a set, these lines would pair up as one nonsense card.
    writeBytes("list.dfc", "one\teins\ntwo\tzwei\n");
    // The checks inside the lambda run only if a preview opens. Without this flag a window that
    // opened the file as a set would skip them unnoticed.
    bool previewed = false;
    whenPreviewOpens([&](QDialog *preview) {
        previewed = true;
        EXPECT_EQ(cell(preview, 1, 1), "zwei");
        preview->reject();
    });
    // Handed straight to the window, so no file dialog is involved and none is expected.
    harness.window().openSetFromPath(harness.folder.path().c_str() + QStringLiteral("/list.dfc"));
    EXPECT_TRUE(previewed);
    // The list carries the extension of a set file, so an import written under its own name would
    // replace it. Rejecting the preview leaves its bytes alone and no set on display.
    EXPECT_EQ(readBytes("list.dfc"), "one\teins\ntwo\tzwei\n");
    EXPECT_EQ(harness.set().TotalCards, 0u);
}

TEST(ExportSet, WritesTheSetForOtherPrograms)
{
    WindowHarness harness;
    // The second card has a line break in its question and angle brackets in its answer, the two
    // things a tab-separated HTML export has to rewrite.
    harness.openSet("animals.dfc", records({{"Dog", "Hund"}, {"a\r\nb", "<c>"}}));
    harness.dialogs.expectSaveFile(harness.folder.path().c_str() + QStringLiteral("/animals.txt"));
    harness.dialogs.expectMessage(QStringLiteral("2 cards exported into animals.txt"), MessageButtons::Ok,
                                  MessageIcon::Information, QStringLiteral("Export Set"));
    harness.choose("mnuExport");
    // A raw line break would end the record early, so it is written as <br>. The brackets around c
    // become &lt; and &gt;, or a program reading the fields as HTML would take them for a tag.
    // Records end in a bare \n here, unlike those of a set file.
    EXPECT_EQ(readBytes("animals.txt"), "#separator:tab\n#html:true\nDog\tHund\na<br>b\t&lt;c&gt;\n");
}

// Import is on offer from the start because it can make a new set, while export has nothing to
// write until a set is open.
TEST(ExportSet, IsOfferedOnlyWithASet)
{
    WindowHarness harness;
    EXPECT_FALSE(harness.item("mnuExport")->isEnabled());
    EXPECT_TRUE(harness.item("mnuImport")->isEnabled());
    harness.openSet("animals.dfc", records({{"Dog", "Hund"}}));
    EXPECT_TRUE(harness.item("mnuExport")->isEnabled());
}

// The recent sets go on working around an import and an export: an imported set opens and
// leads the list, the set left for it keeps the card it was left at, and an export changes
// neither the list nor the card on display.
QAction *recentSet(WindowHarness &harness, int position)
{
    // Positions count from 1. The result is null when the menu has no such entry, so check the
    // path through recentPath before triggering the action.
    return harness.window().findChild<QAction *>(QStringLiteral("mnuRecentSet%1").arg(position));
}

QString recentPath(WindowHarness &harness, int position)
{
    // Qt sends this signal just before a menu opens. Sending it by hand gives the window the
    // chance to bring the list up to date as it would for a user.
    emit harness.window().findChild<QMenu *>(QStringLiteral("mnuFile"))->aboutToShow();
    QAction *item = recentSet(harness, position);
    // The full path is taken from the tool tip. An entry that is missing or hidden gives an empty
    // string, which is how a test sees that the list ends before this position.
    return item && item->isVisible() ? item->toolTip() : QString();
}

// Cards count from 1. The check on CardNumber makes sure the jump took place, since the tests go
// on to see whether that position is remembered.
void jumpTo(WindowHarness &harness, int card)
{
    harness.setText("txtJump", QString::number(card));
    harness.click("cmdJump");
    ASSERT_EQ(harness.set().CardNumber, card);
}

TEST(ImportCards, TheNewSetLeadsTheRecentSetsAndTheSetLeftKeepsItsCard)
{
    WindowHarness harness;
    harness.openSet("verbs.dfc", numberedRecords(5));
    jumpTo(harness, 3);
    writeBytes("words.csv", "dog,Hund\ncat,Katze\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/words.csv"));
    harness.dialogs.expectMessage(QStringLiteral("2 cards imported; 0 skipped: duplicates 0, empty questions 0"),
                                  MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    whenPreviewOpens([](QDialog *preview) {
        // verbs.dfc is on display and would otherwise receive the cards, so the choice of a new
        // set has to be made first.
        preview->findChild<QRadioButton *>(QStringLiteral("optNewSet"))->click();
        pressImport(preview);
    });
    harness.choose("mnuImport");
    ASSERT_TRUE(harness.dialogs.allAnswered());
    ASSERT_EQ(readBytes("words.dfc"), records({{"dog", "Hund"}, {"cat", "Katze"}}));

    const QString folder = QString::fromStdString(harness.folder.path().string());
    EXPECT_EQ(recentPath(harness, 1), folder + QStringLiteral("/words.dfc"));
    EXPECT_EQ(recentPath(harness, 2), folder + QStringLiteral("/verbs.dfc"));
    // The second entry is verbs.dfc, as the check above has made sure. Opening it again has to
    // bring back card 3, where the jump left it, and not card 1.
    recentSet(harness, 2)->trigger();
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    EXPECT_EQ(harness.set().CardNumber, 3);
}

TEST(ExportSet, LeavesTheRecentSetsAndTheCardOnDisplay)
{
    WindowHarness harness;
    harness.openSet("nouns.dfc", numberedRecords(5));
    // Opened after nouns.dfc, so it stands first in the list and nouns.dfc second. The export must
    // leave that order as it is.
    harness.openSet("verbs.dfc", numberedRecords(5));
    jumpTo(harness, 4);
    harness.dialogs.expectSaveFile(harness.folder.path().c_str() + QStringLiteral("/verbs.txt"));
    harness.dialogs.expectMessage(QStringLiteral("5 cards exported into verbs.txt"), MessageButtons::Ok,
                                  MessageIcon::Information, QStringLiteral("Export Set"));
    harness.choose("mnuExport");
    ASSERT_TRUE(harness.dialogs.allAnswered());

    EXPECT_EQ(harness.set().CardNumber, 4);
    const QString folder = QString::fromStdString(harness.folder.path().string());
    EXPECT_EQ(recentPath(harness, 1), folder + QStringLiteral("/verbs.dfc"));
    EXPECT_EQ(recentPath(harness, 2), folder + QStringLiteral("/nouns.dfc"));
    EXPECT_EQ(recentPath(harness, 3), QString()) << "the exported file is no set";
    // The card number must outlast the window: after the restart the set is opened from the list
    // and has to come up at card 4 again.
    harness.restart();
    recentSet(harness, 1)->trigger();
    EXPECT_EQ(harness.set().CardNumber, 4);
}

// A spreadsheet's header row is guessed and shown ticked; the question and answer columns are
// offered by the names it gives, and what the user picks is what the set gets.
TEST(ImportCards, AHeaderRowIsGuessedAndTheColumnsArePickedByTheirNames)
{
    WindowHarness harness;
    // Semicolons separate three columns, and the sides wanted are the second and third. Taking the
    // first two columns would make the row number the question.
    writeBytes("words.csv", "Nr;Russisch;Deutsch\n1;da;ja\n2;net;nein\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/words.csv"));
    harness.dialogs.expectMessage(QStringLiteral("2 cards imported; 0 skipped: duplicates 0, empty questions 0"),
                                  MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    bool guessed = false;
    QStringList offered;
    QString firstWithoutHeaderRow;
    whenPreviewOpens([&](QDialog *preview) {
        auto *headerRow = preview->findChild<QCheckBox *>(QStringLiteral("chkHeaderRow"));
        auto *questionColumn = preview->findChild<QComboBox *>(QStringLiteral("cboQuestionColumn"));
        auto *answerColumn = preview->findChild<QComboBox *>(QStringLiteral("cboAnswerColumn"));
        guessed = headerRow->isChecked();
        // Gathers the names on offer while the preview is open; they are compared after the
        // import, in the order of the columns.
        for (int i = 0; i < questionColumn->count(); ++i)
            offered << questionColumn->itemText(i);
        // The column is looked up by the name from the header row, so this works only while that
        // row is ticked.
        questionColumn->setCurrentIndex(questionColumn->findText(QStringLiteral("Russisch")));
        answerColumn->setCurrentIndex(answerColumn->findText(QStringLiteral("Deutsch")));
        // The first click clears the box and turns the header row into a card: cell 0,0 shows
        // "Russisch", the chosen question column of that row. The second click makes it a header
        // again and the first card is "da". The chosen columns have to survive both changes.
        headerRow->click();
        firstWithoutHeaderRow = cell(preview, 0, 0);
        headerRow->click();
        EXPECT_EQ(cell(preview, 0, 0), "da");
        EXPECT_EQ(cell(preview, 0, 1), "ja");
        pressImport(preview);
    });
    harness.choose("mnuImport");
    ASSERT_TRUE(harness.dialogs.allAnswered());
    EXPECT_TRUE(guessed);
    EXPECT_EQ(offered, QStringList({"Nr", "Russisch", "Deutsch"}));
    EXPECT_EQ(firstWithoutHeaderRow, "Russisch") << "cleared, the first row is a card again";
    EXPECT_EQ(readBytes("words.dfc"), records({{"da", "ja"}, {"net", "nein"}}));
}

// A word list whose first card looks like any row is not taken for names; its columns are
// offered by number.
TEST(ImportCards, AFirstCardIsNoHeaderRow)
{
    // The dialog is built here without a window or harness, so the test needs its own folder for
    // the relative file name. It is declared first and so outlives the preview.
    ScopedWorkingDirectory folder;
    writeBytes("words.csv", "Haus;house\nBaum;tree\n");
    ImportPreviewDialog preview(QStringLiteral("words.csv"), QString(), {}, nullptr);
    EXPECT_FALSE(preview.findChild<QCheckBox *>(QStringLiteral("chkHeaderRow"))->isChecked());
    auto *answerColumn = preview.findChild<QComboBox *>(QStringLiteral("cboAnswerColumn"));
    // Without a header row the columns are named by number, counted from 1, so the second column,
    // the answer, reads "Column 2".
    EXPECT_EQ(answerColumn->currentText(), "Column 2");
    EXPECT_EQ(cell(&preview, 0, 0), "Haus");
    // The format handed to the import must agree with the check box, or the preview would show one
    // thing and the set receive another.
    EXPECT_EQ(preview.format().headerRow, false);
}

// Another program's export: its header lines are no cards, the deck and note type are no
// sides, and the preview and the message say what sets cannot hold.
TEST(ImportCards, AnAnkiExportSaysWhatIsLeftOut)
{
    WindowHarness harness;
    // The header lines count columns from 1: note type in 1, deck in 2, tags in 5. That leaves 3
    // and 4 as question and answer. The first note holds two sounds and one picture. In the
    // second, "Berlin" is the hidden word and "city" its hint.
    writeBytes("notes.txt", "#separator:tab\n#html:true\n#notetype column:1\n#deck column:2\n#tags column:5\n"
                            "Basic\tGerman\tHaus [sound:haus.mp3]\t<img src=\"h.jpg\">house [sound:house.mp3]\tnouns\n"
                            "Cloze\tGerman\t{{c1::Berlin::city}} is big\t\t\n");
    harness.dialogs.expectOpenFile(harness.folder.path().c_str() + QStringLiteral("/notes.txt"));
    harness.dialogs.expectMessage(QStringLiteral("2 cards imported; 0 skipped: duplicates 0, empty questions 0\n"
                                                 "2 sounds and 1 picture left out: sets hold text."),
                                  MessageButtons::Ok, MessageIcon::Information, ImportTitle);
    QString summary;
    whenPreviewOpens([&](QDialog *preview) {
        summary = summaryOf(preview);
        EXPECT_EQ(cell(preview, 0, 0), "Haus");
        // One sentence makes both sides: the question shows the hint in brackets where the word
        // was, and the answer the full sentence. Column 4 of this note is empty, so the answer
        // cannot come from there.
        EXPECT_EQ(cell(preview, 1, 0), "[city] is big");
        EXPECT_EQ(cell(preview, 1, 1), "Berlin is big");
        pressImport(preview);
    });
    harness.choose("mnuImport");
    ASSERT_TRUE(harness.dialogs.allAnswered());
    // The line breaks on both sides are part of the check: the note about sounds and pictures has
    // to be a line of its own, with more text after it.
    EXPECT_TRUE(summary.contains(QStringLiteral("\n2 sounds and 1 picture left out: sets hold text.\n")))
        << summary.toStdString();
    // The blank before the removed sound marker goes too, so "Haus [sound:haus.mp3]" is stored as
    // "Haus".
    EXPECT_EQ(readBytes("notes.dfc"), records({{"Haus", "house"}, {"[city] is big", "Berlin is big"}}));
}

// The name of the new set is read whole: thirty characters fit its box at every text size.
TEST(ImportCards, TheSetNameBoxHoldsThirtyCharactersAtEveryTextSize)
{
    ScopedWorkingDirectory folder;
    writeBytes("words.csv", "Haus;house\n");
    const QString name = QStringLiteral("Russisch Vokabeln Lektion 1-12");
    // Guards the test itself: a changed sample name of another length would no longer measure what
    // the test's name promises.
    ASSERT_EQ(name.size(), 30);
    for (const qreal points : {7.0, 9.0, 12.0, 16.0, 24.0}) {
        ImportPreviewDialog preview(QStringLiteral("words.csv"), QString(), {}, nullptr);
        QFont font = preview.font();
        font.setPointSizeF(points);
        preview.setFont(font);
        // The width of the box is settled by the layout, so the dialog must be shown after the
        // font is set and before anything is measured.
        preview.show();
        auto *nameBox = preview.findChild<QLineEdit *>(QStringLiteral("txtSetName"));
        nameBox->setText(name);
        // The box's own frame and margins, as Qt's line edit counts them beside its text.
        const QFontMetrics metrics = nameBox->fontMetrics();
        // Qt's line edit asks for the width of 17 letters x plus its frame and margins. Taking the
        // letters off leaves the rest: with an x 7 pixels wide and a hint of 150, that is 150 -
        // 119 = 31 pixels that are not available for text.
        const int chrome = nameBox->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
        EXPECT_GE(nameBox->width() - chrome, metrics.horizontalAdvance(name)) << points << " pt";
    }
}

// The filter chosen in the save dialog says the format; a name typed without an extension
// takes the filter's, and a typed ".csv" or ".txt" keeps its own.
struct ExportChoice {
    const char *name;
    // The name as the save dialog hands it back, with or without an extension.
    const char *typed;
    // Position of the filter chosen in the save dialog: 0 for tab-separated text, 1 for CSV.
    int filter;
    // The name the file must have on disk, which is also the name the message shows.
    const char *written;
    std::string bytes;
};

// Googletest calls this to describe a parameter in its output, and finds it because it stands in
// the same namespace as the type.
void PrintTo(const ExportChoice &c, std::ostream *os)
{
    *os << c.name;
}

class ExportByFilter : public ::testing::TestWithParam<ExportChoice> {};

TEST_P(ExportByFilter, WritesTheChosenFormatUnderItsExtension)
{
    WindowHarness harness;
    // The comma in the question tells the formats apart: CSV has to put quotes around that field,
    // tab-separated text does not.
    harness.openSet("animals.dfc", records({{"Dog, big", "Hund"}}));
    const QString folder = QString::fromStdString(harness.folder.path().string()) + QLatin1Char('/');
    harness.dialogs.expectSaveFile(folder + QString::fromUtf8(GetParam().typed), GetParam().filter);
    harness.dialogs.expectMessage(QStringLiteral("1 cards exported into ") + QString::fromUtf8(GetParam().written),
                                  MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Export Set"));
    harness.choose("mnuExport");
    ASSERT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes(GetParam().written), GetParam().bytes);
    // Where an extension was added, the bare name must not exist as well; otherwise the export
    // would have left a second file beside the real one.
    if (std::string(GetParam().typed) != GetParam().written) {
        EXPECT_FALSE(QFile::exists(folder + QString::fromUtf8(GetParam().typed)));
    }
}

// The CSV form starts with a UTF-8 byte order mark, quotes just the field that needs it and ends
// its line with \r\n. The tab-separated form below has no mark and ends its lines with \n.
const std::string AsCsv = "\xEF\xBB\xBF\"Dog, big\",Hund\r\n";
const std::string AsTsv = "#separator:tab\n#html:true\nDog, big\tHund\n";

// The last two cases set name against filter. "words.csv" under filter 0 is still written as CSV,
// because a typed .csv decides the format. "words.list" says nothing about a format, so the name
// stays as typed and filter 1 decides.
INSTANTIATE_TEST_SUITE_P(
    Choices, ExportByFilter,
    ::testing::Values(ExportChoice{"CsvFilterNoExtension", "for_spreadsheet", 1, "for_spreadsheet.csv", AsCsv},
                      ExportChoice{"TsvFilterNoExtension", "for_programs", 0, "for_programs.txt", AsTsv},
                      ExportChoice{"TypedCsvUnderTheTsvFilter", "words.csv", 0, "words.csv", AsCsv},
                      ExportChoice{"OtherExtensionUnderTheCsvFilter", "words.list", 1, "words.list", AsCsv}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The dialog agreed to "for_spreadsheet"; "for_spreadsheet.csv" is another file, replaced only
// after the user says so.
TEST(ExportSet, AnExistingFileUnderTheAddedExtensionIsReplacedOnlyWhenTheUserSaysSo)
{
    WindowHarness harness;
    harness.openSet("animals.dfc", records({{"Dog", "Hund"}}));
    // Content no export would produce, so the file shows at once whether it was touched.
    writeBytes("for_spreadsheet.csv", "kept");
    const QString folder = QString::fromStdString(harness.folder.path().string()) + QLatin1Char('/');
    harness.dialogs.expectSaveFile(folder + QStringLiteral("for_spreadsheet"), 1);
    // The question names the file with the added .csv, not the name typed in the dialog. After No
    // the export ends without a report, so none is expected in this first round.
    harness.dialogs.expectMessage(QStringLiteral("for_spreadsheet.csv already exists. Replace it?"),
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Export Set"),
                                  MessageAnswer::No);
    harness.choose("mnuExport");
    ASSERT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("for_spreadsheet.csv"), "kept");

    // The second round repeats the same steps with Yes, and the report follows the question.
    harness.dialogs.expectSaveFile(folder + QStringLiteral("for_spreadsheet"), 1);
    harness.dialogs.expectMessage(QStringLiteral("for_spreadsheet.csv already exists. Replace it?"),
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Export Set"),
                                  MessageAnswer::Yes);
    harness.dialogs.expectMessage(QStringLiteral("1 cards exported into for_spreadsheet.csv"), MessageButtons::Ok,
                                  MessageIcon::Information, QStringLiteral("Export Set"));
    harness.choose("mnuExport");
    ASSERT_TRUE(harness.dialogs.allAnswered());
    // The literal is split on purpose. A hex escape takes in all the hex digits that follow, and
    // the D of "Dog" is one, so in one piece \xBF would swallow it.
    EXPECT_EQ(readBytes("for_spreadsheet.csv"), "\xEF\xBB\xBF"
                                                "Dog,Hund\r\n");
}

} // namespace
