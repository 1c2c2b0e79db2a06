// One keystroke in tovak's window, whole: the key event into the input line, the
// evaluation, the lines built and laid out, and what changed repainted. Runs on Qt's
// offscreen platform; each keystroke is timed on its own, and the counters give
// the median and the worst keystroke of the run. Each run first types its input
// a few times untimed, as a user has typed something before: the first keystrokes
// after start also fill Qt's font and glyph caches and take the window's largest
// buffers from the system, and the very first is reported on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "apps/tovak/application_setup.h"
#include "apps/tovak/calc_form.h"
#include "apps/tovak/completion_popup.h"

namespace {

using Clock = std::chrono::steady_clock;

// A shown main window over settings of its own (never stored: it is not closed).
struct Window {
    QTemporaryDir settings;
    TCalcForm form{settings.path()};
    Window() {
        form.show();
        QCoreApplication::processEvents();
    }
};

// Made in main, after the QApplication, and gone before it.
Window* shared = nullptr;

Window& SharedWindow() {
    return *shared;
}

// The offscreen platform cannot pass size hints on and says so at every resize.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    if (message.contains(QStringLiteral("does not support raise()"))) return;
    qt_message_output(type, context, message);
}

// Seconds of processor time this thread has used: on a machine shared with other
// work, the wall-clock time of a keystroke also counts the time it waited.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

struct Sample {
    double wall = 0;
    double processor = 0;
};

// Types the character c into the window and waits until the pane is repainted.
Sample Keystroke(TCalcForm& form, char c) {
    const auto start = Clock::now();
    const double startProcessor = ThreadSeconds();
    QTest::keyClick(form.CBStr, c);
    // What the event loop does next: the layout after the new size, then the
    // update request that paints what changed (the pane, the input line).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            ThreadSeconds() - startProcessor};
}

// Replaces the input without a refresh (as no keystroke would).
void SetInput(TCalcForm& form, const std::string& text) {
    form.CBStr->lineEdit()->setText(QString::fromStdString(text));
    form.CBStr->lineEdit()->end(false);
}

constexpr int kWarmUpRounds = 3;

// The first keystroke the process made, before any cache was warm.
Sample coldFirst;
bool coldFirstReported = false;

void Report(benchmark::State& state, const std::vector<Sample>& samples) {
    if (!coldFirstReported) {
        state.counters["first_us"] = coldFirst.wall * 1e6;
        state.counters["first_cpu_us"] = coldFirst.processor * 1e6;
        coldFirstReported = true;
    }
    std::vector<double> wall, processor;
    for (const Sample& s : samples) {
        wall.push_back(s.wall);
        processor.push_back(s.processor);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    state.counters["median_us"] = wall[wall.size() / 2] * 1e6;
    state.counters["p95_us"] = wall[wall.size() * 95 / 100] * 1e6;
    state.counters["worst_us"] = wall.back() * 1e6;
    state.counters["median_cpu_us"] = processor[processor.size() / 2] * 1e6;
    state.counters["p95_cpu_us"] = processor[processor.size() * 95 / 100] * 1e6;
    state.counters["worst_cpu_us"] = processor.back() * 1e6;
}

// Types text key by key, over and over: every keystroke from the first character
// to the last.
void TypeWhole(benchmark::State& state, const std::string& text) {
    TCalcForm& form = SharedWindow().form;
    SetInput(form, "");
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (size_t i = 0; i < text.size(); ++i) {
            const Sample sample = Keystroke(form, text[i]);
            if (i == 0 && !coldFirstReported && coldFirst.wall == 0) coldFirst = sample;
        }
        SetInput(form, "");
    }
    std::vector<Sample> samples;
    size_t next = 0;
    for (auto _ : state) {
        if (next == text.size()) {
            state.PauseTiming();
            SetInput(form, "");
            next = 0;
            state.ResumeTiming();
        }
        const Sample sample = Keystroke(form, text[next++]);
        state.SetIterationTime(sample.wall);
        samples.push_back(sample);
    }
    Report(state, samples);
}

// The last keystroke of text, over and over.
void TypeLast(benchmark::State& state, const std::string& text) {
    TCalcForm& form = SharedWindow().form;
    for (int round = 0; round < kWarmUpRounds; ++round) {
        SetInput(form, text.substr(0, text.size() - 1));
        const Sample warm = Keystroke(form, text.back());
        if (!coldFirstReported && coldFirst.wall == 0) coldFirst = warm;
    }
    std::vector<Sample> samples;
    for (auto _ : state) {
        SetInput(form, text.substr(0, text.size() - 1));
        const Sample sample = Keystroke(form, text.back());
        state.SetIterationTime(sample.wall);
        samples.push_back(sample);
    }
    Report(state, samples);
}

// With the completion list open: the name's last letter typed and taken back,
// over and over; only the letter is timed, and the list stays open throughout.
void TypeInOpenList(benchmark::State& state, const std::string& before, char last) {
    TCalcForm& form = SharedWindow().form;
    SetInput(form, before.substr(0, before.size() - 1));
    Keystroke(form, before.back());  // opens the list
    const auto takeBack = [&form] {
        QTest::keyClick(form.CBStr, Qt::Key_Backspace);
        QCoreApplication::sendPostedEvents();
    };
    for (int round = 0; round < kWarmUpRounds; ++round) {
        Keystroke(form, last);
        takeBack();
    }
    std::vector<Sample> samples;
    for (auto _ : state) {
        const Sample sample = Keystroke(form, last);
        state.SetIterationTime(sample.wall);
        samples.push_back(sample);
        if (!form.CompletionList->isVisible()) {
            state.SkipWithError("the completion list closed");
            break;
        }
        state.PauseTiming();
        takeBack();
        state.ResumeTiming();
    }
    if (!samples.empty()) Report(state, samples);
}

std::string SumOf200Characters() {
    std::string sum = "1";
    for (int n = 2; sum.size() < 200; ++n) (sum += '+') += std::to_string(n);
    return sum.substr(0, 200);
}

// 4095 characters: a sum of 0.5s as long as the input line may grow.
std::string LongInput() {
    std::string text = "0.5";
    while (text.size() + 4 <= 4095) text += "+0.5";
    while (text.size() < 4095) text += ' ';
    return text;
}

void BM_Keystroke_4k7(benchmark::State& state) {
    TypeWhole(state, "4k7//10k");
}
void BM_Keystroke_Sum200(benchmark::State& state) {
    TypeWhole(state, SumOf200Characters());
}
void BM_Keystroke_Last_Of_4095(benchmark::State& state) {
    TypeLast(state, LongInput());
}
// "2*a" then "t": the list of the names starting with "a", then with "at".
void BM_Keystroke_List_Open(benchmark::State& state) {
    TypeInOpenList(state, "2*a", 't');
}
void BM_Keystroke_List_Open_Of_4095(benchmark::State& state) {
    const std::string text = LongInput().substr(0, 4092) + "+a";
    TypeInOpenList(state, text, 't');
}

BENCHMARK(BM_Keystroke_4k7)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_Keystroke_Sum200)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_Keystroke_Last_Of_4095)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500);
BENCHMARK(BM_Keystroke_List_Open)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_Keystroke_List_Open_Of_4095)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tovak::SetUpApplication();
    qInstallMessageHandler(QuietMessages);
    benchmark::Initialize(&argc, argv);
    {
        Window window;
        shared = &window;
        benchmark::RunSpecifiedBenchmarks();
        shared = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
