#pragma once
// The main window: the multiple-document frame with its menu, the standard and draws tool bars, the status
// bar and the six child windows (the filters window and five statistics views). It routes every command
// by its number to the window or engine operation that carries it out, and enables and ticks each command
// by its rule.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "lottery/workspace.h"
#include "stats/statistics.h"
#include "ui/frame/command_table.h"
#include "ui/shell/frame_hooks.h"
#include "ui/frame/help_window.h"
#include "ui/shell/line_actions.h"
#include "ui/frame/window_placement.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tessor {

class CDrawsBar;
class CHelpWindow;
class CSessionKeeper;
class CStatisticsView;
class FileChooser;

class CMainFrame final : public QMainWindow, public FrameHooks, public WorkspaceListener {
    Q_OBJECT
  public:
    explicit CMainFrame(Workspace& ws, QWidget* parent = nullptr);
    ~CMainFrame() override;

    Workspace& GetWorkspace() const override { return m_ws; }
    void SetUpdates(LotteryUpdates* updates) { m_updates = updates; }
    void SetFileChooser(FileChooser* chooser);
    void SetFiltersHooks(FiltersWindowHooks* hooks) override;
    QWidget* FrameWidget() override { return this; }

    // ---- start-up ----
    // The minimum size of the main window from the horizontal dialog base unit: 95 units wide and
    // 70 units + 66 pixels high.
    static QSize MinimumFrameSize(int baseUnitX);
    static int DialogBaseUnitX();
    void ComputeSizeMetrics();
    QSize MinimumFrameSize() const { return m_minSize; }
    // The geometry and show state for the saved "Main" placement on a desktop: the saved normal rectangle,
    // or the minimum size centred on the desktop when the value is missing, unusable, too small or off
    // every screen. `maximized` is set only when the saved show state is the maximized state.
    static QRect MainGeometryFor(const std::string& saved, QSize minimum, const QRect& desktop,
                                 bool* maximized);
    // The first start, with no saved place: a window large enough for the filters window's lists,
    // centred, or the whole screen when the screen is smaller.
    static constexpr QSize FirstStartSize{1200, 800};
    static QRect FirstStartGeometry(QSize minimum, const QRect& desktop, bool* maximized);
    // Reads "Display"/"Main" and shows the main window.
    void RestoreMainWindow();
    // Creates the six child windows with their saved placements and order, or the default layout.
    void CreateChildWindows();
    // Disables "Draws from", "to" and "Total draws:".
    void DisableDateControls();

    // ---- shut-down ----
    // Offers to save changed filters and a built or changed list (Save / Don't Save / Cancel), keeps the
    // work for the next run, writes the date form, the lottery file, the placements and the window order.
    // Runs once, when the frame closes; false when the user cancelled (the program stays open).
    bool SaveState();
    // Offers the current list for saving with `question` (filled with its title); false for Cancel.
    bool OfferToSaveLines(const char* question);
    bool OfferToSaveLinesForShapeChange() override;
    CSessionKeeper* SessionKeeper() const { return m_session.get(); }
    QString WindowOrderText() const;
    WindowPlacement PlacementOfMain() const;
    WindowPlacement PlacementOfChild(int index) const;

    // ---- commands ----
    QAction* Action(int id) const;
    // Gives a command its action; a command without one stays disabled.
    void ConnectCommand(int id, std::function<void()> handler) override;
    bool IsCommandConnected(int id) const override { return m_handlers.count(id) != 0; }
    void Execute(int id) override;
    CommandContext Context() const;
    void UpdateCommands() override;

    // ---- child windows ----
    QMdiArea* MdiArea() const override { return m_mdi; }
    QMdiSubWindow* ChildWindow(int index) const { return m_children.at(static_cast<std::size_t>(index)); }
    CStatisticsView* StatisticsView(int childIndex) const;
    int ActiveChildIndex() const override;
    int ChildIndexOf(const QMdiSubWindow* window) const;
    // Nothing when it is already the active child; a minimized window is restored first; then activated.
    void BringChildToFront(int index) override;
    // Window > Cascade and Tile: the filters window keeps its usable size.
    void CascadeChildren();
    void TileChildren();
    // The smallest child-window size at which the filters window shows its lists and buttons.
    static constexpr QSize FiltersUsableSize{560, 380};
    QSize FiltersMinimumSize() const;
    // The children from the active one down the stacking order.
    std::vector<int> ChildOrder() const;

    // ---- bars and panes ----
    CDrawsBar* DrawsBarWidget() const { return m_drawsBar; }
    QToolBar* StandardToolBar() const { return m_standardBar; }
    QToolBar* DrawsToolBar() const { return m_drawsToolBar; }
    QLabel* StatusPane(int pane) const { return m_panes.at(static_cast<std::size_t>(pane)); }
    void SetStatusText(int pane, const QString& text) override;
    LineActions& GetLineActions() override { return m_lineActions; }
    FileChooser& Files() override { return *m_fileChooser; }
    void SetAnalyserOpenQuery(std::function<bool()> query) override { m_analyserOpen = std::move(query); }

    // ---- help ----
    void SetHelpContext(int topic) override { m_helpContext = topic; }
    int HelpContext() const { return m_helpContext; }
    // The topic "Help" (F1) opens now.
    int HelpTopicNow() const;
    // The help page "Help" (F1) opens now: the page of the window or dialog with the focus, else the page
    // of the help context.
    QString HelpPageNow() const;
    CHelpWindow* HelpWindow() const { return m_help; }

    // ---- statistics ----
    const Statistics& GetStatistics() const override { return m_statistics; }
    const FilterCatalogue& Catalogue() const override { return m_catalogue; }
    FilterCatalogue& MutableCatalogue() override { return m_catalogue; }
    static StatisticsKind KindOfChild(int childIndex);
    // "Send to File" of a statistics list: the save dialog with the kind's file name, then the report.
    void SendStatisticsToFile(StatisticsKind kind);

    // ---- WorkspaceListener ----
    void RefreshStatistics() override;
    void RebuildForShape() override;
    void RepaintFilters() override;
    void DrawsBarChanged() override;
    void ActivateFiltersWindow() override;
    void LotteryOpened() override;
    void FocusActiveChild() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateStatusBar();
    void ConnectBuiltCommands();
    QAction* AddCommand(QMenu* menu, int id);
    QMdiSubWindow* AddChild(int index, QWidget* widget);
    void ShowDefaultLayout();
    void FillWindowMenu();
    void UpdateStatusPanes();
    // The status line tells a new player where to begin.
    void ShowNextStep();
    std::vector<QMdiSubWindow*> ArrangedChildren() const;
    void ExplainCommandState(int id, QAction* action, const CommandContext& context, bool building);
    void FitMinimumWidthToDrawsBar();
    void ShowStatisticsLists();

    // Command handlers.
    void OnOpenLottery();
    void OnDateForm(DateForm form);
    void OnImportHistory();
    void OnExportHistory();
    void OnHelp();
    // The help viewer, in front of the modal dialog that is open, if any.
    CHelpWindow* HelpHost();
    void OnAbout();
    void OnGuidedTour();
    void OnSelectDates();
    void OnUseSelected(int position);
    void OnDrawsRangeChosen();

    Workspace& m_ws;
    LotteryUpdates* m_updates = nullptr;
    std::unique_ptr<FileChooser> m_ownFileChooser;
    FileChooser* m_fileChooser = nullptr;
    FiltersWindowHooks m_noFilters;
    FiltersWindowHooks* m_filters = &m_noFilters;

    QMdiArea* m_mdi = nullptr;
    std::array<QMdiSubWindow*, ChildWindowCount> m_children{};
    std::array<QRect, ChildWindowCount> m_childNormal{};
    QToolBar* m_standardBar = nullptr;
    QToolBar* m_drawsToolBar = nullptr;
    CDrawsBar* m_drawsBar = nullptr;
    std::array<QLabel*, 3> m_panes{};
    QMenu* m_windowMenu = nullptr;

    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;

    LineActions m_lineActions;
    std::function<bool()> m_analyserOpen;
    FilterCatalogue m_catalogue;
    Statistics m_statistics;
    std::unique_ptr<CSessionKeeper> m_session;

    QSize m_baseMinSize;  // from the dialog base unit
    QSize m_minSize;      // the above, widened to hold the draws bar
    int m_helpContext = 0;
    QPointer<CHelpWindow> m_help;
    bool m_selectingDates = false;
    bool m_stateSaved = false;
    bool m_closing = false;
};

}  // namespace tessor
