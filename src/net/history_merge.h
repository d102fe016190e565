#pragma once
// Merging the records of a downloaded history file into a history held in memory.

#include <cstdint>
#include <span>
#include <vector>

#include "lottery/draw_history.h"
#include "lottery/draw_record.h"
#include "lottery/lottery_def.h"

namespace tessor {

class HistoryMerge {
  public:
    // into holds its dates in the given form.
    HistoryMerge(const LotteryDef& def, DrawHistory& into, DateForm form)
        : m_def(def), m_into(into), m_form(form) {}

    // One record as it lies in the file (HistoryRecordSize bytes, date DD/MM/YYYY). Records that fail the
    // history checks are skipped; a draw already held (same date and draw number) is not added again.
    // True when the draw was added.
    bool Merge(std::span<const std::uint8_t> record);
    int Added() const { return m_added; }
    // The draws added, as inserted (dates in the history's form) with their keys, in the order read.
    const std::vector<DrawHistory::Entry>& AddedDraws() const { return m_addedDraws; }

  private:
    const LotteryDef& m_def;
    DrawHistory& m_into;
    DateForm m_form;
    int m_added = 0;
    std::vector<DrawHistory::Entry> m_addedDraws;
};

}  // namespace tessor
