#include "BenchFixture.h"
#include "platform/Dialogs.h"
#include "platform/IntervalTimer.h"
#include "platform/Printer.h"
#include "platform/TimerFactory.h"
#include "storage/SetReading.h"
#include "study/SeededRandomSource.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QLabel>

#include <benchmark/benchmark.h>

namespace {

// Answers the open dialog with one file and nothing else.
class OpenOnly : public Dialogs {
public:
    QString file;
    QString inputBox(const QString &, const QString &) override { return {}; }
    QString openFile(const OpenFileRequest &) override { return file; }

protected:
    MessageAnswer showMessage(const QString &, MessageButtons, MessageIcon, const QString &) override
    {
        return MessageAnswer::No;
    }
};

class IdleTimer : public IntervalTimer {
public:
    using IntervalTimer::IntervalTimer;

protected:
    void startCountdown(int) override {}
    void stopCountdown() override {}
};

class IdleTimers : public TimerFactory {
public:
    IntervalTimer *createTimer(QObject *parent) override { return new IdleTimer(parent); }
};

class NoPrinter : public Printer {
public:
    PrintOutcome print(const QImage &) override { return PrintOutcome::NoPrinter; }
};

void OpenSetThroughTheWindow(benchmark::State &state)
{
    const auto file = setFileOf(1000000);
    OpenOnly dialogs;
    dialogs.file = QString::fromStdString(file.string());
    IdleTimers timers;
    NoPrinter printer;
    study::SeededRandomSource random;
    // No trash: the benchmark deletes no set.
    Services services{&dialogs, &timers, &printer, &random, QString(), {}};
    MainWindow window(services);
    auto *open = window.findChild<QAction *>(QStringLiteral("mnuOpenGame"));
    auto *total = window.findChild<QLabel *>(QStringLiteral("lblTotalRecords"));
    for (auto _ : state) {
        open->trigger();
        if (total->text() != QLatin1String("1000000"))
            state.SkipWithError("wrong count shown");
    }
}
BENCHMARK(OpenSetThroughTheWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
