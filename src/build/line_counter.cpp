/*
 * Counts the lines a prepared FilterRecord accepts, with the fast enumerator when this processor
 * supports it and the enumerator can walk the record, else by trying every line in odometer order
 * against the test table.
 */
#include "build/line_counter.h"

#include "build/odometer.h"

namespace tessor {

EnumerationPath EffectivePath(EnumerationPath wanted) {
    return wanted == EnumerationPath::Fast && FastEnumerationAvailable() ? EnumerationPath::Fast
                                                                         : EnumerationPath::Plain;
}

namespace {

std::int64_t PlainCount(FilterRecord& record, const CountControl& control) {
    const Odometer odometer(record.tables.highest, record.tables.drawn);
    Line line = odometer.FirstLine();
    std::int64_t count = 0;
    std::int64_t untilReport = 0;  // lines to go before the next progress report
    for (std::int64_t number = 0;; ++number) {
        if (control.running && !control.running->load(std::memory_order_relaxed)) return -1;
        if (control.progressStep > 0 && untilReport-- == 0) {
            untilReport = control.progressStep - 1;
            if (control.progress) control.progress(number, count);
        }
        for (int i = 0; i < 8; ++i) record.current[std::size_t(i)] = line[i];
        // Each line is copied byte by byte into record.current, and the 0 or 1 that AcceptsCurrent
        // gives is added to the count.
        count += AcceptsCurrent(record);
        if (!odometer.Forward(line)) break;
    }
    return count;
}

}  // namespace

std::int64_t CountAcceptedLines(FilterRecord& record, EnumerationPath path, const CountControl& control) {
    // A highest number of 0 means no lottery is set up, so there are no lines to count.
    if (record.tables.highest == 0) return 0;
    if (EffectivePath(path) == EnumerationPath::Fast) {
        const FastEnumerator fast(record, false);
        // An enumerator that cannot walk this record falls through to the plain count.
        if (fast.Usable()) return fast.Count(control);
    }
    return PlainCount(record, control);
}

}  // namespace tessor
