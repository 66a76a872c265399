/*
 * Operates the real Qt dialogs without a user. A ModalBoxWatch is set up first, then the dialog
 * call blocks in its modal box while the watch's callback inspects the widget and closes it. What
 * the callback reads goes into locals of the test, to be compared once the dialog call has
 * returned.
 */
#include "platform/QtDialogs.h"
#include "support/ModalBoxWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(RealDialogs, MessageBoxWithoutTitleShowsTheProgramTitle)
{
    QtDialogs dialogs;
    QString title;
    QString prompt;
    ModalBoxWatch watch("the box to open", [&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        prompt = box->text();
        // Clicking the button both closes the box and supplies the answer that messageBox returns.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.messageBox("Delete it?", MessageButtons::YesNo, MessageIcon::Warning), MessageAnswer::No);
    EXPECT_EQ(title, "Corvanta Mnemoria");
    EXPECT_EQ(prompt, "Delete it?");
}

TEST(RealDialogs, MessageBoxShowsItsPromptAsPlainText)
{
    QtDialogs dialogs;
    // Both start at a value other than the expected one, so a callback that never ran, or a label
    // that was not found, fails the comparison.
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    ModalBoxWatch watch("the box to open", [&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        ASSERT_NE(box, nullptr);
        // With automatic detection Qt could take the <b> in the file name for markup and hide it.
        // The box's setting and the label's are read separately, because the label is what the
        // user sees.
        format = box->textFormat();
        // The label that paints the prompt.
        for (const QLabel *label : box->findChildren<QLabel *>())
            if (label->text().contains(QLatin1String("a<b>c")))
                labelFormat = label->textFormat();
        box->button(QMessageBox::No)->click();
    });
    dialogs.messageBox("Caution! Do You Want To Delete a<b>c.dfc Flashcard Set?", MessageButtons::YesNo,
                       MessageIcon::Warning, "Caution!");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(labelFormat, Qt::PlainText);
}

TEST(RealDialogs, InputBoxGivesTheTypedTextAndCancelGivesNothing)
{
    QtDialogs dialogs;
    ModalBoxWatch accepting("the box to open", [](QWidget *widget) {
        auto *box = qobject_cast<QInputDialog *>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Flashcard Set Name");
        box->setTextValue("verbs");
        box->accept();
    });
    EXPECT_EQ(dialogs.inputBox("Give your flashcard set a name and click OK", "Flashcard Set Name", QString()),
              "verbs");

    ModalBoxWatch cancelling("the box to open", [](QWidget *widget) {
        auto *box = qobject_cast<QInputDialog *>(widget);
        ASSERT_NE(box, nullptr);
        // Text is entered before the cancel, so the empty result shows that it was discarded, not
        // that there was none.
        box->setTextValue("typed, then cancelled");
        box->reject();
    });
    EXPECT_EQ(dialogs.inputBox("Give your flashcard set a name and click OK", "Flashcard Set Name", QString()), "");
}

TEST(RealDialogs, OpenFileDialogStartsInTheGivenFolderWithTheSetFilter)
{
    QtDialogs dialogs;
    OpenFileRequest request;
    request.initialFolder = QDir::tempPath();
    // The description and the pattern are separated by bars. The dialog is expected to get one
    // name filter, the description alone, which already carries the pattern in brackets.
    request.filter = "Flashcard Set (*.dfc)|*.dfc|";
    request.flags = 0x200000;
    request.maxFileNameLength = 3000;
    QString folder;
    QStringList filters;
    ModalBoxWatch watch("the box to open", [&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    EXPECT_EQ(dialogs.openFile(request), "");
    // Both sides go through absolutePath, so a different spelling of the same folder, such as a
    // trailing separator, does not fail the test.
    EXPECT_EQ(folder, QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(filters, QStringList{"Flashcard Set (*.dfc)"});
}

// One row of the table: the name becomes the test's suffix, and the buttons passed to messageBox
// decide which answer Return must give.
struct ReturnCase {
    const char *name;
    MessageButtons buttons;
    MessageAnswer returnGives;
};

class ReturnInARealBox : public ::testing::TestWithParam<ReturnCase> {};

// Return pressed in the box, as a user pressing it out of habit: a question whose Yes loses
// something for good answers No.
TEST_P(ReturnInARealBox, GivesTheDefaultAnswer)
{
    QtDialogs dialogs;
    ModalBoxWatch watch("the question to open", [](QWidget *box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key goes to the box itself, not to a chosen button, so the box's default button
        // decides. sendEvent delivers before it returns, which is why the event can live on the
        // stack.
        QApplication::sendEvent(box, &press);
    });
    EXPECT_EQ(dialogs.messageBox("Delete it?", GetParam().buttons, MessageIcon::Warning), GetParam().returnGives);
}

// The same key press gives opposite answers: Yes for the plain pair, No where No is the default.
INSTANTIATE_TEST_SUITE_P(Buttons, ReturnInARealBox,
                         ::testing::Values(ReturnCase{"YesNo", MessageButtons::YesNo, MessageAnswer::Yes},
                                           ReturnCase{"YesNoDefaultNo", MessageButtons::YesNoDefaultNo,
                                                      MessageAnswer::No}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
