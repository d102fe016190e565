// The main frame: its actions, menus, tool bars and status bar, and the command table's rules that enable
// and tick the commands.
#include "ui/frame/main_frame.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <system_error>

#include <fmt/printf.h>

#include "lottery/file_io.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/strings.h"
#include "ui/frame/command_hints.h"
#include "ui/frame/draws_bar.h"
#include "ui/frame/language_menu.h"
#include "ui/shell/command_ids.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

// True only for a regular file at least one byte long. The error_code overloads report failures
// through ec instead of throwing. On error, file_size returns the all-ones value, which is greater
// than zero, so the final !ec check is what turns a failed size query into false.
bool FileHasContent(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

// Counts regular files directly inside dir whose extension, including the dot, matches exactly and
// case-sensitively. For example, "a.f49" matches ".f49". A missing or unreadable dir sets ec and
// yields an end iterator, so the count is 0 and nothing throws.
int CountFilesWithExtension(const fs::path& dir, const std::string& extension) {
    std::error_code ec;
    int count = 0;
    for (const auto& item : fs::directory_iterator(dir, ec))
        if (item.is_regular_file(ec) && item.path().extension().string() == extension) ++count;
    return count;
}

// The child window index a "Send to File" / "Send to Printer" statistics command belongs to.
constexpr int kStatisticsWindows = 5;

// Commands that read or change the filters, the lines or the lottery they are built for: unavailable
// while a build runs.
bool DisabledWhileBuilding(int id) {
    // UpdateCommands and ExplainCommandState both consult this list only while m_filters reports a
    // build running. It is combined with, not a replacement for, the command table's own rules.
    switch (id) {
        case cmd::OpenLottery:
        case cmd::EditLottery:
        case cmd::NewLottery:
        case cmd::OpenFilterFile:
        case cmd::NewFilterFile:
        case cmd::ImportWorkingFile:
        case cmd::ImportHistory:
        case cmd::DownloadCurrent:
        case cmd::DownloadAll:
        case cmd::DownloadNew:
        case cmd::PrintLines:
        case cmd::PrintLinesToFile:
        case cmd::QuickStartWizard:
        case cmd::HotColdFilters:
        case cmd::HotNumberSets:
        case cmd::RemoveCurrentFilters:
        case cmd::LoadFilterSet:
        case cmd::DeleteFilterSet:
        case cmd::LoadLineSet:
        case cmd::DeleteLineSet:
        case cmd::SaveCurrentFilters:
        case cmd::SaveCurrentLines:
        case cmd::LineEditor:
        case cmd::LineAnalyser:
        case cmd::History:
        case cmd::WinningNumbers:
        case cmd::WinningFilters:
        case cmd::FiltersAdd:
        case cmd::FiltersBuild:
        case cmd::FiltersReduce:
        case cmd::FiltersRemove:
        case cmd::FiltersOptions:
        case cmd::FiltersPrint:
        case cmd::FiltersRestore:
        case cmd::FiltersViewLines:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Every command-table entry gets one QAction parented to the frame. Menus, tool bars and shortcuts
// all share that action, so enabling or ticking it once shows everywhere.
void CMainFrame::CreateActions() {
    for (const CommandInfo& info : CommandTable()) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("cmd%1").arg(info.id));
        action->setProperty("commandId", info.id);
        if (info.text) {
            action->setText(str::Tr(info.text));
            // The tool tip is the menu text without mnemonic markers and ellipsis. For example,
            // "&Open Lottery..." becomes "Open Lottery".
            QString tip = str::Tr(info.text);
            tip.remove(QLatin1Char('&'));
            tip.remove(QStringLiteral("..."));
            action->setToolTip(tip);
        }
        if (info.prompt) action->setStatusTip(str::Tr(info.prompt));
        // Only commands the table marks tickable can show a tick; UpdateCommands sets their
        // checked state.
        action->setCheckable(CommandIsTickable(info.id));
        // Every action starts disabled; UpdateCommands enables it only once a handler has been
        // connected and the rules allow it.
        action->setEnabled(false);
        const int id = info.id;
        // Triggering goes through Execute, which re-checks the state before running the handler.
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        // Actions are keyed by command id; a later table entry with the same id takes the map
        // slot.
        m_actions[id] = action;
    }
    // Accelerators: F1 for help, and the letter keys the filters window carries out.
    const std::pair<int, QKeySequence> keys[] = {
        {cmd::Help, QKeySequence(Qt::Key_F1)},
        {cmd::FiltersAdd, QKeySequence(Qt::Key_A)},
        {cmd::FiltersBuild, QKeySequence(Qt::Key_B)},
        {cmd::FiltersReduce, QKeySequence(Qt::Key_D)},
        {cmd::FiltersRemove, QKeySequence(Qt::Key_E)},
        {cmd::FiltersOptions, QKeySequence(Qt::Key_O)},
        {cmd::FiltersPrint, QKeySequence(Qt::Key_P)},
        {cmd::FiltersRestore, QKeySequence(Qt::Key_R)},
        {cmd::FiltersViewLines, QKeySequence(Qt::Key_V)},
        {cmd::KeyU, QKeySequence(Qt::Key_U)},
    };
    // Each key's command must already have an action from the table loop above.
    for (const auto& [id, key] : keys) {
        QAction* action = m_actions.at(id);
        action->setShortcut(key);
        // Adding the action to the frame itself makes its shortcut live anywhere in this window,
        // even for commands such as KeyU and the filter letters that sit in no menu.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

// Puts the shared action for id into menu and returns it, so the same enabled and ticked state
// appears wherever the command is listed.
QAction* CMainFrame::AddCommand(QMenu* menu, int id) {
    QAction* action = m_actions.at(id);
    menu->addAction(action);
    return action;
}

void CMainFrame::CreateMenus() {
    QMenuBar* bar = menuBar();
    // Each menu recomputes command states just before it opens. Context reads files on disk, which
    // no signal reports, so this is where those rules catch up.
    auto refresh = [this](QMenu* menu) {
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    };

    QMenu* file = bar->addMenu(str::Tr(str::MenuFile));
    refresh(file);
    AddCommand(file, cmd::OpenLottery);
    AddCommand(file, cmd::EditLottery);
    AddCommand(file, cmd::NewLottery);
    file->addSeparator();
    AddCommand(file, cmd::OpenFilterFile);
    AddCommand(file, cmd::NewFilterFile);
    file->addSeparator();
    AddCommand(file, cmd::SaveCurrentLines);
    AddCommand(file, cmd::LoadLineSet);
    AddCommand(file, cmd::DeleteLineSet);
    file->addSeparator();
    QMenu* transfers = file->addMenu(str::Tr(str::MenuFileTransfers));
    refresh(transfers);
    AddCommand(transfers, cmd::ExportWorkingFile);
    AddCommand(transfers, cmd::ImportWorkingFile);
    transfers->addSeparator();
    AddCommand(transfers, cmd::ImportHistory);
    AddCommand(transfers, cmd::ExportHistory);
    QMenu* download = file->addMenu(str::Tr(str::MenuDownload));
    refresh(download);
    AddCommand(download, cmd::DownloadCurrent);
    AddCommand(download, cmd::DownloadAll);
    AddCommand(download, cmd::DownloadNew);
    download->addSeparator();
    AddCommand(download, cmd::UpdateSource);
    file->addSeparator();
    QMenu* printLines = file->addMenu(str::Tr(str::MenuPrintLines));
    refresh(printLines);
    AddCommand(printLines, cmd::PrintLines);
    AddCommand(printLines, cmd::PrintLinesToFile);
    QMenu* printStats = file->addMenu(str::Tr(str::MenuPrintStatistics));
    refresh(printStats);
    // Each row holds the command that shows a statistics window, the command that prints it and
    // the command that sends it to a file. The submenu takes the show command's text as its title.
    const std::array<std::array<int, 3>, kStatisticsWindows> statsMenus = {{
        {cmd::GroupStatistics, cmd::PrintGroupStats, cmd::GroupStatsToFile},
        {cmd::DrawsStatistics, cmd::PrintDrawsStats, cmd::DrawsStatsToFile},
        {cmd::NumberStatistics, cmd::PrintNumberStats, cmd::NumberStatsToFile},
        {cmd::NumberPairs, cmd::PrintPairsStats, cmd::PairsStatsToFile},
        {cmd::NumberTriads, cmd::PrintTriadsStats, cmd::TriadsStatsToFile},
    }};
    for (const auto& [show, printer, toFile] : statsMenus) {
        // FindCommand must find the show command here, since its result is dereferenced without a
        // check.
        QMenu* sub = printStats->addMenu(str::Tr(FindCommand(show)->text));
        refresh(sub);
        AddCommand(sub, printer);
        AddCommand(sub, toFile);
    }
    file->addSeparator();
    AddCommand(file, cmd::Exit);

    QMenu* filters = bar->addMenu(str::Tr(str::MenuFilters));
    refresh(filters);
    AddCommand(filters, cmd::QuickStartWizard);
    filters->addSeparator();
    AddCommand(filters, cmd::LoadFilterSet);
    AddCommand(filters, cmd::SaveCurrentFilters);
    AddCommand(filters, cmd::DeleteFilterSet);
    AddCommand(filters, cmd::RemoveCurrentFilters);
    filters->addSeparator();
    AddCommand(filters, cmd::HotColdFilters);
    AddCommand(filters, cmd::HotNumberSets);
    AddCommand(filters, cmd::WinningFilters);

    QMenu* lines = bar->addMenu(str::Tr(str::MenuLines));
    refresh(lines);
    AddCommand(lines, cmd::LineEditor);
    AddCommand(lines, cmd::LineAnalyser);

    QMenu* view = bar->addMenu(str::Tr(str::MenuView));
    refresh(view);
    AddCommand(view, cmd::FiltersWindow);
    AddCommand(view, cmd::GroupStatistics);
    AddCommand(view, cmd::DrawsStatistics);
    AddCommand(view, cmd::NumberStatistics);
    AddCommand(view, cmd::NumberPairs);
    AddCommand(view, cmd::NumberTriads);
    view->addSeparator();
    AddCommand(view, cmd::History);
    AddCommand(view, cmd::WinningNumbers);
    view->addSeparator();
    QMenu* dateForm = view->addMenu(str::Tr(str::MenuDateForm));
    refresh(dateForm);
    AddCommand(dateForm, cmd::DateFormDayFirst);
    AddCommand(dateForm, cmd::DateFormMonthFirst);
    AddLanguageMenu(view, m_ws.Settings());
    view->addSeparator();
    AddCommand(view, cmd::StandardToolBar);
    AddCommand(view, cmd::DrawsToolBar);

    // The window menu does not use refresh, because FillWindowMenu rebuilds it on every show and
    // calls UpdateCommands itself.
    m_windowMenu = bar->addMenu(str::Tr(str::MenuWindow));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);

    QMenu* help = bar->addMenu(str::Tr(str::MenuHelp));
    refresh(help);
    AddCommand(help, cmd::HelpContents);
    AddCommand(help, cmd::HelpIndex);
    help->addSeparator();
    for (int id : {cmd::HelpTopic8, cmd::HelpTopic16, cmd::HelpTopic9, cmd::HelpTopic13, cmd::HelpTopic12,
                   cmd::HelpTopic17})
        AddCommand(help, id);
    help->addSeparator();
    AddCommand(help, cmd::GuidedTour);
    help->addSeparator();
    AddCommand(help, cmd::About);
}

// Refreshes states first so Cascade and Tile are current. It then rebuilds the menu from scratch,
// because children may have opened, closed or been renamed since it last showed.
void CMainFrame::FillWindowMenu() {
    UpdateCommands();
    // clear deletes the numbered items this menu created; the shared command actions survive
    // because the frame owns them.
    m_windowMenu->clear();
    AddCommand(m_windowMenu, cmd::Cascade);
    AddCommand(m_windowMenu, cmd::Tile);
    m_windowMenu->addSeparator();
    // The child windows by number, the active one ticked.
    int n = 1;
    for (QMdiSubWindow* child : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        // "&" makes the number the mnemonic, so the first child reads as "&1 <title>" and key 1
        // picks it.
        QAction* item = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(child->windowTitle()));
        item->setCheckable(true);
        item->setChecked(child == m_mdi->activeSubWindow());
        // The child index is captured when the menu is filled, and triggering the item brings that
        // child to the front.
        const int index = ChildIndexOf(child);
        connect(item, &QAction::triggered, this, [this, index] { BringChildToFront(index); });
    }
}

// A 0 in buttons marks a separator, so no tool bar command may have id 0.
void CMainFrame::CreateToolBars() {
    m_standardBar = addToolBar(str::Tr(str::StandardBarTitle));
    m_standardBar->setObjectName(QStringLiteral("StandardToolBar"));
    m_standardBar->setIconSize(QSize(24, 24));
    m_standardBar->setMovable(false);
    const int buttons[] = {cmd::LoadLineSet,
                           cmd::RemoveCurrentFilters,
                           cmd::LoadFilterSet,
                           cmd::SaveCurrentFilters,
                           0,
                           cmd::QuickStartWizard,
                           cmd::HotColdFilters,
                           0,
                           cmd::LineAnalyser,
                           0,
                           cmd::History,
                           cmd::WinningNumbers,
                           cmd::WinningFilters,
                           0,
                           cmd::FiltersWindow,
                           0,
                           cmd::GroupStatistics,
                           cmd::DrawsStatistics,
                           0,
                           cmd::NumberStatistics,
                           cmd::NumberPairs,
                           cmd::NumberTriads};
    for (int id : buttons) {
        if (id == 0) {
            m_standardBar->addSeparator();
            continue;
        }
        QAction* action = m_actions.at(id);
        // Icons are set only on tool bar commands; because actions are shared, those commands also
        // show the icon in their menus.
        action->setIcon(ToolIcon(id));
        m_standardBar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(m_standardBar->widgetForAction(action)))
            button->setMinimumSize(31, 34);
    }

    // The break puts the draws bar on its own row below the standard bar.
    addToolBarBreak();
    m_drawsToolBar = addToolBar(str::Tr(str::DrawsBarTitle));
    m_drawsToolBar->setObjectName(QStringLiteral("DrawsToolBar"));
    m_drawsToolBar->setMovable(false);
    m_drawsBar = new CDrawsBar(m_drawsToolBar);
    m_drawsToolBar->addWidget(m_drawsBar);
    connect(m_drawsBar, &CDrawsBar::UseSelected, this, &CMainFrame::OnUseSelected);
    connect(m_drawsBar, &CDrawsBar::SelectDatesClicked, this, &CMainFrame::OnSelectDates);
    // Choosing either end of the draws range first updates the workspace selection, then lets
    // OnDrawsRangeChosen act on the new range.
    connect(m_drawsBar, &CDrawsBar::FromSelected, this, [this](int index) {
        m_ws.SelectDrawsFrom(index);
        OnDrawsRangeChosen();
    });
    connect(m_drawsBar, &CDrawsBar::ToSelected, this, [this](int index) {
        m_ws.SelectDrawsTo(index);
        OnDrawsRangeChosen();
    });
    // Hiding a bar by any means refreshes the commands, so the StandardToolBar and DrawsToolBar
    // ticks follow the bars.
    for (QToolBar* bar : {m_standardBar, m_drawsToolBar})
        connect(bar, &QToolBar::visibilityChanged, this, [this] { UpdateCommands(); });
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setFont(BarFont(false));
    // Every pane gets the same font and a numbered object name ("pane0", "pane1", …).
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        m_panes[i] = new QLabel(bar);
        m_panes[i]->setFont(BarFont(false));
        m_panes[i]->setObjectName(QStringLiteral("pane%1").arg(i));
    }
    // Pane 0 stretches and shows the prompts (the status tips take its place while they show).
    m_panes[0]->setText(str::Tr(str::Ready));
    m_panes[0]->setIndent(2);
    // Stretch factor 1 lets pane 0 take all space the other panes leave.
    bar->addWidget(m_panes[0], 1);
    for (std::size_t i = 1; i < m_panes.size(); ++i) {
        m_panes[i]->setFrameShape(QFrame::StyledPanel);
        m_panes[i]->setFrameShadow(QFrame::Sunken);
        m_panes[i]->setContentsMargins(4, 0, 4, 0);
        // Permanent widgets sit at the right and are not covered by temporary status messages.
        bar->addPermanentWidget(m_panes[i]);
    }
}

// Registers the handlers this frame owns. Each ConnectCommand call refreshes every action, so
// states are current once this returns.
void CMainFrame::ConnectBuiltCommands() {
    ConnectCommand(cmd::OpenLottery, [this] { OnOpenLottery(); });
    ConnectCommand(cmd::ImportHistory, [this] { OnImportHistory(); });
    ConnectCommand(cmd::ExportHistory, [this] { OnExportHistory(); });
    ConnectCommand(cmd::Exit, [this] { close(); });
    ConnectCommand(cmd::DateFormDayFirst, [this] { OnDateForm(DateForm::DayFirst); });
    ConnectCommand(cmd::DateFormMonthFirst, [this] { OnDateForm(DateForm::MonthFirst); });
    for (int id : {cmd::FiltersWindow, cmd::GroupStatistics, cmd::DrawsStatistics, cmd::NumberStatistics,
                   cmd::NumberPairs, cmd::NumberTriads}) {
        // The child window index is worked out once, here, and captured by value.
        const int child = ChildIndexOfCommand(id);
        ConnectCommand(id, [this, child] { BringChildToFront(child); });
    }
    const std::pair<int, StatisticsKind> reports[] = {{cmd::GroupStatsToFile, StatisticsKind::Group},
                                                      {cmd::NumberStatsToFile, StatisticsKind::Number},
                                                      {cmd::DrawsStatsToFile, StatisticsKind::Draws},
                                                      {cmd::PairsStatsToFile, StatisticsKind::Pairs},
                                                      {cmd::TriadsStatsToFile, StatisticsKind::Triads}};
    for (const auto& [id, kind] : reports)
        ConnectCommand(id, [this, kind = kind] { SendStatisticsToFile(kind); });
    ConnectCommand(cmd::Cascade, [this] { CascadeChildren(); });
    ConnectCommand(cmd::Tile, [this] { TileChildren(); });
    // The toggle flips the bar's visibility; the visibilityChanged connection then updates the
    // tick.
    ConnectCommand(cmd::StandardToolBar, [this] { m_standardBar->setVisible(!m_standardBar->isVisible()); });
    ConnectCommand(cmd::DrawsToolBar, [this] { m_drawsToolBar->setVisible(!m_drawsToolBar->isVisible()); });
    ConnectCommand(cmd::Help, [this] { OnHelp(); });
    ConnectCommand(cmd::HelpContents, [this] { HelpHost()->ShowContents(); });
    ConnectCommand(cmd::HelpIndex, [this] { HelpHost()->ShowIndex(); });
    for (int id : {cmd::HelpTopic8, cmd::HelpTopic16, cmd::HelpTopic9, cmd::HelpTopic13, cmd::HelpTopic12,
                   cmd::HelpTopic17}) {
        const int topic = HelpTopicOfCommand(id);
        ConnectCommand(id, [this, topic] { HelpHost()->ShowTopic(topic); });
    }
    ConnectCommand(cmd::GuidedTour, [this] { OnGuidedTour(); });
    ConnectCommand(cmd::About, [this] { OnAbout(); });
}

// ---- commands ----

QAction* CMainFrame::Action(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// A non-empty handler replaces any earlier one for id. An empty one removes it, which leaves the
// action disabled from the refresh that follows.
void CMainFrame::ConnectCommand(int id, std::function<void()> handler) {
    if (handler)
        m_handlers[id] = std::move(handler);
    else
        m_handlers.erase(id);
    UpdateCommands();
}

// The refresh comes first so a rule that stopped holding since the last refresh, such as a file
// removed from disk, blocks the command. Ids without an action still run if a handler exists.
void CMainFrame::Execute(int id) {
    UpdateCommands();
    QAction* action = Action(id);
    auto it = m_handlers.find(id);
    if (it == m_handlers.end() || (action && !action->isEnabled())) return;
    // The handler may replace itself; run a copy.
    const std::function<void()> handler = it->second;
    handler();
    UpdateCommands();
}

// Gathers every fact the command rules read into one value. The filter and line-set facts need a
// lottery open; otherwise they keep the CommandContext defaults.
CommandContext CMainFrame::Context() const {
    CommandContext c;
    const LotteryDef& def = m_ws.Def();
    c.drawsHeld = static_cast<int>(m_ws.History().Count());
    if (def.IsOpen()) {
        // The extension carries the lottery's highest number in two digits. For example, 49 gives
        // ".f49" and 7 gives ".f07".
        c.filterFilesForShape =
            CountFilesWithExtension(m_ws.Dir(), fmt::sprintf(".f%02d", def.HighestNumber));
        const std::string filterFile = def.FilterFileName.Text();
        // The filter file counts as having sets only when IsBareFileName accepts its name and the
        // file in the workspace directory is non-empty.
        c.filterFileHasSets = IsBareFileName(filterFile) && FileHasContent(m_ws.PathOf(filterFile));
        const std::string lineSetFile = m_ws.LineSetFileName();
        c.lineSetFileHasSets = IsBareFileName(lineSetFile) && FileHasContent(m_ws.PathOf(lineSetFile));
    }
    c.currentLines = m_filters->CurrentLineCount();
    c.filterListLines = m_filters->FilterListLines();
    // m_analyserOpen is a callable; when it is empty, the analyser counts as closed.
    c.analyserOpen = m_analyserOpen && m_analyserOpen();
    c.activeChild = ActiveChildIndex();
    // isVisibleTo(this) keeps the tick right even while the frame itself is hidden or minimised.
    c.standardBarShown = m_standardBar && m_standardBar->isVisibleTo(this);
    c.drawsBarShown = m_drawsToolBar && m_drawsToolBar->isVisibleTo(this);
    c.dateForm = m_ws.Form();
    return c;
}

// Builds the context once and applies it to every action. A command is enabled only when it has a
// handler, its table rule allows it, it is not blocked by a running build, and the filters window
// allows it.
void CMainFrame::UpdateCommands() {
    const CommandContext context = Context();
    const bool building = m_filters->BuildRunning();
    for (auto& [id, action] : m_actions) {
        action->setEnabled(m_handlers.count(id) != 0 && CommandRuleAllows(id, context) &&
                           !(building && DisabledWhileBuilding(id)) && m_filters->AllowsCommand(id));
        ExplainCommandState(id, action, context, building);
        // Ticks are set only on checkable actions; the numbered window-menu items are ticked in
        // FillWindowMenu instead.
        if (action->isCheckable()) action->setChecked(CommandTicked(id, context));
    }
}

// Rewrites the status prompt to carry the reason a command is unavailable. Commands with no prompt
// in the table keep their status tip untouched.
void CMainFrame::ExplainCommandState(int id, QAction* action, const CommandContext& context, bool building) {
    const CommandInfo* info = FindCommand(id);
    if (!info || !info->prompt) return;
    // A disabled command says in its prompt what would make it available, where the user can do that.
    const char* reason = nullptr;
    // A command with no handler gets no reason and shows its plain prompt. Otherwise the table's
    // rule reason comes first, and the build-running reason applies only when the rule gives none.
    if (m_handlers.count(id) != 0) {
        reason = CommandDisabledReason(id, context);
        if (!reason && building && DisabledWhileBuilding(id)) reason = str::NeedsBuildEnd;
    }
    const QString prompt = str::Tr(info->prompt);
    // DisabledPrompt is filled with the prompt as the first argument and the translated reason as
    // the second.
    const QString tip = reason ? str::Tr(str::DisabledPrompt).arg(prompt, str::Tr(reason)) : prompt;
    // The tip is written only when it differs, since this runs for every action on every refresh.
    if (action->statusTip() != tip) action->setStatusTip(tip);
}

}  // namespace tessor
