// Makes the pictures of the study screen and of the input screen for the manual: opens a
// small sample set in the real window, reveals an answer, takes a picture, then opens the
// input screen and takes another.
#include "platform/Dialogs.h"
#include "platform/QtPrinter.h"
#include "platform/QtTimerFactory.h"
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
    QString inputBox(const QString &, const QString &) override { return {}; }
    QString openFile(const OpenFileRequest &) override { return QStringLiteral("capitals.dfc"); }
    QString saveFile(const OpenFileRequest &) override { return {}; }

protected:
    MessageAnswer showMessage(const QString &, MessageButtons, MessageIcon, const QString &) override
    {
        return MessageAnswer::No;
    }
};

// The focus, and with it the ring around the focused control, shows only in the active window.
void activate(QWidget &window)
{
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!window.isActiveWindow() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool save(QWidget &window, const QString &file)
{
    QApplication::processEvents();
    return window.grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s study.png input.png [import.png [progress.png]]\n", argv[0]);
        return 2;
    }
    const QString study = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString input = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString importPicture = argc >= 4 ? QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath() : QString();

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QFile sample(QStringLiteral("capitals.dfc"));
    if (!sample.open(QIODevice::WriteOnly))
        return 1;
    sample.write("\"What is the capital of Australia?\",\"Canberra\"\r\n"
                 "\"What is the capital of Canada?\",\"Ottawa\"\r\n"
                 "\"What is the capital of Peru?\",\"Lima\"\r\n");
    sample.close();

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

    window.findChild<QAction *>(QStringLiteral("mnuAddFlashcard"))->trigger();
    window.findChild<QPlainTextEdit *>(QStringLiteral("txtAddSideA"))
        ->setPlainText(QStringLiteral("What is the capital of Chile?"));
    window.findChild<QPlainTextEdit *>(QStringLiteral("txtAddSideB"))->setPlainText(QStringLiteral("Santiago"));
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
    ImportPreviewDialog preview(QDir::current().filePath(QStringLiteral("capitals.csv")), QString(), {}, &window);
    preview.show();
    activate(preview);
    if (!save(preview, importPicture))
        return 1;
    preview.close();
    if (argc < 5)
        return 0;

    // Study > Progress after five weeks of study of a set of 60 cards, 10 new ones a day.
    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler);
    std::vector<std::string> questions;
    for (int card = 0; card < 60; ++card)
        questions.push_back("Card " + std::to_string(card));
    const std::int64_t start = QDateTime(QDate(2026, 11, 10), QTime(9, 0), Qt::UTC).toSecsSinceEpoch();
    for (int day = 0; day < 36; ++day) {
        const std::int64_t time = start + day * 86400;
        const int begun = std::min(50, (day + 1) * 10);
        for (int card = 0; card < begun; ++card) {
            const study::CardHistory *known = history.find(questions[static_cast<std::size_t>(card)]);
            if (known && known->dueDay > history.dayOf(time))
                continue;
            const auto kind =
                (card * 7 + day) % 9 == 0 ? study::ReviewRecord::Kind::Again : study::ReviewRecord::Kind::Good;
            history.apply({time + card, kind, questions[static_cast<std::size_t>(card)], {}});
        }
    }
    ProgressDialog progress(study::progressFigures(questions, history, history.dayOf(start + 35 * 86400)),
                            QStringLiteral("capitals.dfc"), &window);
    progress.show();
    activate(progress);
    const QString progressPicture = QFileInfo(QString::fromLocal8Bit(argv[4])).absoluteFilePath();
    return save(progress, progressPicture) ? 0 : 1;
}
