// "Selected Lottery Lines" over every 6/49 line (13,983,816): the time to open the dialog and show its
// last line, and the memory the dialog takes beyond the list it shows (heap in use before and after, as
// glibc counts it). Counters: list_MB, view_extra_KB and with_view_per_list (1.0 is the list alone).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QScrollBar>

#include <cstdlib>

#include "build/line_list.h"
#include "lottery/ports.h"
#include "ui/shell/line_actions.h"
#include "ui/lines/selected_lines_dlg.h"

namespace {

using namespace tessor;

// Declining every question and choosing -1 lets the dialog run without waiting on a user.
class SilentPrompt final : public Prompt {
  public:
    void Tell(const std::string&, Icon) override {}
    Answer Ask(const std::string&, Buttons, Icon) override { return Answer::No; }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return -1; }
};

// Qt requires argc and argv to outlive the QApplication, hence the statics; the offscreen platform
// is set only when none is chosen, so the benchmark runs without a display.
QApplication& App() {
    static int argc = 1;
    static char name[] = "line_view_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Heap in use is glibc's in-use arena bytes plus its mmapped blocks, so large allocations served
// by mmap count as well.
std::size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void FillEvery649Line(LineList& list) {
    for (int a = 1; a <= 44; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int c = b + 1; c <= 46; ++c)
                for (int d = c + 1; d <= 47; ++d)
                    for (int e = d + 1; e <= 48; ++e)
                        for (int f = e + 1; f <= 49; ++f) {
                            Line line;
                            line[0] = std::uint8_t(a), line[1] = std::uint8_t(b), line[2] = std::uint8_t(c);
                            line[3] = std::uint8_t(d), line[4] = std::uint8_t(e), line[5] = std::uint8_t(f);
                            if (!list.Append(line)) std::abort();
                        }
}

void BM_SelectedLinesEvery649Line(benchmark::State& state) {
    App();
    LineList list;
    FillEvery649Line(list);
    // The list's size is taken from its chunk count, not from the heap, so the heap difference
    // measures only what the dialog adds.
    const double listBytes = double(list.ChunksAllocated()) * double(sizeof(LineChunk));
    SilentPrompt prompt;
    LineActions actions;
    const LineShape shape;
    double extra = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        CSelectedLinesDlg dlg(list, shape, true, prompt, actions, {}, nullptr);
        dlg.resize(640, 480);
        dlg.show();
        // The first event pass lets show and layout complete before scrolling; the second one
        // processes what the scroll and repaint queued.
        QCoreApplication::processEvents();
        dlg.List()->scrollToBottom();
        dlg.List()->viewport()->repaint();
        QCoreApplication::processEvents();
        // The last row is Count() − 1, here 13,983,815, so a view that did not reach the end fails
        // the run instead of timing less work.
        if (dlg.List()->LastVisibleRow() != int(list.Count()) - 1)
            state.SkipWithError("not at the last line");
        // This is sampled before close while the dialog is still alive; each iteration overwrites
        // it, so the counter reports the last of the five runs.
        extra = double(HeapInUse()) - double(before);
        dlg.close();
    }
    state.counters["list_MB"] = listBytes / 1e6;
    state.counters["view_extra_KB"] = extra / 1e3;
    // For example, a 100 MB list with 500 KB extra gives 1.005.
    state.counters["with_view_per_list"] = (listBytes + extra) / listBytes;
}
BENCHMARK(BM_SelectedLinesEvery649Line)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
