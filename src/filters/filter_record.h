#pragma once
// The filter part of an engine record and the per-line test table.
//
// How an engine (build, count, draw check) uses it:
//
//     FilterRecord& f = ...;                      // its own record: the build and the count each have one
//     f.config = filterSet.config;                // what the user chose (FilterConfig)
//     LoadLotteryData(f, catalogue);              // shape and user-range tables, expected counts
//     LoadDraws(f, history, drawsInUse);          // lastDrawFlags and the History Filter's draws
//     f.allowFailNow = f.config.allowFailCategories;   // 0 in AssessAllLines (and leave the table empty)
//     FillTestTable(f);                           // orders the categories in use, writes `tests`
//     PrepareNumberSets(f);                       // drops empty sets, counts, sorts; sets setsMayPass
//     for each line:  f.current = line;  if (AcceptsCurrent(f)) ...
//
// AcceptsCurrent sets failCount = 0, calls the tests in slot order until one returns 0 or a slot is empty,
// and then requires failCount >= minFailCategories. An engine that needs other steps may call the tests
// itself in the same way. A FilterTest reads only `current`, `lastDrawFlags`, the configuration and the
// tables prepared above, and writes only `failCount`, so any number of records can run tests at once. The
// per-line path allocates nothing and branches on nothing but the line.
//
// A record is a plain value: copying it (the count thread copies the build engine's) copies the
// configuration, the tables and the prepared data. After the copy run FillTestTable and PrepareNumberSets
// on the copy, as its own `tests` must be filled from its own configuration.
//
// Room left for the build engine: it may keep state per prefix of the line (for example running sums or
// class counters of bytes 0..4 while byte 5 turns) and prune whole ranges with masks; the tables in
// `tables` and the accept rows are what such a fast path reads.

#include <array>
#include <cstdint>
#include <vector>

#include "filters/filter_catalogue.h"
#include "filters/filter_config.h"
#include "filters/group_tables.h"
#include "lottery/draw_history.h"

namespace tessor {

// A line: bytes 0..5 the main numbers ascending (byte 5 = 0 in a 5-number lottery), bytes 6 and 7 the
// bonus numbers or 0.
using LineBytes = std::array<std::uint8_t, 8>;

struct FilterRecord;
// Returns nonzero to let the line go on to the next test, 0 to reject it.
using FilterTest = int (*)(FilterRecord&);

struct FilterRecord {
    // Prepared form of a number set, pair or triad filter: what the tests read.
    struct PreparedSet {
        std::array<std::uint8_t, 64> member{};
        std::int32_t minCount = 0, maxCount = 0, ballPosition = 0, locked = 0;
    };
    struct PreparedCombos {
        std::int32_t minCount = 0, maxCount = 0, count = 0;
        std::array<std::uint64_t, MaxCombos> masks{};  // bit n for each number n of the pair or triad
    };

    std::array<FilterTest, CategoryCount> tests{};  // filled by FillTestTable; nullptr ends the table
    LineBytes current{};                            // the line under test
    std::int32_t failCount = 0;                     // categories missed by the line under test
    std::int32_t allowFailNow = 0;                  // categories a line may miss in this run
    std::int32_t setsMayPass = 0;                   // number of sets - minFailSets (PrepareNumberSets)
    std::array<std::int32_t, 101> lastDrawFlags{};  // 1 for each main number of the most recent draw

    FilterConfig config;
    GroupTables tables;                       // LoadLotteryData
    std::vector<std::uint64_t> historyDraws;  // LoadDraws: the draws in use, newest first, bit n per number

    // Prepared by FillTestTable and PrepareNumberSets.
    std::array<std::array<std::uint8_t, 16>, GroupCategoryCount> accept{};  // by group as GroupOf numbers it
    std::array<std::uint8_t, 64> bankers{};
    std::vector<PreparedSet> sets;
    std::array<PreparedCombos, MaxComboFilters> pairs{}, triads{};
    std::int32_t pairCount = 0, triadCount = 0;  // active filters at the front of pairs / triads
};

// The shape, outer/inner and user-range tables and the expected counts of the catalogue's lottery.
void LoadLotteryData(FilterRecord& record, const FilterCatalogue& catalogue);
// lastDrawFlags from the most recent draw (cleared without draws) and the drawsInUse most recent draws
// for the History Filter.
void LoadDraws(FilterRecord& record, const DrawHistory& history, int drawsInUse);

// position[c] = the slot of category c in the test table, -1 when it gets none. Group categories by cost
// (sum of the expected counts of the selected groups, must-pass categories first when failures are
// allowed, lower number first on equal costs), then Bankers, Number Pairs, Number Triads, Number Sets and
// the History Filter when in use.
void OrderTests(const FilterRecord& record, std::array<int, CategoryCount>& position);
// Clears the table and writes the strict (allowFailNow < 1) or tolerant test of each category in use.
// Returns nonzero when the History Filter is in use.
int FillTestTable(FilterRecord& record);
// Drops sets without members, computes missing pass counts, sorts the list (cheapest to pass first,
// locked sets first when set failures are allowed, stable) and sets setsMayPass.
void PrepareNumberSets(FilterRecord& record);

// The per-line check of the filters: true when the line in `current` is accepted.
inline bool AcceptsCurrent(FilterRecord& record) {
    record.failCount = 0;
    for (FilterTest test : record.tests) {
        if (!test) break;
        if (!test(record)) return false;
    }
    return record.failCount >= record.config.minFailCategories;
}

// The tests themselves, for callers that need one directly (tests and benchmarks): the strict and the
// tolerant test of group category c (0..21), nullptr for other numbers.
FilterTest StrictTest(int c);
FilterTest TolerantTest(int c);
int BankersTest(FilterRecord& record);
int PairsTest(FilterRecord& record);
int TriadsTest(FilterRecord& record);
int AllSetsTest(FilterRecord& record);
int TolerantSetsTest(FilterRecord& record);
int HistoryTest(FilterRecord& record);

}  // namespace tessor
