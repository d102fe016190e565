// The filters window: the dialogs that edit its filters (a category's groups, the user ranges and the
// History Filter).
#include "ui/filters/filters_window.h"

#include <QDialog>
#include <QStringList>

#include <fmt/printf.h>

#include "filters/filter_catalogue.h"
#include "filters/messages.h"
#include "stats/draw_signature.h"
#include "stats/hot_cold.h"
#include "stats/statistics.h"
#include "stats/statistics_tables.h"
#include "ui/common/engine_text.h"
#include "ui/common/wait_cursor.h"
#include "ui/filters/filters_strings.h"
#include "ui/filters/group_dialog.h"
#include "ui/filters/history_filter_dlg.h"
#include "ui/filters/user_range_dlg.h"

namespace tessor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Packs a category and a group into one item value: the category times 65536 plus the group, so c
// = 3, g = 2 gives 196610. The two parts stay apart only while g lies in 0..65535.
constexpr int ItemData(int c, int g) {
    return c * 65536 + g;
}

}  // namespace

// ---- the group dialog ----

std::vector<GroupRow> CFiltersWindow::GroupRows(int c) const {
    // Builds one row per group that has a catalogue label, pairing the catalogue's expected texts
    // with the figures of the statistics tables for the draws in use.
    std::vector<GroupRow> rows;
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    const StatisticsTables& tables = m_frame.GetStatistics().Tables();
    const int drawsInUse = m_ws.DrawsInUse();
    const int margin = m_ws.Def().HotColdMargin;
    // User categories number their groups from 1 and the others from 0, so the loop always spans
    // MaxGroups consecutive numbers and skips the unlabelled ones.
    const int first = IsUserCategory(c) ? 1 : 0;
    for (int g = first; g < first + MaxGroups; ++g) {
        if (!catalogue.HasLabel(c, g)) continue;
        const GroupStat& stat = tables.Group(c, g);
        GroupRow row;
        row.group = g;
        row.label = Q(catalogue.Label(c, g)).trimmed();
        row.every = Q(catalogue.EveryText(c, g));
        row.percent = Q(catalogue.PercentText(c, g));
        row.count = stat.count;
        // The average gap between occurrences, e.g. 120 draws in use and a count of 8 give "15.0";
        // a count of 0 shows "-" rather than dividing by zero.
        row.interval =
            stat.count > 0 ? QString::asprintf("%.1f", double(drawsInUse) / stat.count) : QStringLiteral("-");
        row.actual = QString::asprintf("%.1f%%", double(stat.percent));
        for (std::size_t i = 0; i < row.positions.size(); ++i) row.positions[i] = stat.history.positions[i];
        // Only with history in use: First() is the position of the group's latest draw (1 being
        // the last draw), which HasRating tests as Hot against the catalogue's expected interval
        // and the lottery's hot-cold margin.
        row.overdue = !m_ws.History().Empty() && HasRating(HotColdRating::Hot, stat.history.First(),
                                                           ExpectedInterval(catalogue, c, g), margin);
        row.lastDraw = stat.history.First() == 1;
        rows.push_back(row);
    }
    return rows;
}

void CFiltersWindow::OpenGroupDialog(int c) {
    // Only one group dialog is tracked in m_groupDlg, so any open one goes before the new one is
    // made.
    CloseGroupDialog();
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    const FilterConfig& config = m_set.Config();
    auto* dlg = new CGroupDlg(c, this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    std::vector<int> selected;
    const int first = IsUserCategory(c) ? 1 : 0;
    // The configuration stores ticks by slot, so each group number is mapped through GroupSlot to
    // read them.
    for (int g = first; g < first + MaxGroups; ++g)
        if (config.selected[std::size_t(c)][std::size_t(GroupSlot(c, g))]) selected.push_back(g);
    QString lastDraw, lastDate;
    if (!m_ws.History().Empty()) {
        // At(1) is the latest draw, the same draw that First() == 1 marks as the last draw in
        // GroupRows.
        const DrawRecord& draw = m_ws.History().At(1);
        QStringList numbers;
        for (int number : DrawNumbers(draw, catalogue.NumbersDrawn())) numbers << QString::number(number);
        lastDraw = numbers.join(QLatin1Char(' '));
        // At most two bonus balls are shown, and zero entries are left out, giving e.g. "3 11 24
        // 30 41 45  + 7".
        for (int b = 0; b < std::clamp(int(m_ws.Def().BonusBallsDrawn), 0, 2); ++b)
            if (draw.bonus[std::size_t(b)])
                lastDraw += QStringLiteral("  + %1").arg(int(draw.bonus[std::size_t(b)]));
        lastDate = Q(DrawDateLabel(draw, m_ws.Def()));
    }
    const QString title = IsUserCategory(c) ? Q(fmt::sprintf(msg::UserDefinedKind, catalogue.CategoryName(c)))
                                            : str::TrEngineFilled(catalogue.CategoryName(c));
    dlg->SetContent(title, GroupRows(c), selected, config.mustPass[std::size_t(c)] != 0, lastDraw, lastDate,
                    IsUserCategory(c));
    connect(dlg, &CGroupDlg::Chosen, this, &CFiltersWindow::ApplyGroupChoice);
    connect(dlg, &CGroupDlg::EditFiltersRequested, this, &CFiltersWindow::EditUserRanges);
    // OK and Cancel close it for good.
    connect(dlg, &QDialog::finished, this, [this, dlg] {
        if (m_groupDlg == dlg) m_groupDlg = nullptr;
    });
    m_groupDlg = dlg;
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}

void CFiltersWindow::CloseGroupDialog() {
    if (m_groupDlg) {
        // Disconnecting first keeps the finished handler and any further signals of the dialog
        // from reaching the window while it is closed and deleted here.
        m_groupDlg->disconnect(this);
        m_groupDlg->close();
        delete m_groupDlg.data();
    }
}

void CFiltersWindow::ApplyGroupChoice(int c, const std::vector<int>& groups, bool lock) {
    // Ignored while lines are being built or for a category outside the group categories.
    if (m_building || c < 0 || c >= GroupCategoryCount) return;
    FilterConfig& config = m_set.Config();
    const auto oldRow = config.selected[std::size_t(c)];
    const auto oldMustPass = config.mustPass[std::size_t(c)];
    std::array<std::int32_t, MaxGroups> row{};
    for (int g : groups) {
        const int slot = GroupSlot(c, g);
        // Slots outside 0..MaxGroups-1 are dropped, so an unknown group cannot write past the row.
        if (slot >= 0 && slot < MaxGroups) row[std::size_t(slot)] = 1;
    }
    config.selected[std::size_t(c)] = row;
    // Lock is kept only when at least one group is chosen.
    config.mustPass[std::size_t(c)] = lock && !groups.empty() ? 1 : 0;
    RefreshItems();
    // The items are refreshed even when nothing changed; only an actual change goes on to mark the
    // set modified and restart the count.
    if (row == oldRow && config.mustPass[std::size_t(c)] == oldMustPass) return;

    m_set.SetModified(m_set.HasItems());
    // Every group of the category lets every line through: offer to take them away.
    const std::vector<GroupRow> rows = GroupRows(c);
    // True when every labelled group of the category has its slot set, e.g. all four of a
    // four-group category.
    const bool all = !rows.empty() && std::all_of(rows.begin(), rows.end(), [&](const GroupRow& r) {
        return row[std::size_t(GroupSlot(c, r.group))] != 0;
    });
    if (all && m_ws.GetPrompt().Ask(fmt::sprintf(str::Tr(str::AllGroupsSelected).toStdString(),
                                                 m_frame.Catalogue().CategoryName(c)),
                                    Buttons::YesNo) == Answer::Yes) {
        RemoveCategory(c);
        m_set.SetModified(m_set.HasItems());
        RefreshItems();
    }
    // The check result is reset and the count restarted after any change, whether or not the
    // category was removed.
    m_check = {};
    RestartCount();
}

// ---- the user ranges and the History Filter ----

void CFiltersWindow::EditUserRanges(int c) {
    // Only user categories have ranges to edit, and only while the category is not used by the
    // current filters.
    if (!IsUserCategory(c) || m_building || !LotteryReady()) return;
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    const std::string kind = catalogue.CategoryName(c);
    if (m_set.Config().InUse(c)) {
        m_ws.GetPrompt().Tell(fmt::sprintf(msg::UserFiltersInUse, kind), Icon::Information);
        return;
    }
    const int n = catalogue.HighestNumber(), k = catalogue.NumbersDrawn();
    const bool width = c == category::UserWidth;
    // The bounds of k different numbers from 1..n: a width runs from k-1 (consecutive numbers) to
    // n-1, a sum from 1+2+...+k to the sum of the top k. With n = 49 and k = 6: width 5..48, sum
    // 21..279.
    const int lowest = width ? k - 1 : k * (k + 1) / 2;
    const int highest = width ? n - 1 : k * n - k * (k - 1) / 2;
    UserGroupRanges& ranges = m_ws.MutableRanges();
    // Parents the range dialog to the group dialog when one is open, so it comes up over it.
    QWidget* parent = m_groupDlg ? static_cast<QWidget*>(m_groupDlg.data()) : this;
    CUserRangeDlg dlg(Q(kind), width ? ranges.width : ranges.sum, lowest, highest, m_ws.GetPrompt(), parent);
    if (dlg.exec() != QDialog::Accepted) return;
    (width ? ranges.width : ranges.sum) = dlg.EditedRanges();
    {
        WaitCursor wait;
        m_frame.MutableCatalogue().SetUserRanges(ranges);
        // The engine takes the new tables; the lines built so far stay.
        LineList kept;
        kept.TakeOver(m_engine->Lines());
        m_engine->SetLottery(m_ws.Def(), m_frame.Catalogue());
        m_engine->Lines().TakeOver(kept);
        m_ws.SaveLotteryFile();
        m_ws.RefreshStatistics();
    }
    // Only a dialog showing this category takes the new rows; SetRows keeps its ticks for groups
    // that remain.
    if (m_groupDlg && m_groupDlg->Category() == c) m_groupDlg->SetRows(GroupRows(c));
    RefreshItems();
}

void CFiltersWindow::EditHistoryFilter() {
    if (m_building || !LotteryReady()) return;
    FilterConfig& config = m_set.Config();
    // The dialog starts from the stored flags and is given the draws in use and the count of
    // numbers drawn.
    CHistoryFilterDlg dlg(config.historyFlags, m_ws.DrawsInUse(), m_frame.Catalogue().NumbersDrawn(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    const auto oldFlags = config.historyFlags;
    const bool wasInUse = config.InUse(category::HistoryFilter);
    const std::vector<int> ticked = dlg.TickedCounts();
    // Without a match count ticked the filter would test nothing (or, "only accept", reject every line).
    if (ticked.empty())
        RemoveHistoryFilter(config);
    else
        SetHistoryFilter(config, dlg.OnlyAccept(), ticked);
    // Nothing changed: no modification, no refresh and no recount.
    if (config.historyFlags == oldFlags && config.InUse(category::HistoryFilter) == wasInUse) return;
    // With no items left in the set, the filters are cleared and the title dropped instead of
    // marking the set modified.
    if (!m_set.HasItems()) {
        m_set.ClearFilters(false);
        m_set.SetTitle({});
    } else {
        m_set.SetModified(true);
    }
    RefreshItems();
    // The History Filter's list entry is the packed value for its category with group 0.
    SelectItem(ItemData(category::HistoryFilter, 0));
    RestartCount();
}

}  // namespace tessor
