#pragma once
// The charts feature of the windowed program: the "Winning Numbers" viewer, the number filter editors of
// the filters window, the line set analysis of the line views, the hot and cold filters, the winning
// filter sets and the hot number sets. It holds what outlives its dialogs: the winning-set results and
// the list of winning filter sets of the current lottery.

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

#include "build/line.h"
#include "lottery/workspace.h"
#include "stats/hot_cold.h"
#include "stats/winning_filters.h"
#include "stats/winning_sets.h"
#include "ui/charts/winning_numbers_dlg.h"

namespace tessor {

class FiltersWindowAccess;
class FrameHooks;

class CChartsFeature final : public QObject, public WorkspaceListener {
    Q_OBJECT
  public:
    CChartsFeature(FrameHooks& frame, FiltersWindowAccess& filters);
    ~CChartsFeature() override;

    // "&Winning Numbers": the viewer (one at a time).
    void ShowViewer();
    // "Analyse": the chart over a list of lines.
    void AnalyseLines(QWidget* parent, const std::vector<Line>& lines);
    // The editor of a number filter: index 0 when added from the category list, else the item's set or
    // filter number.
    void EditNumberFilter(int category, int index);
    // "&Hot and Cold Filters".
    void HotColdFilters();
    // "Winning filters".
    void WinningFilters();
    // "Hot Num&ber Sets": number sets from the clipboard.
    void PasteHotNumberSets();
    // The sets as clipboard text.
    void CopyHotNumberSets(const std::vector<NumberSet>& sets);

    // The open viewer and editor (a closed one is deleted later: it no longer counts).
    CWinningNumbersDlg* Viewer() const {
        return m_viewer && m_viewer->isVisible() ? m_viewer.data() : nullptr;
    }
    CWinningNumbersDlg* Editor() const {
        return m_editor && m_editor->isVisible() ? m_editor.data() : nullptr;
    }
    const std::vector<WinningFilterSet>& FilterSets();
    WinningSetCache& SetCache() { return m_setCache; }

    // ---- WorkspaceListener ----
    void ClearWinningNumberSets() override { m_setCache.Discard(); }
    void LotteryOpened() override;
    void RefreshStatistics() override { m_filterSetsStale = true; }

  private:
    CWinningNumbersDlg* OpenChart(CWinningNumbersDlg::Params params, QWidget* parent);
    void WriteBack(int templ, ChartMode mode, const FilterConfig& edited);
    // "Loaded Filters" before filters are loaded into a set that already lists some: false for Cancel.
    // With "&Replace" unsaved changes are offered for saving first and the filters are cleared.
    bool MakeRoomForLoad(bool askOnlyWhenModified);
    void FiltersLoaded();

    FrameHooks& m_frame;
    FiltersWindowAccess& m_filters;
    Workspace& m_ws;
    QPointer<CWinningNumbersDlg> m_viewer;
    QPointer<CWinningNumbersDlg> m_editor;
    WinningSetCache m_setCache;
    std::vector<WinningFilterSet> m_filterSets;
    bool m_filterSetsStale = true;
    int m_filterSetsDraws = 0;
    std::pair<int, int> m_filterSetsFail{0, 0};
};

// Fills the filters window's number filter editors, the line views' "Analyse" and the feature's menu
// commands. Called once when the frame makes the filters window.
void InstallCharts(FrameHooks& frame, FiltersWindowAccess& filters);

}  // namespace tessor
