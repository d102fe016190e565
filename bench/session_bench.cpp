// Writing and reading the state a lottery carries from one run to the next, with the largest list there
// is: every line of 6 from 49 (13,983,816 lines) current and a reduced list of 1,000 lines.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "reduce/session_file.h"

namespace tessor {
namespace {

namespace fs = std::filesystem;

// The same 6-from-49 shape is given to both the write and the read, so the file is read back with
// the shape it was written with.
LineShape Shape649() {
    LineShape shape;
    shape.numbersDrawn = 6;
    shape.highestNumber = 49;
    return shape;
}

// Every line of 6 from 49 in line order.
void FillAll(LineList& list) {
    // One line is reused for all 13,983,816 combinations. Bytes 6 and 7 stay 0, so the lines carry
    // no bonus numbers.
    Line line;
    for (int a = 1; a <= 44; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int c = b + 1; c <= 46; ++c)
                for (int d = c + 1; d <= 47; ++d)
                    for (int e = d + 1; e <= 48; ++e)
                        for (int f = e + 1; f <= 49; ++f) {
                            line.bytes = {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), std::uint8_t(d),
                                          std::uint8_t(e), std::uint8_t(f), 0, 0};
                            // A failed Append ends the fill at once, which leaves the kept list
                            // shorter than every line.
                            if (!list.Append(line)) return;
                        }
}

// Shared builds this once. The 14-million-line fill is therefore paid outside the timed loops and
// only once for both benchmarks.
struct Fixture {
    Fixture() {
        // The process id in the name keeps two runs at the same time from writing one file.
        path = fs::temp_directory_path() / ("tessor_session_bench_" + std::to_string(::getpid()) + ".state");
        FillAll(state.reduction.keptFullList);
        int n = 0;
        state.reduction.keptFullList.ForEach([&](const Line& line) {
            // Every 13,984th line is kept: indices 0, 13984, …, 13,970,016. That gives 1,000
            // lines, because 1000 × 13,984 passes the last index, 13,983,815.
            if (n++ % 13984 == 0) (void)state.lines.Append(line);
        });
        state.reduction.reducedBy = 3;
        state.linesTitle = "Untitled (reduced)";
        state.keptTitle = "Untitled";
    }
    ~Fixture() { fs::remove(path); }
    SessionView View() const {
        return {state.filters, false, state.linesTitle, true, state.lines, state.reduction, state.keptTitle, true};
    }
    fs::path path;
    SessionState state;
};

// It is made on first use and destroyed at program exit, and its destructor removes the file.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_WriteState14M(benchmark::State& st) {
    Fixture& f = Shared();
    for (auto _ : st) {
        FileError error;
        if (!WriteSessionFile(f.path, Shape649(), f.View(), &error)) st.SkipWithError("write failed");
    }
    // Taken after the loop, so it reports the size of the file the last write left.
    st.counters["MB"] = double(fs::file_size(f.path)) / 1e6;
}
BENCHMARK(BM_WriteState14M)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadState14M(benchmark::State& st) {
    Fixture& f = Shared();
    FileError error;
    // Written once before timing, so the read finds a file even when this benchmark runs alone
    // under a filter.
    if (!WriteSessionFile(f.path, Shape649(), f.View(), &error)) st.SkipWithError("write failed");
    for (auto _ : st) {
        SessionState read;
        if (ReadSessionFile(f.path, Shape649(), read, &error) != SessionReadStatus::Loaded)
            st.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.reduction.keptFullList.Count());
    }
}
BENCHMARK(BM_ReadState14M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tessor
