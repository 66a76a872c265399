// Makes the pictures of the study screen and of the input screen for the manual: opens a
// small sample set in the real window, reveals an answer, takes a picture, then opens the
// input screen and takes another. With --language LANG the window speaks that language, and
// the sample set too.
#include "platform/Dialogs.h"
#include "platform/ProgramLanguage.h"
#include "platform/QtPrinter.h"
#include "platform/QtTimerFactory.h"
#include "platform/SetFileText.h"
#include "study/ReviewHistory.h"
#include "study/ReviewQueue.h"
#include "study/SeededRandomSource.h"
#include "window/ImportPreviewDialog.h"
#include "window/MainWindow.h"
#include "window/ProgressDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Answers the open dialog with the sample set; the manual's pictures need no other box.
class SampleDialogs : public Dialogs {
public:
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    // A bare name, looked up in the current folder. It finds the sample only because main has
    // moved into the temporary folder and written capitals.dfc there before it triggers
    // mnuOpenGame, so the two names must stay the same.
    QString openFile(const OpenFileRequest &) override { return QStringLiteral("capitals.dfc"); }
    SaveFileChoice saveFile(const OpenFileRequest &) override { return {}; }

protected:
    // Answers at once instead of waiting for a click, so a message box cannot stop a run that
    // nobody is watching.
    MessageAnswer showMessage(const QString &, MessageButtons, MessageIcon, const QString &) override
    {
        return MessageAnswer::No;
    }
};

// The focus, and with it the ring around the focused control, shows only in the active window.
void activate(QWidget &window)
{
    // This only asks for activation; the window system grants it later, through events. The loop
    // below therefore keeps events flowing until the window is active. After five seconds it gives
    // up without an error, and the picture is then taken without the focus ring.
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!window.isActiveWindow() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The sample set's cards, and the card typed on the input screen, in each language.
struct Sample {
    // Compared whole with the --language argument: "pt_BR" finds its sample, while "pt" would
    // match no entry and get the English one.
    const char *language;
    // Cards 0 to 2 go into the sample set; card 3 is the one typed on the input screen.
    const char *questions[4];
    const char *answers[4];
};

// English has to stay first, because sampleFor falls back on entry 0.
const Sample Samples[] = {
    {"en",
     {"What is the capital of Australia?", "What is the capital of Canada?", "What is the capital of Peru?",
      "What is the capital of Chile?"},
     {"Canberra", "Ottawa", "Lima", "Santiago"}},
    {"de",
     {"Was ist die Hauptstadt von Australien?", "Was ist die Hauptstadt von Kanada?",
      "Was ist die Hauptstadt von Peru?", "Was ist die Hauptstadt von Chile?"},
     {"Canberra", "Ottawa", "Lima", "Santiago"}},
    {"es",
     {"¿Cuál es la capital de Australia?", "¿Cuál es la capital de Canadá?", "¿Cuál es la capital de Perú?",
      "¿Cuál es la capital de Chile?"},
     {"Canberra", "Ottawa", "Lima", "Santiago"}},
    {"fr",
     {"Quelle est la capitale de l'Australie ?", "Quelle est la capitale du Canada ?",
      "Quelle est la capitale du Pérou ?", "Quelle est la capitale du Chili ?"},
     {"Canberra", "Ottawa", "Lima", "Santiago"}},
    {"it",
     {"Qual è la capitale dell'Australia?", "Qual è la capitale del Canada?", "Qual è la capitale del Perù?",
      "Qual è la capitale del Cile?"},
     {"Canberra", "Ottawa", "Lima", "Santiago"}},
    {"pl",
     {"Jaka jest stolica Australii?", "Jaka jest stolica Kanady?", "Jaka jest stolica Peru?",
      "Jaka jest stolica Chile?"},
     {"Canberra", "Ottawa", "Lima", "Santiago"}},
    {"pt_BR",
     {"Qual é a capital da Austrália?", "Qual é a capital do Canadá?", "Qual é a capital do Peru?",
      "Qual é a capital do Chile?"},
     {"Camberra", "Ottawa", "Lima", "Santiago"}},
    {"ru",
     {"Какой город — столица Австралии?", "Какой город — столица Канады?", "Какой город — столица Перу?",
      "Какой город — столица Чили?"},
     {"Канберра", "Оттава", "Лима", "Сантьяго"}},
    {"uk",
     {"Яке місто — столиця Австралії?", "Яке місто — столиця Канади?", "Яке місто — столиця Перу?",
      "Яке місто — столиця Чилі?"},
     {"Канберра", "Оттава", "Ліма", "Сантьяго"}},
};

// The language's own sample where a set file can store its letters, else the English one.
const Sample &sampleFor(const QString &language)
{
    for (const Sample &sample : Samples) {
        if (language != QLatin1String(sample.language))
            continue;
        // Questions and answers of all four cards are checked together, so a single letter that
        // cannot be stored rules out the whole sample and no picture mixes two languages.
        QString letters;
        for (int card = 0; card < 4; ++card)
            letters += QString::fromUtf8(sample.questions[card]) + QString::fromUtf8(sample.answers[card]);
        if (unstorableCharacters(letters).isEmpty())
            return sample;
    }
    return Samples[0];
}

bool save(QWidget &window, const QString &file)
{
    // Lets pending layout and repaint events run first, so that the grab shows the state after the
    // latest clicks and typing. The image format follows from the file name's ending.
    QApplication::processEvents();
    return window.grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    QString languageName = QStringLiteral("en");
    // Recognised only as the first argument. With "--language de a.png b.png" the two words are
    // cut off and the count below sees just the two picture names.
    if (arguments.size() >= 2 && arguments.constFirst() == QLatin1String("--language")) {
        languageName = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.size() < 2 || arguments.size() > 4) {
        std::fprintf(stderr, "usage: %s [--language LANG] study.png input.png [import.png [progress.png]]\n", argv[0]);
        return 2;
    }
    // Chosen before any window is built, and declared ahead of the windows so that it outlives
    // them.
    ProgramLanguage language;
    if (!language.use(languageName)) {
        std::fprintf(stderr, "%s: no translation for %s\n", argv[0], qPrintable(languageName));
        return 2;
    }
    const Sample &sample = sampleFor(languageName);
    // Made absolute before the current folder changes below; a relative name would otherwise point
    // into the temporary folder, which is deleted at the end.
    const QString study = QFileInfo(arguments.at(0)).absoluteFilePath();
    const QString input = QFileInfo(arguments.at(1)).absoluteFilePath();
    const QString importPicture = arguments.size() >= 3 ? QFileInfo(arguments.at(2)).absoluteFilePath() : QString();

    // Removed with everything in it when main returns. Being declared before the window, it is
    // destroyed after it.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QFile sampleFile(QStringLiteral("capitals.dfc"));
    if (!sampleFile.open(QIODevice::WriteOnly))
        return 1;
    for (int card = 0; card < 3; ++card)
        sampleFile.write(
            textForSetFile(QStringLiteral("\"%1\",\"%2\"\r\n")
                               .arg(QString::fromUtf8(sample.questions[card]), QString::fromUtf8(sample.answers[card])))
                .c_str());
    // Closing flushes the buffered cards to disk before the window opens the file.
    sampleFile.close();

    // The window is handed pointers to these three objects, so they are declared before it and
    // destroyed after it.
    SampleDialogs dialogs;
    QtTimerFactory timers;
    QtPrinter printer;
    // No trash: the pictures delete no set.
    Services services{
        &dialogs, &timers, &printer, &study::SeededRandomSource::processWide(), QCoreApplication::applicationDirPath(),
        {},       {}};
    MainWindow window(services);
    window.show();
    activate(window);

    window.findChild<QAction *>(QStringLiteral("mnuOpenGame"))->trigger();
    window.findChild<QAbstractButton *>(QStringLiteral("cmdNextSideB"))->click();
    // The green button, the next step, with the focus on it.
    window.findChild<QAbstractButton *>(QStringLiteral("cmdNextSideA"))->setFocus();
    if (!save(window, study))
        return 1;

    // The card is typed but never saved, so the picture shows a filled-in form and the set keeps
    // its three cards.
    window.findChild<QAction *>(QStringLiteral("mnuAddFlashcard"))->trigger();
    window.findChild<QPlainTextEdit *>(QStringLiteral("txtAddSideA"))
        ->setPlainText(QString::fromUtf8(sample.questions[3]));
    window.findChild<QPlainTextEdit *>(QStringLiteral("txtAddSideB"))
        ->setPlainText(QString::fromUtf8(sample.answers[3]));
    if (!save(window, input))
        return 1;
    if (importPicture.isEmpty())
        return 0;

    // The import preview of a spreadsheet's word list, as File > Import Cards... shows it.
    QFile words(QStringLiteral("capitals.csv"));
    if (!words.open(QIODevice::WriteOnly))
        return 1;
    words.write(
        "Country,Capital,Continent\r\nFrance,Paris,Europe\r\nJapan,Tokyo,Asia\r\n"
        "Kenya,Nairobi,Africa\r\n\"Bosnia and Herzegovina\",Sarajevo,Europe\r\nChile,Santiago,South America\r\n");
    words.close();
    // Has the window as parent yet lives on the stack. That works because it is declared after the
    // window: it is destroyed first and takes itself off the parent's list of children, which the
    // parent would otherwise delete.
    ImportPreviewDialog preview(QDir::current().filePath(QStringLiteral("capitals.csv")), QString(), {}, &window);
    // Uses show, not exec, which would block here until somebody closed the dialog.
    preview.show();
    activate(preview);
    if (!save(preview, importPicture))
        return 1;
    preview.close();
    if (arguments.size() < 4)
        return 0;

    // Study > Progress after five weeks of study of a set of 60 cards, 10 new ones a day.
    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler);
    std::vector<std::string> questions;
    for (int card = 0; card < 60; ++card)
        questions.push_back("Card " + std::to_string(card));
    // A fixed start instead of the current time, so the made-up history begins at the same moment
    // on each run.
    const std::int64_t start = QDateTime(QDate(2026, 11, 10), QTime(9, 0), Qt::UTC).toSecsSinceEpoch();
    for (int day = 0; day < 36; ++day) {
        const std::int64_t time = start + day * 86400;
        // Day 0 begins 10 cards, day 4 reaches 50, and there it stays: the last 10 of the 60
        // questions never get a review.
        const int begun = std::min(50, (day + 1) * 10);
        for (int card = 0; card < begun; ++card) {
            // Null for a card without a review yet, which is then studied at once. A known card is
            // passed over until its due day has come.
            const study::CardHistory *known = history.find(questions[static_cast<std::size_t>(card)]);
            if (known && known->dueDay > history.dayOf(time))
                continue;
            // A fixed pattern in place of chance: card 0 is forgotten on days 0, 9, 18 and 27,
            // card 1 on days 2, 11, 20 and 29, if they are due then.
            const auto kind =
                (card * 7 + day) % 9 == 0 ? study::ReviewRecord::Kind::Again : study::ReviewRecord::Kind::Good;
            // Adding the card number gives each review of a day its own second, in rising order.
            history.apply({time + card, kind, questions[static_cast<std::size_t>(card)], {}});
        }
    }
    // The last day of the loop above, day 35; the two numbers have to change together.
    const std::int64_t today = history.dayOf(start + 35 * 86400);
    // Day numbers count from 1 January 1970, so adding today to that date gives the calendar date
    // to show.
    ProgressDialog progress(study::progressFigures(questions, history, today), QStringLiteral("capitals.dfc"),
                            QDate(1970, 1, 1).addDays(today), &window);
    progress.show();
    activate(progress);
    return save(progress, QFileInfo(arguments.at(3)).absoluteFilePath()) ? 0 : 1;
}
