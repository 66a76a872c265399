#include "platform/FileSettings.h"
#include "platform/ProgramLanguage.h"
#include "platform/QtDialogs.h"
#include "support/FileBytes.h"
#include "support/ModalBoxWatch.h"
#include "support/WindowHarness.h"
#include "window/CardsPerPageDialog.h"
#include "window/ImportPreviewDialog.h"
#include "window/LearningSettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

// Every shipped translation is whole, keeps what the program relies on (placeholders, access
// keys), gives each screen and menu keys that do not clash, and fits its controls. The
// English texts are the source; the .ts files in translations/ are read as translators left
// them, the .qm files as the program carries them.

namespace {

const QStringList ShippedLanguages{"de", "es", "fr", "it", "pl", "pt_BR", "ru", "uk"};

// One text of a .ts file and what the translator made of it.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or nothing
    QStringList translations;
};

std::vector<Message> readTsFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // A numerus message ends with its translation's forms.
        if (xml.isEndElement() && xml.name() == u"translation") {
            messages.push_back(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, xml.attributes().value("numerus") == u"yes", {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value("type").toString();
            if (!message.numerus) {
                message.translations << xml.readElementText();
                messages.push_back(message);
            }
        } else if (name == u"numerusform") {
            message.translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString tsPath(const QString &language)
{
    return QDir(QStringLiteral(MNEMORIA_TRANSLATIONS_DIR)).filePath(QStringLiteral("mnemoria_%1.ts").arg(language));
}

std::string where(const QString &language, const Message &message)
{
    return (language + QStringLiteral(": ") + message.context + QStringLiteral(": \"") + message.source
            + QStringLiteral("\""))
        .toStdString();
}

// %1, %2, %n, %Ln: what the program fills in must be in every translation.
std::multiset<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[0-9]+|n)"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

class ShippedTranslation : public ::testing::TestWithParam<QString> {};

TEST_P(ShippedTranslation, TranslatesEveryTextOfTheProgram)
{
    const std::vector<Message> messages = readTsFile(tsPath(GetParam()));
    ASSERT_FALSE(messages.empty());
    for (const Message &message : messages) {
        EXPECT_TRUE(message.type.isEmpty()) << where(GetParam(), message) << " is " << message.type.toStdString();
        ASSERT_FALSE(message.translations.isEmpty()) << where(GetParam(), message);
        for (const QString &translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << where(GetParam(), message) << " is not translated";
            EXPECT_EQ(placeholders(translation), placeholders(message.source))
                << where(GetParam(), message) << " became \"" << translation.toStdString() << "\"";
            EXPECT_EQ(QKeySequence::mnemonic(translation).isEmpty(), QKeySequence::mnemonic(message.source).isEmpty())
                << where(GetParam(), message) << " became \"" << translation.toStdString()
                << "\": a caption with an access key keeps one, and only such a caption";
        }
    }
}

// The .qm built into the program answers for every text of the .ts file: the build did not
// leave a language out or behind.
TEST_P(ShippedTranslation, IsBuiltIntoTheProgram)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("mnemoria_") + GetParam(), ProgramLanguage::TranslationsFolder));
    for (const Message &message : readTsFile(tsPath(GetParam()))) {
        const QString translated =
            translator.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData(), nullptr,
                                 message.numerus ? 5 : -1);
        EXPECT_FALSE(translated.isEmpty()) << where(GetParam(), message) << " is missing from the built translation";
    }
}

TEST_P(ShippedTranslation, BringsQtsOwnTranslationForTheStandardDialogs)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"))
        << "install qt6-translations-l10n";
    EXPECT_NE(MainWindow::tr("&Open Flashcard Set"), QStringLiteral("&Open Flashcard Set"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation, ::testing::ValuesIn(ShippedLanguages),
                         [](const auto &paramInfo) { return paramInfo.param.toStdString(); });

TEST(ProgramLanguage, ShipsTheTranslationsInTheTree)
{
    EXPECT_EQ(ProgramLanguage::shipped(), ShippedLanguages);
    QStringList files = QDir(QStringLiteral(MNEMORIA_TRANSLATIONS_DIR)).entryList({"mnemoria_*.ts"}, QDir::Files);
    for (QString &file : files)
        file = file.mid(9, file.size() - 12);
    files.sort();
    EXPECT_EQ(files, ShippedLanguages);
}

struct Choice {
    QStringList userLanguages;
    QString language;
};

void PrintTo(const Choice &choice, std::ostream *os)
{
    *os << choice.userLanguages.join(':').toStdString() << " -> " << choice.language.toStdString();
}

class LanguageChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(LanguageChoice, TakesTheFirstLanguageThatTheProgramSpeaks)
{
    EXPECT_EQ(ProgramLanguage::choose(GetParam().userLanguages), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Users, LanguageChoice,
    ::testing::Values(Choice{{"de-DE", "de"}, "de"}, Choice{{"de_AT"}, "de"}, Choice{{"pt-BR", "pt"}, "pt_BR"},
                      // A Portuguese reader reads Brazilian Portuguese before English.
                      Choice{{"pt-PT", "pt"}, "pt_BR"}, Choice{{"fr-CA"}, "fr"}, Choice{{"uk-UA"}, "uk"},
                      // English listed first is English, although a translation for the next one is shipped.
                      Choice{{"en-US", "de"}, "en"}, Choice{{"en-GB", "en", "ru"}, "en"},
                      // Languages without a translation are passed over.
                      Choice{{"sv-SE", "sv", "pl-PL"}, "pl"}, Choice{{"ja-JP", "ja"}, "en"}, Choice{{"C"}, "en"},
                      Choice{{}, "en"}, Choice{{"PT_br"}, "pt_BR"}),
    [](const auto &paramInfo) {
        return QString(paramInfo.param.userLanguages.join('_') + '_' + paramInfo.param.language)
            .replace('-', '_')
            .toStdString()
            .append(std::to_string(paramInfo.index));
    });

TEST(ProgramLanguage, EnglishInstallsNoTranslation)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(QStringLiteral("de")));
    ASSERT_TRUE(language.use(QStringLiteral("en")));
    EXPECT_EQ(MainWindow::tr("&File"), QStringLiteral("&File"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(ProgramLanguage, ALanguageNotShippedIsRefused)
{
    ProgramLanguage language;
    EXPECT_FALSE(language.use(QStringLiteral("sv")));
    EXPECT_EQ(MainWindow::tr("&File"), QStringLiteral("&File"));
}

// The window under a translation: its controls, menus and boxes speak the language.
TEST(TranslatedWindow, SpeaksTheLanguageInControlsMenusAndBoxes)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(QStringLiteral("de")));
    WindowHarness harness;
    EXPECT_EQ(harness.text("cmdNextSideA"), QStringLiteral("Kartenseite &A"));
    EXPECT_EQ(harness.item("mnuOpenGame")->text(), QStringLiteral("Kartensatz ö&ffnen"));
    EXPECT_EQ(harness.control("Label4")->toolTip(), QStringLiteral("Karte Nummer 0"));
    EXPECT_EQ(harness.control("txtAddSideA")->accessibleDescription(),
              QStringLiteral("Die Frage der Karte, bis zu 200 Zeichen"));

    harness.dialogs.expectOpenFile(QStringLiteral("missing.dfc"));
    harness.dialogs.expectMessage(QStringLiteral("Die Datei existiert nicht oder liegt in einem anderen Ordner."),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.choose("mnuOpenGame");
    EXPECT_EQ(harness.dialogs.lastOpenRequest().filter, QStringLiteral("Kartensatz (*.dfc)|*.dfc|"));
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

TEST(TranslatedWindow, PluralFormsFollowTheNumber)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(QStringLiteral("pl")));
    EXPECT_EQ(MainWindow::tr("The question of the flashcard, up to %Ln characters", nullptr, 200),
              QStringLiteral("Pytanie fiszki, najwyżej 200 znaków"));
    EXPECT_EQ(MainWindow::tr("The question of the flashcard, up to %Ln characters", nullptr, 3),
              QStringLiteral("Pytanie fiszki, najwyżej 3 znaki"));
}

// The import preview in a language: its summary of a file holding the given bytes (%1 in the
// expected text is the file's path), counts in the language's plural forms and says why a file
// cannot be imported.
struct PreviewCase {
    const char *name;
    const char *language;
    std::string bytes;
    QString expected;
};

void PrintTo(const PreviewCase &c, std::ostream *os)
{
    *os << c.name;
}

class TranslatedPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(TranslatedPreview, SummarisesTheFileInTheLanguage)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(QString::fromLatin1(GetParam().language)));
    QTemporaryDir folder;
    const QString words = folder.filePath(QStringLiteral("words.csv"));
    writeBytes(words.toStdString(), GetParam().bytes);
    const ImportPreviewDialog preview(words, QString(), {}, nullptr);
    EXPECT_EQ(preview.summary(), QString(GetParam().expected).replace(QStringLiteral("%1"), words));
}

INSTANTIATE_TEST_SUITE_P(
    Files, TranslatedPreview,
    ::testing::Values(
        PreviewCase{"PluralCount", "pl", "house,dom\ntree,drzewo\nhouse,dom\n",
                    QStringLiteral("Zostaną dodane 2 fiszki; pominięte 1: duplikaty 1, puste pytania 0.")},
        PreviewCase{"LeftOutInPluralForms", "pl",
                    "#separator:tab\n#html:true\ndom [sound:a.mp3]\thouse\n"
                    "drzewo [sound:b.mp3] [sound:c.mp3]\t<img src=\"t.png\">tree\n",
                    QStringLiteral("Zostaną dodane 2 fiszki; pominięte 0: duplikaty 0, puste pytania 0.\n"
                                   "Pominięto: 3 dźwięki i 1 obraz (zestawy zawierają tylko tekst).")},
        PreviewCase{"EmptyFile", "de", "", QStringLiteral("Die Datei „%1“ ist leer.")},
        PreviewCase{"QuoteNeverClosed", "fr", "a,b\nc,\"d\ne,f\n",
                    QStringLiteral("Un guillemet ouvert à la ligne 2 n’est jamais fermé : les cartes "
                                   "qui suivent ne peuvent pas être distinguées.")}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Access keys: the window's (menu titles and the controls of the screen on display) and each
// menu's, one owner per key in every language.
using KeyOwners = std::map<QKeySequence, QStringList>;

void add(KeyOwners &owners, const QString &caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty())
        owners[key] << caption;
}

void expectNoClash(const KeyOwners &owners, const std::string &where)
{
    for (const auto &[key, captions] : owners)
        EXPECT_EQ(captions.size(), 1) << where << ": " << key.toString().toStdString() << " is shared by "
                                      << captions.join(QStringLiteral(", ")).toStdString();
}

KeyOwners windowKeys(WindowHarness &harness)
{
    KeyOwners owners;
    for (QAction *menu : harness.window().menuBar()->actions())
        add(owners, menu->text());
    for (QWidget *control : harness.window().centralWidget()->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&harness.window()))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(owners, button->text());
        else if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
            add(owners, label->text());
    }
    return owners;
}

struct Screen {
    const char *name;
    std::function<void(WindowHarness &)> arrange;
};

void openSet(WindowHarness &harness)
{
    harness.openSet("set.dfc", numberedRecords(3));
}

const std::vector<Screen> Screens{
    {"NoSet", [](WindowHarness &) {}},
    {"Question", &openSet},
    {"Answer",
     [](WindowHarness &harness) {
         openSet(harness);
         harness.click("cmdNextSideB");
     }},
    {"SlowStrobe",
     [](WindowHarness &harness) {
         openSet(harness);
         harness.click("Check1");
     }},
    {"FastStrobe",
     [](WindowHarness &harness) {
         openSet(harness);
         harness.click("Check3");
     }},
    {"Shuffled",
     [](WindowHarness &harness) {
         openSet(harness);
         harness.click("Check2");
     }},
    {"Input",
     [](WindowHarness &harness) {
         openSet(harness);
         harness.choose("mnuAddFlashcard");
     }},
    {"Edit",
     [](WindowHarness &harness) {
         openSet(harness);
         harness.click("cmdNextSideB");
         harness.choose("mnuEditFlashcard");
     }},
};

class TranslatedKeys : public ::testing::TestWithParam<QString> {};

TEST_P(TranslatedKeys, EachKeyOfAScreenReachesOneControl)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    for (const Screen &screen : Screens) {
        WindowHarness harness;
        harness.dialogs.answerTheRest(MessageAnswer::Yes);
        screen.arrange(harness);
        expectNoClash(windowKeys(harness), GetParam().toStdString() + ", " + screen.name);
    }
}

TEST_P(TranslatedKeys, EachKeyOfAMenuReachesOneItem)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    WindowHarness harness;
    for (const QAction *title : harness.window().menuBar()->actions()) {
        ASSERT_NE(title->menu(), nullptr);
        KeyOwners owners;
        for (QAction *item : title->menu()->actions())
            if (!item->isSeparator())
                add(owners, item->text());
        expectNoClash(owners, (GetParam() + QStringLiteral(", menu ") + title->text()).toStdString());
    }
}

// File keeps the key that opens it in every program of the desktop in that language.
TEST_P(TranslatedKeys, TheFileMenuHasTheLanguagesUsualKey)
{
    const std::map<QString, QString> usual{{"de", "D"}, {"es", "A"},    {"fr", "F"},      {"it", "F"},
                                           {"pl", "P"}, {"pt_BR", "A"}, {"ru", "\u0424"}, {"uk", "\u0424"}};
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    WindowHarness harness;
    EXPECT_EQ(QKeySequence::mnemonic(harness.window().menuBar()->actions().constFirst()->text()),
              QKeySequence::mnemonic(QLatin1Char('&') + usual.at(GetParam())));
}

// The text a GNOME desktop gives a dialog's standard button, with its access key, as Qt's own
// translation has it; nothing for the buttons that have no key there.
QString gnomeButtonText(QDialogButtonBox::StandardButton which)
{
    switch (which) {
    case QDialogButtonBox::Ok:
        return QCoreApplication::translate("QGnomeTheme", "&OK");
    case QDialogButtonBox::Save:
        return QCoreApplication::translate("QGnomeTheme", "&Save");
    case QDialogButtonBox::Cancel:
        return QCoreApplication::translate("QGnomeTheme", "&Cancel");
    case QDialogButtonBox::Close:
        return QCoreApplication::translate("QGnomeTheme", "&Close");
    default:
        return {};
    }
}

// What a standard button says where the dialog leaves it as the desktop words it.
QString desktopButtonText(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox box;
    return box.addButton(which)->text();
}

// A dialog's keys: its buttons' and those of the labels that lead to a control. A standard
// button that keeps the desktop's text counts with the key a GNOME desktop gives it, where the
// other desktops give none.
KeyOwners dialogKeys(QWidget &dialog)
{
    KeyOwners owners;
    for (QWidget *control : dialog.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&dialog))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            const auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
            const QDialogButtonBox::StandardButton which =
                box ? box->standardButton(button) : QDialogButtonBox::NoButton;
            const bool desktopText = which != QDialogButtonBox::NoButton && button->text() == desktopButtonText(which);
            const QString gnomeText = desktopText ? gnomeButtonText(which) : QString();
            add(owners, gnomeText.isEmpty() ? button->text() : gnomeText);
        } else if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
            add(owners, label->text());
    }
    return owners;
}

// The import preview, with both places the cards may go on offer, speaks the language and
// gives each of its controls a key of its own.
TEST_P(TranslatedKeys, EachKeyOfTheImportPreviewReachesOneControl)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    QTemporaryDir folder;
    const QString words = folder.filePath(QStringLiteral("words.csv"));
    writeBytes(words.toStdString(), "house,Haus\ntree,Baum\n");
    ImportPreviewDialog preview(words, folder.filePath(QStringLiteral("set.dfc")), {}, nullptr);
    EXPECT_NE(preview.windowTitle(), QStringLiteral("Import Cards")) << GetParam().toStdString();
    EXPECT_NE(preview.summary(), QStringLiteral("2 cards will be added; 0 skipped: duplicates 0, empty questions 0."))
        << GetParam().toStdString();
    expectNoClash(dialogKeys(preview), GetParam().toStdString() + ", import preview");
}

TEST_P(TranslatedKeys, EachKeyOfPrintSetsDialogReachesOneControl)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    CardsPerPageDialog dialog(6, nullptr);
    EXPECT_NE(dialog.windowTitle(), QStringLiteral("Print Set")) << GetParam().toStdString();
    expectNoClash(dialogKeys(dialog), GetParam().toStdString() + ", Print Set");
}

// In English, which has no translation to check, the same two dialogs.
TEST(EnglishKeys, EachKeyOfTheImportPreviewAndPrintSetReachesOneControl)
{
    QTemporaryDir folder;
    const QString words = folder.filePath(QStringLiteral("words.csv"));
    writeBytes(words.toStdString(), "house,Haus\ntree,Baum\n");
    ImportPreviewDialog preview(words, folder.filePath(QStringLiteral("set.dfc")), {}, nullptr);
    expectNoClash(dialogKeys(preview), "import preview");
    CardsPerPageDialog dialog(6, nullptr);
    expectNoClash(dialogKeys(dialog), "Print Set");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedKeys, ::testing::ValuesIn(ShippedLanguages),
                         [](const auto &paramInfo) { return paramInfo.param.toStdString(); });

// Every caption a control can show, in its own font, fits the control: a longer translation
// would be cut off.
struct Caption {
    const char *control;
    const char *source;
};

const std::vector<Caption> Captions{
    {"Label1", "Flashcard"},
    {"lblCurrent", "Flashcard Set:"},
    {"lblTotal", "Total Flashcards In Set:"},
    {"lblmessage", "Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font "
                   "size then print again. Trim off excess paper if desired."},
    {"lblASpeed", "One Moment Adjusting Fast Strobe..."},
    {"cmdNextSideA", "Flashcard Side &A"},
    {"cmdNextSideB", "Flashcard Side &B"},
    {"cmdJump", "&Jump"},
    {"Check1", "S&low Strobe Off"},
    {"Check1", "S&low Strobe On"},
    {"Check3", "Fas&t Strobe Off"},
    {"Check3", "Fas&t Strobe On"},
    {"Check2", "&Shuffle Off"},
    {"Check2", "&Shuffle On"},
    {"lblCreateFlashcards", "Create Your Own Flashcards Below"},
    {"lblEditFlashcard", "Edit Flashcard Below"},
    {"lblAddSideA", "Add Side A"},
    {"lblAddSideB", "Add Side B"},
    {"cmdExitSave", "E&xit Input Screen"},
    {"cmdSave", "&Save This Flashcard"},
    {"cmdEditSave", "S&ave Edit"},
    {"cmdEditExit", "Ex&it"},
};

// Why the caption does not fit the control; nothing when it does.
QString overflow(QWidget *control, const QString &caption)
{
    const QFontMetrics metrics(control->font());
    const QString plain = QString(caption).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // The caption's room is what the indicator and the space after it leave.
        const int room = box->width() - box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                         - box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        const int needed = metrics.horizontalAdvance(plain);
        return needed > room ? QStringLiteral("needs %1 of %2 pixels").arg(needed).arg(room) : QString();
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // A label of one line may be lower than its font (the window's design has them so);
        // a label that wraps must hold every line.
        const QRect room = label->contentsRect();
        const QRect needed =
            metrics.boundingRect(room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), plain);
        const bool fits = needed.width() <= room.width() && (!label->wordWrap() || needed.height() <= room.height());
        return fits ? QString()
                    : QStringLiteral("needs %1x%2 of %3x%4 pixels")
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height());
    }
    // Push buttons: the side and jump buttons wrap their captions onto more lines, the
    // panel's buttons keep theirs on one line inside the style's margins.
    const bool wraps = QString::fromLatin1(control->metaObject()->className()) == QLatin1String("ColourButton");
    const QRect room = wraps ? control->rect().adjusted(3, 2, -3, -2) : control->rect().adjusted(6, 2, -6, -2);
    const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | (wraps ? Qt::TextWordWrap : 0), plain);
    return needed.width() > room.width() || needed.height() > room.height()
               ? QStringLiteral("needs %1x%2 of %3x%4 pixels")
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height())
               : QString();
}

class TranslatedCaptions : public ::testing::TestWithParam<QString> {};

TEST_P(TranslatedCaptions, FitTheirControls)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    WindowHarness harness;
    for (const Caption &caption : Captions) {
        const QString text = MainWindow::tr(caption.source);
        const QString why = overflow(harness.control(caption.control), text);
        EXPECT_TRUE(why.isEmpty()) << GetParam().toStdString() << ": \"" << text.toStdString() << "\" on "
                                   << caption.control << " " << why.toStdString();
    }
}

TEST_P(TranslatedCaptions, MenuTitlesFitTheMenuBar)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    WindowHarness harness;
    EXPECT_LE(harness.window().menuBar()->sizeHint().width(), harness.window().width()) << GetParam().toStdString();
}

// English is the measure the other languages are held to: it fits too.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedCaptions,
                         ::testing::ValuesIn(QStringList(ShippedLanguages) << QStringLiteral("en")),
                         [](const auto &paramInfo) { return paramInfo.param.toStdString(); });

// The learning settings are asked in a compact box that opens on the value in use, whatever
// the language makes of the long prompt.
class TranslatedLearningSettings : public ::testing::TestWithParam<QString> {};

TEST_P(TranslatedLearningSettings, AskInACompactBoxThatShowsTheValueInUse)
{
    ProgramLanguage language;
    ASSERT_TRUE(language.use(GetParam()));
    FileSettings settings{QString()};
    QMenu menu;
    QtDialogs dialogs;
    LearningSettings learning(&menu, dialogs, settings, nullptr);
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const auto &[item, now] : {std::pair{"mnuRetention", "90"}, std::pair{"mnuNewCardsPerDay", "20"}}) {
        QAction *action = menu.findChild<QAction *>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        ModalBoxWatch watch(std::string(item) + " to open", [&](QWidget *widget) {
            auto *box = qobject_cast<QInputDialog *>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_LT(box->frameGeometry().width(), screenWidth) << item;
            ASSERT_NE(box->findChild<QLineEdit *>(), nullptr);
            EXPECT_EQ(box->findChild<QLineEdit *>()->text(), QLatin1String(now)) << item;
            box->reject();
        });
        action->trigger();
        EXPECT_TRUE(watch.acted()) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLearningSettings,
                         ::testing::ValuesIn(QStringList(ShippedLanguages) << QStringLiteral("en")),
                         [](const auto &paramInfo) { return paramInfo.param.toStdString(); });

// A set name too long for its label is shortened before the strobe and shuffle boxes, in every
// language and at every size of the card text, and read whole in the tooltip.
class LongSetName : public ::testing::TestWithParam<std::tuple<QString, const char *>> {};

TEST_P(LongSetName, IsShortenedBeforeTheStudyBoxesAndWholeInTheTooltip)
{
    const auto &[languageName, sizeItem] = GetParam();
    ProgramLanguage language;
    ASSERT_TRUE(language.use(languageName));
    WindowHarness harness;
    harness.choose(sizeItem);
    const QString name = QStringLiteral("Russisch Vokabeln, Kapitel zwoelf bis fuenfzehn, mit allen Uebungen.dfc");
    harness.openSet(name.toStdString(), records({{"A1", "B1"}}));

    auto *label = harness.control<QLabel>("lblFileName");
    EXPECT_NE(label->text(), name);
    EXPECT_TRUE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), name);
    const int textEnd =
        label->x() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(label->text());
    for (const char *box : {"Check1", "Check2", "Check3"})
        EXPECT_LT(textEnd, harness.control(box)->x()) << box;
    // The caption before it does not run into it either.
    auto *caption = harness.control<QLabel>("lblCurrent");
    EXPECT_LE(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()), label->x() + 4)
        << caption->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, LongSetName,
                         ::testing::Combine(::testing::ValuesIn(QStringList(ShippedLanguages) << QStringLiteral("en")),
                                            ::testing::Values("mnuSmallFont", "mnuMedium", "mnuLargeFont",
                                                              "mnuLargerFont", "mnuLargestFont")),
                         [](const auto &paramInfo) {
                             return std::get<0>(paramInfo.param).toStdString() + "_" + std::get<1>(paramInfo.param);
                         });

TEST(ShortSetName, IsShownWholeWithoutATooltip)
{
    WindowHarness harness;
    harness.openSet("verbs.dfc", records({{"A1", "B1"}}));
    EXPECT_EQ(harness.text("lblFileName"), "verbs.dfc");
    EXPECT_EQ(harness.control("lblFileName")->toolTip(), "");
}

} // namespace
