#include "BenchFixture.h"
#include "PeakResident.h"
#include "platform/Dialogs.h"
#include "platform/IntervalTimer.h"
#include "platform/Printer.h"
#include "platform/TimerFactory.h"
#include "storage/SetReading.h"
#include "study/SeededRandomSource.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr int MillionRecords = 1000000;
constexpr int TwoMillionRecords = 2000000;

// Answers the open dialog with one file, every question with Yes and every notice with OK.
class AgreeingDialogs : public Dialogs {
public:
    QString file;
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString openFile(const OpenFileRequest &) override { return file; }
    SaveFileChoice saveFile(const OpenFileRequest &) override { return {}; }

protected:
    MessageAnswer showMessage(const QString &, MessageButtons buttons, MessageIcon, const QString &) override
    {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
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
    bool hasPrinter() override { return false; }
    PrintOutcome printOnDefaultPrinter(const PrintDocument &) override { return PrintOutcome::NoPrinter; }
    PrintOutcome printWithPreview(const PrintDocument &, QWidget *) override { return PrintOutcome::NoPrinter; }
    PdfOutcome saveAsPdf(const PrintDocument &, const QString &, QWidget *) override { return {}; }
};

// The window on services that never wait for a user, opening the given set file.
class BenchWindow {
public:
    explicit BenchWindow(const std::filesystem::path &setFile)
    {
        dialogs_.file = QString::fromStdString(setFile.string());
        window_ = std::make_unique<MainWindow>(Services{&dialogs_, &timers_, &printer_, &random_, QString(), {}, {}});
    }

    // Shown on the (offscreen) screen, so that what is opened is also laid out and painted.
    void show()
    {
        window_->show();
        QCoreApplication::processEvents();
    }

    void choose(const char *item) { window_->findChild<QAction *>(QLatin1String(item))->trigger(); }

    // Everything the window does before the user sees the result: the events posted, among
    // them the painting of what changed.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The set is read again after every change: timed are the readings after the first, as the
    // program reads the set in use, not the first allocation of its memory.
    void openOnceBefore()
    {
        choose("mnuOpenGame");
        settle();
    }

    void jumpTo(int card)
    {
        window_->findChild<QLineEdit *>(QStringLiteral("txtJump"))->setText(QString::number(card));
        window_->findChild<QPushButton *>(QStringLiteral("cmdJump"))->click();
    }

    QString text(const char *label) const { return window_->findChild<QLabel *>(QLatin1String(label))->text(); }

    const storage::FlashcardSet &set() const { return window_->flashcardSet(); }

private:
    AgreeingDialogs dialogs_;
    IdleTimers timers_;
    NoPrinter printer_;
    study::SeededRandomSource random_;
    std::unique_ptr<MainWindow> window_;
};

void OpenSetThroughTheWindow(benchmark::State &state)
{
    BenchWindow window(setFileOf(MillionRecords));
    for (auto _ : state) {
        window.choose("mnuOpenGame");
        if (window.text("lblTotalRecords") != QLatin1String("1000000"))
            state.SkipWithError("wrong count shown");
    }
}
BENCHMARK(OpenSetThroughTheWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

std::uint64_t inodeOf(const std::filesystem::path &file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.st_ino) : 0;
}

// Opening as the user does, up to the painted window showing card 1: what reading a set again
// after a change must show too.
void OpenSetThroughTheShownWindow(benchmark::State &state)
{
    BenchWindow window(setFileOf(MillionRecords));
    window.show();
    window.openOnceBefore();
    for (auto _ : state) {
        window.choose("mnuOpenGame");
        window.settle();
        if (window.text("lblTotalRecords") != QLatin1String("1000000"))
            state.SkipWithError("wrong count shown");
    }
}
BENCHMARK(OpenSetThroughTheShownWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Another program renames a new version over the open set (as a sync tool does): timed from
// the end of the rename until the window has noticed it on its own and shows the set read again. Only
// the system's notification tells the window; nothing polls.
void NoticeAndReloadChangedSetThroughTheWindow(benchmark::State &state)
{
    const auto set = copyInScratch(setFileOf(MillionRecords), "followed-1000000.dfc");
    BenchWindow window(set);
    window.show();
    window.openOnceBefore();
    // The new version is written in another folder, so that writing it is no change the
    // window hears of.
    std::filesystem::create_directories(set.parent_path() / "incoming");
    for (auto _ : state) {
        state.PauseTiming();
        const auto next = copyInScratch(setFileOf(MillionRecords), "incoming/followed-next.dfc");
        const std::uint64_t inode = inodeOf(next);
        window.settle();
        // The rename is the other program's work: replacing a file of 48 MB frees the old one
        // and its pages in the kernel, which takes longer than reading the set and is done in
        // the renaming process, not the window's. Timed is what the window does from there on.
        std::filesystem::rename(next, set);
        state.ResumeTiming();
        while (window.set().ReadStamp.inode != inode)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window.settle();
        if (window.text("lblTotalRecords") != QLatin1String("1000000"))
            state.SkipWithError("wrong count shown");
    }
}
BENCHMARK(NoticeAndReloadChangedSetThroughTheWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

double processorSeconds()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A window with a large set open, left alone: the processor time the process takes while the
// event loop runs for ten seconds. Following the set file must cost nothing while nothing
// changes.
void IdleWindowWithASetOpen(benchmark::State &state)
{
    BenchWindow window(setFileOf(MillionRecords));
    window.show();
    window.openOnceBefore();
    window.settle();
    double used = 0;
    for (auto _ : state) {
        const double before = processorSeconds();
        // The event loop as the program runs it: asleep until something happens.
        QEventLoop idle;
        QTimer::singleShot(std::chrono::seconds(10), &idle, &QEventLoop::quit);
        idle.exec();
        used = processorSeconds() - before;
    }
    state.counters["cpu_ms"] = used * 1000;
}
BENCHMARK(IdleWindowWithASetOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

void ReadTwoMillionRecords(benchmark::State &state)
{
    const auto file = setFileOf(TwoMillionRecords);
    for (auto _ : state)
        benchmark::DoNotOptimize(readInBlocks(file));
}
BENCHMARK(ReadTwoMillionRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Opening as the user does, up to the painted window showing card 1.
void OpenTwoMillionRecordsThroughTheWindow(benchmark::State &state)
{
    BenchWindow window(setFileOf(TwoMillionRecords));
    window.show();
    window.openOnceBefore();
    for (auto _ : state) {
        window.choose("mnuOpenGame");
        window.settle();
        if (window.text("lblTotalRecords") != QLatin1String("2000000"))
            state.SkipWithError("wrong count shown");
    }
}
BENCHMARK(OpenTwoMillionRecordsThroughTheWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ReadTwoMillionUtf8Records(benchmark::State &state)
{
    const auto file = utf8SetFileOf(TwoMillionRecords);
    for (auto _ : state)
        benchmark::DoNotOptimize(readInBlocks(file));
}
BENCHMARK(ReadTwoMillionUtf8Records)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A UTF-8 set without the mark: its encoding is found by looking at every byte first.
void OpenTwoMillionUtf8RecordsThroughTheWindow(benchmark::State &state)
{
    BenchWindow window(utf8SetFileOf(TwoMillionRecords));
    window.show();
    window.openOnceBefore();
    for (auto _ : state) {
        window.choose("mnuOpenGame");
        window.settle();
        if (window.text("lblTotalRecords") != QLatin1String("2000000"))
            state.SkipWithError("wrong count shown");
    }
}
BENCHMARK(OpenTwoMillionUtf8RecordsThroughTheWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What deleting a card must do at the least: write the set again, flush it to the disk and
// read it back.
void CopyFlushAndReadTwoMillionRecords(benchmark::State &state)
{
    const auto file = setFileOf(TwoMillionRecords);
    const auto copy = file.parent_path() / "copy-2000000.dfc";
    for (auto _ : state) {
        copyInBlocks(file, copy);
        benchmark::DoNotOptimize(readInBlocks(copy));
    }
}
BENCHMARK(CopyFlushAndReadTwoMillionRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Delete Flashcard on card 1, answered Yes, up to the painted window: each round deletes one
// more card of the set. After a deletion the last card read is on display, past the slots in
// a set this large, so each round first jumps back to card 1 (untimed).
void DeleteCardThroughTheWindow(benchmark::State &state)
{
    BenchWindow window(copyInScratch(setFileOf(TwoMillionRecords), "delete-2000000.dfc"));
    window.show();
    window.openOnceBefore();
    int expected = TwoMillionRecords;
    for (auto _ : state) {
        state.PauseTiming();
        window.jumpTo(1);
        window.settle();
        state.ResumeTiming();
        window.choose("mnuFlashcard");
        window.settle();
        if (window.text("lblTotalRecords") != QString::number(--expected))
            state.SkipWithError("no card deleted");
    }
}
BENCHMARK(DeleteCardThroughTheWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ReadLongLine(benchmark::State &state)
{
    const auto file = longLineSetFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readInBlocks(file));
}
BENCHMARK(ReadLongLine)->Arg(50 << 20)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A set whose first question is one long line without a space, opened and painted.
void OpenLongLineThroughTheWindow(benchmark::State &state)
{
    BenchWindow window(longLineSetFile(static_cast<std::size_t>(state.range(0))));
    window.show();
    window.openOnceBefore();
    for (auto _ : state) {
        window.choose("mnuOpenGame");
        window.settle();
        if (window.text("lblTotalRecords") != QLatin1String("1"))
            state.SkipWithError("wrong count shown");
    }
}
BENCHMARK(OpenLongLineThroughTheWindow)
    ->Arg(128 << 10)
    ->Arg(1 << 20)
    ->Arg(50 << 20)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The most memory the process holds while a set is opened and painted, and opened again (the
// card on display keeps the sides of the reading before until the new one is shown), beyond
// what the window held with no set open, against the size of the file.
void reportPeakOfOpening(benchmark::State &state, const std::filesystem::path &file)
{
    BenchWindow window(file);
    window.show();
    std::size_t peak = 0;
    for (auto _ : state) {
        window.settle();
        const std::size_t before = PeakResident::currentKiB();
        PeakResident::reset();
        window.openOnceBefore();
        window.choose("mnuOpenGame");
        window.settle();
        peak = PeakResident::peakKiB() - before;
    }
    state.counters["peak_kb"] = static_cast<double>(peak);
    state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
}

void OpenLongLinePeakMemory(benchmark::State &state)
{
    reportPeakOfOpening(state, longLineSetFile(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(OpenLongLinePeakMemory)->Arg(50 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenSetPeakMemory(benchmark::State &state)
{
    reportPeakOfOpening(state, setFileOf(static_cast<int>(state.range(0))));
}
BENCHMARK(OpenSetPeakMemory)->Arg(10000)->Arg(TwoMillionRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
