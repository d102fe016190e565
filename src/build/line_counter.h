#pragma once
// How many lines the filters accept: the number of lines a normal build would store. The background count
// of the filters window runs this on its own copy of the filter configuration.

#include <cstdint>

#include "build/fast_enumerator.h"
#include "filters/filter_record.h"

namespace tessor {

// The plain enumeration (odometer and test table, line by line) is the reference; the fast one gives the
// same lines and counts.
enum class EnumerationPath { Fast, Plain };

// The record has had FillTestTable and PrepareNumberSets. Returns -1 when control.running turned false
// before the end. The plain count reports progress every control.progressStep lines, before the line of
// that number; the fast one as its walk goes.
std::int64_t CountAcceptedLines(FilterRecord& record, EnumerationPath path, const CountControl& control);

// The fast path when this processor and the record allow it, else the plain one.
EnumerationPath EffectivePath(EnumerationPath wanted);

}  // namespace tessor
