/*
 * Wires the main window's chart and filter-loading commands to their dialogs and writes their
 * results into the current filter set. Number-filter editors open as application-modal chart
 * dialogs. WriteBack copies only the edited category into the set, refreshes the filter list and
 * restarts the line count or just renumbers. Hot/cold groups, winning filter sets and pasted hot
 * number sets all pass through MakeRoomForLoad and then FiltersLoaded. The winning-set cache and
 * the computed winning filter sets outlive their dialogs and are dropped when a lottery opens;
 * InstallCharts creates the single feature object and binds the commands to it.
 */
#include "ui/charts/charts_feature.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>

#include "filters/filter_catalogue.h"
#include "filters/messages.h"
#include "stats/hot_number_sets.h"
#include "stats/statistics.h"
#include "ui/charts/allow_fail_dlg.h"
#include "ui/charts/hot_cold_dlg.h"
#include "ui/charts/winning_filters_dlg.h"
#include "ui/common/hint_band.h"
#include "ui/shell/line_actions.h"
#include "ui/shell/filters_window_access.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/frame_hooks.h"

namespace tessor {

namespace {

// Shows the wait cursor for one scope and restores it however the scope is left.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

CChartsFeature::CChartsFeature(FrameHooks& frame, FiltersWindowAccess& filters)
    : QObject(filters.Widget()), m_frame(frame), m_filters(filters), m_ws(frame.GetWorkspace()) {
    m_ws.AddListener(this);
}

CChartsFeature::~CChartsFeature() {
    m_ws.RemoveListener(this);
}

void CChartsFeature::LotteryOpened() {
    // The cached winning sets and filter sets were computed from the previous lottery's draws.
    m_setCache.Discard();
    m_filterSetsStale = true;
    // Charts of the lottery that was current close with it.
    if (Viewer()) m_viewer->close();
    if (Editor()) m_editor->reject();
}

// Every chart shares the program-level winning-set cache and gets the clipboard copy and print
// actions.
CWinningNumbersDlg* CChartsFeature::OpenChart(CWinningNumbersDlg::Params params, QWidget* parent) {
    auto* dlg = new CWinningNumbersDlg(m_ws, std::move(params), m_setCache, parent);
    dlg->SetCopySets([this](const std::vector<NumberSet>& sets) { CopyHotNumberSets(sets); });
    dlg->SetPrint(m_frame.GetLineActions().printChart);
    return dlg;
}

void CChartsFeature::ShowViewer() {
    // Without draws there is nothing to chart; an open viewer is brought forward instead of
    // opening a second one.
    if (m_ws.History().Empty()) return;
    if (Viewer()) {
        m_viewer->raise();
        m_viewer->activateWindow();
        return;
    }
    CWinningNumbersDlg::Params p;
    m_viewer = OpenChart(std::move(p), m_frame.FrameWidget());
    m_viewer->show();
}

void CChartsFeature::AnalyseLines(QWidget* parent, const std::vector<Line>& lines) {
    if (lines.empty()) return;
    CWinningNumbersDlg::Params p;
    p.lineSet = true;
    p.lines = lines;
    // A line set without a title is named "Untitled".
    p.listName = m_filters.LineSetTitle().empty() ? std::string("Untitled") : m_filters.LineSetTitle();
    auto* dlg = OpenChart(std::move(p), parent ? parent : m_frame.FrameWidget());
    dlg->show();
}

void CChartsFeature::EditNumberFilter(int category, int index) {
    // Only one editor at a time, none while lines are being built and none without an open
    // lottery.
    if (m_filters.BuildRunning() || Editor() || !m_ws.Def().IsOpen()) return;
    const FilterConfig& config = m_filters.Set().Config();
    Prompt& prompt = m_ws.GetPrompt();
    CWinningNumbersDlg::Params p;
    p.filter = config;
    // firstSet is at least 1, so index 0 still opens on set 1.
    p.firstSet = std::max(index, 1);
    switch (category) {
        case category::Bankers:
            // One Bankers filter per set: a second is not added, the one there is edited from its item.
            if (index == 0 && config.BankerCount() > 0) {
                prompt.Tell(msg::BankersExist, Icon::Warning);
                return;
            }
            p.templ = CWinningNumbersDlg::Bankers;
            break;
        case category::NumberSets:
            p.templ = CWinningNumbersDlg::NumberSets;
            p.hints = OfferedWizardHints(HintTarget::NumberSetEditor);
            break;
        case category::NumberPairs:
            p.templ = CWinningNumbersDlg::Combos;
            p.mode = ChartMode::Pairs;
            break;
        case category::NumberTriads:
            p.templ = CWinningNumbersDlg::Combos;
            p.mode = ChartMode::Triads;
            break;
        case category::BonusBalls:
            // The bonus-ball editor is offered only when the lottery draws bonus balls.
            if (m_ws.Def().BonusBallsDrawn <= 0) return;
            if (index == 0 && !config.bonusChoice.empty()) {
                prompt.Tell(msg::BonusBallsExist, Icon::Warning);
                return;
            }
            p.templ = CWinningNumbersDlg::BonusBalls;
            p.mode = ChartMode::Bonus;
            break;
        default:
            return;
    }
    // Read before p is moved into OpenChart, for the write-back lambda.
    const int templ = p.templ;
    const ChartMode mode = p.mode;
    m_editor = OpenChart(std::move(p), m_frame.FrameWidget());
    m_editor->SetWriteBack(
        [this, templ, mode](const FilterConfig& edited) { WriteBack(templ, mode, edited); });
    // The filters stay as they are while an editor holds its copy of them.
    m_editor->setWindowModality(Qt::ApplicationModal);
    m_editor->show();
}

void CChartsFeature::WriteBack(int templ, ChartMode mode, const FilterConfig& edited) {
    FilterSet& set = m_filters.Set();
    FilterConfig& config = set.Config();
    const FilterConfig before = config;
    int item = -1;
    switch (templ) {
        case CWinningNumbersDlg::NumberSets:
            config.numberSets = edited.numberSets;
            config.selected[category::NumberSets] = edited.selected[category::NumberSets];
            // The key of the list item selected after the refresh is the category times 65536,
            // plus 1 for the sets, pairs and triads.
            item = category::NumberSets * 65536 + 1;
            break;
        case CWinningNumbersDlg::Combos:
            if (mode == ChartMode::Triads) {
                config.triadFilters = edited.triadFilters;
                config.selected[category::NumberTriads] = edited.selected[category::NumberTriads];
                item = category::NumberTriads * 65536 + 1;
            } else {
                config.pairFilters = edited.pairFilters;
                config.selected[category::NumberPairs] = edited.selected[category::NumberPairs];
                item = category::NumberPairs * 65536 + 1;
            }
            break;
        case CWinningNumbersDlg::Bankers:
            config.bankerFlags = edited.bankerFlags;
            config.selected[category::Bankers] = edited.selected[category::Bankers];
            item = category::Bankers * 65536;
            break;
        case CWinningNumbersDlg::BonusBalls:
            config.bonusChoice = edited.bonusChoice;
            item = category::BonusBalls * 65536;
            break;
        default:
            return;
    }
    // Number sets are compared field by field, pair and triad filters bytewise, and the rest by
    // value; an unchanged result leaves the set and the count untouched.
    const bool changed =
        config.numberSets.size() != before.numberSets.size() ||
        !std::equal(config.numberSets.begin(), config.numberSets.end(), before.numberSets.begin(),
                    [](const NumberSet& a, const NumberSet& b) {
                        return a.members == b.members && a.locked == b.locked && a.maxCount == b.maxCount &&
                               a.minCount == b.minCount && a.ballPosition == b.ballPosition;
                    }) ||
        config.selected != before.selected || config.bankerFlags != before.bankerFlags ||
        config.bonusChoice != before.bonusChoice ||
        std::memcmp(&config.pairFilters, &before.pairFilters, sizeof config.pairFilters) != 0 ||
        std::memcmp(&config.triadFilters, &before.triadFilters, sizeof config.triadFilters) != 0;
    if (!changed) return;
    // An edit that leaves the set with no items resets it to an empty, untitled set; otherwise the
    // set is marked modified.
    if (!set.HasItems()) {
        set.ClearFilters(false);
        set.SetTitle({});
    } else {
        set.SetModified(true);
    }
    m_filters.RefreshItems();
    m_filters.SelectItem(item);
    // The bonus choice only numbers the lines built; the count does not depend on it.
    if (templ == CWinningNumbersDlg::BonusBalls) {
        m_filters.BonusChoiceChanged();
        m_filters.RepaintFilters();
    } else {
        // Every other category changes which lines pass, so the count starts again.
        m_filters.RestartCount();
    }
}

// ---- loading whole filter sets ----

bool CChartsFeature::MakeRoomForLoad(bool askOnlyWhenModified) {
    // With askOnlyWhenModified, an unmodified set keeps its items and the load adds to them.
    // Without it, any set with items prompts, and an empty set is cleared straight away.
    FilterSet& set = m_filters.Set();
    const bool ask = askOnlyWhenModified ? set.Modified() && set.HasItems() : set.HasItems();
    if (!ask) {
        if (!askOnlyWhenModified) {
            m_filters.ClearFilters(false);
        }
        return true;
    }
    const int choice =
        m_ws.GetPrompt().Choose(msg::LoadedFiltersQuestion,
                                {msg::LoadFiltersReplace, msg::LoadFiltersAdd, msg::LoadFiltersCancel}, 2);
    // Any answer other than Replace (0) or Add (1), including the default Cancel, stops the load.
    if (choice != 0 && choice != 1) return false;
    if (choice == 0) {
        // Replace first offers to save the current set; declining to go on stops the load before
        // anything is cleared.
        if (!AskSaveChanges(set, true, m_ws.GetPrompt(), [this] { m_filters.SaveFilterSet(); })) return false;
        m_filters.ClearFilters(false);
    }
    return true;
}

void CChartsFeature::FiltersLoaded() {
    FilterSet& set = m_filters.Set();
    // A loaded result becomes a new untitled set that counts as modified only when it holds items.
    set.SetTitle("Untitled");
    set.SetModified(set.HasItems());
    m_filters.RefreshItems();
    m_frame.BringChildToFront(FrameHooks::FiltersChild);
    m_filters.RestartCount();
}

void CChartsFeature::HotColdFilters() {
    if (m_filters.BuildRunning() || m_ws.History().Empty()) return;
    LotteryDef& def = m_ws.MutableDef();
    CHotColdDlg dlg(def.HotColdMargin, m_frame.FrameWidget());
    const std::optional<HotColdRating> rating = dlg.Run();
    if (!rating) return;
    // The margin is stored as soon as a rating is chosen, even if the load is then refused.
    def.HotColdMargin = dlg.Margin();
    if (!MakeRoomForLoad(false)) return;
    FilterConfig& config = m_filters.Set().Config();
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    SelectGroups(config, RateGroups(m_frame.GetStatistics().Tables(), catalogue, def.HotColdMargin, *rating));
    FiltersLoaded();

    // The back-test runs after the groups are selected, over the categories that now have a
    // selection.
    const int m = CategoriesWithSelection(config);
    BackTest test;
    {
        WaitCursor wait;
        test = RunBackTest(catalogue, m_ws.History(), def.HotColdMargin, *rating);
    }
    CAllowFailDlg fail(*rating, test, m, InitialFailChoice(config, m), m_frame.FrameWidget());
    // Cancel keeps the fail bounds that InitialFailChoice offered the dialog unchanged in the
    // config.
    if (fail.exec() == QDialog::Accepted) {
        const FailChoice choice = fail.Choice();
        config.allowFailCategories = choice.allowFail;
        config.minFailCategories = choice.minFail;
    }
    // The list and count are refreshed again so that any new fail bounds take effect.
    m_filters.RefreshItems();
    m_filters.RestartCount();
}

const std::vector<WinningFilterSet>& CChartsFeature::FilterSets() {
    const int w = m_ws.WinningFilterDraws();
    // Recomputed only when marked stale or when the draw count differs from the last run.
    // m_filterSetsFail records the bounds used, which failBounds reports.
    if (m_filterSetsStale || w != m_filterSetsDraws) {
        WaitCursor wait;
        const FilterConfig& config = m_filters.Set().Config();
        m_filterSetsFail = {config.minFailCategories, config.allowFailCategories};
        m_filterSets =
            ComputeWinningFilterSets(m_frame.Catalogue(), m_ws.History(), w, config.allowFailCategories,
                                     config.minFailCategories, m_ws.GetPrompt());
        m_filterSetsDraws = w;
        m_filterSetsStale = false;
    }
    return m_filterSets;
}

void CChartsFeature::WinningFilters() {
    // The winning filter sets need at least two draws.
    if (m_filters.BuildRunning() || m_ws.History().Count() < 2) return;
    CWinningFiltersDlg::Source source;
    source.sets = [this]() -> const std::vector<WinningFilterSet>& { return FilterSets(); };
    source.draws = [this] { return m_ws.WinningFilterDraws(); };
    source.drawsHeld = [this] { return static_cast<int>(m_ws.History().Count()); };
    source.failBounds = [this] { return m_filterSetsFail; };
    // A new draw count is stored in the workspace and the lottery, and the next call for the sets
    // recomputes them.
    source.setDraws = [this](int w) {
        m_ws.SetWinningFilterDraws(w);
        m_ws.MutableDef().WinningFilterDraws = w;
        m_filterSetsStale = true;
    };
    source.load = [this](const WinningFilterSet& chosen) {
        if (!MakeRoomForLoad(false)) return;
        SelectWinningFilterSet(m_filters.Set().Config(), chosen);
        FiltersLoaded();
    };
    CWinningFiltersDlg dlg(std::move(source), m_frame.FrameWidget(),
                           OfferedWizardHints(HintTarget::WinningFilterSets));
    dlg.exec();
}

// ---- hot number sets ----

void CChartsFeature::PasteHotNumberSets() {
    if (m_filters.BuildRunning() || !m_ws.Def().IsOpen()) return;
    const LotteryDef& def = m_ws.Def();
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    // The text is read against this lottery's history name and highest number; a non-empty refusal
    // is shown and nothing is loaded.
    const HotNumberSetsText read = ReadHotNumberSets(text, HistoryBaseName(def), def.HighestNumber);
    const std::string refusal = HotNumberSetsRefusal(read);
    if (!refusal.empty()) {
        m_ws.GetPrompt().Tell(refusal, Icon::Information);
        return;
    }
    if (read.sets.empty()) return;
    // Asks only when the set is modified and has items; otherwise the pasted sets are added to
    // what is there.
    if (!MakeRoomForLoad(true)) return;
    for (const NumberSet& s : read.sets) AddNumberSet(m_filters.Set().Config(), s);
    FiltersLoaded();
}

void CChartsFeature::CopyHotNumberSets(const std::vector<NumberSet>& sets) {
    const LotteryDef& def = m_ws.Def();
    std::vector<NumberSet> filled;
    for (const NumberSet& s : sets)
        if (s.MemberCount(def.HighestNumber) > 0 && s.ballPosition == 0) filled.push_back(s);
    if (filled.empty()) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(WriteHotNumberSets(HistoryBaseName(def), filled, def.HighestNumber)));
}

// ---- installation ----

void InstallCharts(FrameHooks& frame, FiltersWindowAccess& filters) {
    // The constructor parents the feature to the filters widget; the lambdas below hold its raw
    // pointer.
    auto* feature = new CChartsFeature(frame, filters);
    feature->setObjectName(QStringLiteral("chartsFeature"));
    filters.SetNumberFilterEditor([feature](int c, int index) { feature->EditNumberFilter(c, index); });
    frame.GetLineActions().analyse = [feature](QWidget* parent, const std::vector<Line>& lines) {
        feature->AnalyseLines(parent, lines);
    };
    frame.ConnectCommand(cmd::WinningNumbers, [feature] { feature->ShowViewer(); });
    frame.ConnectCommand(cmd::HotColdFilters, [feature] { feature->HotColdFilters(); });
    frame.ConnectCommand(cmd::WinningFilters, [feature] { feature->WinningFilters(); });
    frame.ConnectCommand(cmd::HotNumberSets, [feature] { feature->PasteHotNumberSets(); });
}

}  // namespace tessor
