// One keystroke in Pemrix's window, whole: the key event into a box, the
// recomputation, every match found and marked in the source box, the panel's
// view filled, and what changed repainted. Runs on Qt's offscreen platform with
// a 4095-character source and a pattern that matches every character (4095
// matches). Each keystroke is timed on its own; the counters give the median
// and the worst keystroke of the run, in wall-clock and in processor time.
#include <benchmark/benchmark.h>

#include <QAction>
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

#include "apps/pemrix/application_setup.h"
#include "apps/pemrix/pemrix_form.h"
#include "apps/pemrix/pemrix_panel.h"

namespace {

using Clock = std::chrono::steady_clock;

// A shown window over a history of its own (never saved: it is not closed).
struct Window {
    QTemporaryDir folder;
    TPemrixFrm form{folder.filePath(QStringLiteral("Pemrix.INI"))};
    Window() {
        form.show();
        QCoreApplication::processEvents();
    }
};

// Made in main, after the QApplication, and gone before it.
Window* shared = nullptr;

// The offscreen platform cannot pass size hints on and says so at every resize.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    qt_message_output(type, context, message);
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

struct Sample {
    double wall = 0;
    double processor = 0;
};

// Types c into box and waits until the window is repainted.
Sample Keystroke(QComboBox* box, char c) {
    const auto start = Clock::now();
    const double startProcessor = ThreadSeconds();
    QTest::keyClick(box, c);
    // The layout after the new size, then the update request that paints.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            ThreadSeconds() - startProcessor};
}

void SetText(QComboBox* box, const std::string& text) {
    box->setEditText(QString::fromStdString(text));
    box->lineEdit()->end(false);
    QCoreApplication::processEvents();
}

void Report(benchmark::State& state, std::vector<Sample> samples) {
    std::vector<double> wall, processor;
    for (const Sample& s : samples) {
        wall.push_back(s.wall);
        processor.push_back(s.processor);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    state.counters["median_us"] = wall[wall.size() / 2] * 1e6;
    state.counters["worst_us"] = wall.back() * 1e6;
    state.counters["median_cpu_us"] = processor[processor.size() / 2] * 1e6;
    state.counters["worst_cpu_us"] = processor.back() * 1e6;
}

// 4095 characters of lower-case letters and digits.
std::string LongSource() {
    std::string text;
    for (int i = 0; text.size() < 4095; ++i) text += "abcdefghijklmnopqrstuvwxyz0123456789"[i % 36];
    return text;
}

// The panel as range(0) says: 0 hidden, 1 Matches, 2 Explanation, 3 Replaced.
void SetPanel(TPemrixFrm& form, int panel) {
    if (panel == 0) {
        form.ShowPanel(false);
        return;
    }
    QAction* views[] = {form.AMatchesView, form.AExplanationView, form.AReplacedView};
    views[panel - 1]->trigger();
    QCoreApplication::processEvents();
}

constexpr int kWarmUp = 3;

// The last key of the pattern "[a-z0-9]", which then matches every character.
void BM_PatternKey_4095Matches(benchmark::State& state) {
    TPemrixFrm& form = shared->form;
    SetPanel(form, static_cast<int>(state.range(0)));
    SetText(form.CBSrc, LongSource());
    SetText(form.CBReplace, "<&>");
    std::vector<Sample> samples;
    for (int round = 0; round < kWarmUp; ++round) {
        SetText(form.CBExpr, "[a-z0-9");
        Keystroke(form.CBExpr, ']');
    }
    for (auto _ : state) {
        SetText(form.CBExpr, "[a-z0-9");
        const Sample sample = Keystroke(form.CBExpr, ']');
        state.SetIterationTime(sample.wall);
        samples.push_back(sample);
    }
    Report(state, std::move(samples));
}

// The last key of the 4095-character source, with "." as the pattern.
void BM_SourceKey_4095Matches(benchmark::State& state) {
    TPemrixFrm& form = shared->form;
    SetPanel(form, static_cast<int>(state.range(0)));
    SetText(form.CBExpr, ".");
    SetText(form.CBReplace, "<&>");
    const std::string source = LongSource();
    std::vector<Sample> samples;
    for (int round = 0; round < kWarmUp; ++round) {
        SetText(form.CBSrc, source.substr(0, source.size() - 1));
        Keystroke(form.CBSrc, source.back());
    }
    for (auto _ : state) {
        SetText(form.CBSrc, source.substr(0, source.size() - 1));
        const Sample sample = Keystroke(form.CBSrc, source.back());
        state.SetIterationTime(sample.wall);
        samples.push_back(sample);
    }
    Report(state, std::move(samples));
}

BENCHMARK(BM_PatternKey_4095Matches)
    ->ArgName("panel")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK(BM_SourceKey_4095Matches)
    ->ArgName("panel")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pemrix::SetUpApplication();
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
