#include "ui/frame/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/printf.h>

#include "lottery/history_text.h"
#include "lottery/result_file_import.h"
#include "lottery/messages.h"
#include "ui/charts/charts_feature.h"
#include "ui/frame/about_dlg.h"
#include "ui/frame/command_hints.h"
#include "ui/frame/command_ids.h"
#include "ui/lines/line_commands.h"
#include "ui/frame/draws_bar.h"
#include "ui/common/file_chooser.h"
#include "ui/common/wait_cursor.h"
#include "ui/filters/filters_window.h"
#include "ui/history/history_feature.h"
#include "ui/history/result_import_dlg.h"
#include "ui/history/result_import_strings.h"
#include "ui/reduce/reduction_feature.h"
#include "ui/print/print_controller.h"
#include "ui/common/fonts.h"
#include "ui/frame/guided_tour_dlg.h"
#include "ui/frame/help_topics.h"
#include "ui/frame/help_window.h"
#include "ui/frame/language_menu.h"
#include "ui/frame/idle_rules.h"
#include "ui/frame/session_keeper.h"
#include "ui/common/engine_text.h"
#include "ui/common/pictures.h"
#include "ui/common/settings_keys.h"
#include "ui/stats/statistics_view.h"
#include "ui/wizard/quick_start_wizard.h"
#include "ui/common/strings.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The Qt form of a file-dialog filter written "Text (*.txt) |*.txt||".
QString DialogFilter(const char* filter) {
    const QString text = QString::fromUtf8(filter);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    return (bar < 0 ? text : text.left(bar)).trimmed();
}

bool FileHasContent(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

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

// ---- construction ----

CMainFrame::CMainFrame(Workspace& ws, QWidget* parent) : QMainWindow(parent), m_ws(ws) {
    setWindowTitle(str::Tr(str::AppTitle));
    setWindowIcon(ProgramIcon());
    m_ownFileChooser = std::make_unique<CQtFileChooser>();
    m_fileChooser = m_ownFileChooser.get();

    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { UpdateCommands(); });

    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreateStatusBar();
    ConnectBuiltCommands();
    InstallPrinting(*this);
    InstallHistoryFeature(*this);
    ComputeSizeMetrics();
    m_ws.AddListener(this);
    // F1 in a dialog: the frame's own shortcut does not reach a dialog's window.
    qApp->installEventFilter(this);
    UpdateCommands();
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    m_ws.RemoveListener(this);
    // The widgets below still signal while the base class takes them down; this part is gone by then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void CMainFrame::SetFileChooser(FileChooser* chooser) {
    m_fileChooser = chooser ? chooser : m_ownFileChooser.get();
}

void CMainFrame::SetFiltersHooks(FiltersWindowHooks* hooks) {
    m_filters = hooks ? hooks : &m_noFilters;
}

void CMainFrame::SetStatusText(int pane, const QString& text) {
    StatusPane(pane)->setText(text);
}

void CMainFrame::CreateActions() {
    for (const CommandInfo& info : CommandTable()) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("cmd%1").arg(info.id));
        action->setProperty("commandId", info.id);
        if (info.text) {
            action->setText(str::Tr(info.text));
            QString tip = str::Tr(info.text);
            tip.remove(QLatin1Char('&'));
            tip.remove(QStringLiteral("..."));
            action->setToolTip(tip);
        }
        if (info.prompt) action->setStatusTip(str::Tr(info.prompt));
        action->setCheckable(CommandIsTickable(info.id));
        action->setEnabled(false);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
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
    for (const auto& [id, key] : keys) {
        QAction* action = m_actions.at(id);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

QAction* CMainFrame::AddCommand(QMenu* menu, int id) {
    QAction* action = m_actions.at(id);
    menu->addAction(action);
    return action;
}

void CMainFrame::CreateMenus() {
    QMenuBar* bar = menuBar();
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
    const std::array<std::array<int, 3>, kStatisticsWindows> statsMenus = {{
        {cmd::GroupStatistics, cmd::PrintGroupStats, cmd::GroupStatsToFile},
        {cmd::DrawsStatistics, cmd::PrintDrawsStats, cmd::DrawsStatsToFile},
        {cmd::NumberStatistics, cmd::PrintNumberStats, cmd::NumberStatsToFile},
        {cmd::NumberPairs, cmd::PrintPairsStats, cmd::PairsStatsToFile},
        {cmd::NumberTriads, cmd::PrintTriadsStats, cmd::TriadsStatsToFile},
    }};
    for (const auto& [show, printer, toFile] : statsMenus) {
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

void CMainFrame::FillWindowMenu() {
    UpdateCommands();
    m_windowMenu->clear();
    AddCommand(m_windowMenu, cmd::Cascade);
    AddCommand(m_windowMenu, cmd::Tile);
    m_windowMenu->addSeparator();
    // The child windows by number, the active one ticked.
    int n = 1;
    for (QMdiSubWindow* child : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        QAction* item = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(child->windowTitle()));
        item->setCheckable(true);
        item->setChecked(child == m_mdi->activeSubWindow());
        const int index = ChildIndexOf(child);
        connect(item, &QAction::triggered, this, [this, index] { BringChildToFront(index); });
    }
}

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
        action->setIcon(ToolIcon(id));
        m_standardBar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(m_standardBar->widgetForAction(action)))
            button->setMinimumSize(31, 34);
    }

    addToolBarBreak();
    m_drawsToolBar = addToolBar(str::Tr(str::DrawsBarTitle));
    m_drawsToolBar->setObjectName(QStringLiteral("DrawsToolBar"));
    m_drawsToolBar->setMovable(false);
    m_drawsBar = new CDrawsBar(m_drawsToolBar);
    m_drawsToolBar->addWidget(m_drawsBar);
    connect(m_drawsBar, &CDrawsBar::UseSelected, this, &CMainFrame::OnUseSelected);
    connect(m_drawsBar, &CDrawsBar::SelectDatesClicked, this, &CMainFrame::OnSelectDates);
    connect(m_drawsBar, &CDrawsBar::FromSelected, this, [this](int index) {
        m_ws.SelectDrawsFrom(index);
        OnDrawsRangeChosen();
    });
    connect(m_drawsBar, &CDrawsBar::ToSelected, this, [this](int index) {
        m_ws.SelectDrawsTo(index);
        OnDrawsRangeChosen();
    });
    for (QToolBar* bar : {m_standardBar, m_drawsToolBar})
        connect(bar, &QToolBar::visibilityChanged, this, [this] { UpdateCommands(); });
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setFont(BarFont(false));
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        m_panes[i] = new QLabel(bar);
        m_panes[i]->setFont(BarFont(false));
        m_panes[i]->setObjectName(QStringLiteral("pane%1").arg(i));
    }
    // Pane 0 stretches and shows the prompts (the status tips take its place while they show).
    m_panes[0]->setText(str::Tr(str::Ready));
    m_panes[0]->setIndent(2);
    bar->addWidget(m_panes[0], 1);
    for (std::size_t i = 1; i < m_panes.size(); ++i) {
        m_panes[i]->setFrameShape(QFrame::StyledPanel);
        m_panes[i]->setFrameShadow(QFrame::Sunken);
        m_panes[i]->setContentsMargins(4, 0, 4, 0);
        bar->addPermanentWidget(m_panes[i]);
    }
}

void CMainFrame::ConnectBuiltCommands() {
    ConnectCommand(cmd::OpenLottery, [this] { OnOpenLottery(); });
    ConnectCommand(cmd::ImportHistory, [this] { OnImportHistory(); });
    ConnectCommand(cmd::ExportHistory, [this] { OnExportHistory(); });
    ConnectCommand(cmd::Exit, [this] { close(); });
    ConnectCommand(cmd::DateFormDayFirst, [this] { OnDateForm(DateForm::DayFirst); });
    ConnectCommand(cmd::DateFormMonthFirst, [this] { OnDateForm(DateForm::MonthFirst); });
    for (int id : {cmd::FiltersWindow, cmd::GroupStatistics, cmd::DrawsStatistics, cmd::NumberStatistics,
                   cmd::NumberPairs, cmd::NumberTriads}) {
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

void CMainFrame::ConnectCommand(int id, std::function<void()> handler) {
    if (handler)
        m_handlers[id] = std::move(handler);
    else
        m_handlers.erase(id);
    UpdateCommands();
}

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

CommandContext CMainFrame::Context() const {
    CommandContext c;
    const LotteryDef& def = m_ws.Def();
    c.drawsHeld = static_cast<int>(m_ws.History().Count());
    if (def.IsOpen()) {
        c.filterFilesForShape =
            CountFilesWithExtension(m_ws.Dir(), fmt::sprintf(".f%02d", def.HighestNumber));
        const std::string filterFile = def.FilterFileName.Text();
        c.filterFileHasSets = IsBareFileName(filterFile) && FileHasContent(m_ws.PathOf(filterFile));
        const std::string lineSetFile = m_ws.LineSetFileName();
        c.lineSetFileHasSets = IsBareFileName(lineSetFile) && FileHasContent(m_ws.PathOf(lineSetFile));
    }
    c.currentLines = m_filters->CurrentLineCount();
    c.filterListLines = m_filters->FilterListLines();
    c.analyserOpen = m_analyserOpen && m_analyserOpen();
    c.activeChild = ActiveChildIndex();
    c.standardBarShown = m_standardBar && m_standardBar->isVisibleTo(this);
    c.drawsBarShown = m_drawsToolBar && m_drawsToolBar->isVisibleTo(this);
    c.dateForm = m_ws.Form();
    return c;
}

void CMainFrame::UpdateCommands() {
    const CommandContext context = Context();
    const bool building = m_filters->BuildRunning();
    for (auto& [id, action] : m_actions) {
        action->setEnabled(m_handlers.count(id) != 0 && CommandRuleAllows(id, context) &&
                           !(building && DisabledWhileBuilding(id)) && m_filters->AllowsCommand(id));
        ExplainCommandState(id, action, context, building);
        if (action->isCheckable()) action->setChecked(CommandTicked(id, context));
    }
}

void CMainFrame::ExplainCommandState(int id, QAction* action, const CommandContext& context, bool building) {
    const CommandInfo* info = FindCommand(id);
    if (!info || !info->prompt) return;
    // A disabled command says in its prompt what would make it available, where the user can do that.
    const char* reason = nullptr;
    if (m_handlers.count(id) != 0) {
        reason = CommandDisabledReason(id, context);
        if (!reason && building && DisabledWhileBuilding(id)) reason = str::NeedsBuildEnd;
    }
    const QString prompt = str::Tr(info->prompt);
    const QString tip = reason ? str::Tr(str::DisabledPrompt).arg(prompt, str::Tr(reason)) : prompt;
    if (action->statusTip() != tip) action->setStatusTip(tip);
}

// ---- size and placement ----

int CMainFrame::DialogBaseUnitX() {
    // The average width of the letters of the dialog font, as the dialog base unit is defined.
    const QFontMetrics fm(QApplication::font());
    const int width =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return std::max(1, (width / 26 + 1) / 2);
}

QSize CMainFrame::MinimumFrameSize(int baseUnitX) {
    return QSize(95 * baseUnitX, 70 * baseUnitX + 66);
}

void CMainFrame::ComputeSizeMetrics() {
    m_baseMinSize = MinimumFrameSize(DialogBaseUnitX());
    FitMinimumWidthToDrawsBar();
}

void CMainFrame::FitMinimumWidthToDrawsBar() {
    // The draws bar keeps all its controls in view: with wider fonts than the bar was drawn for, the
    // minimum width grows to hold it.
    if (!m_drawsToolBar) return;
    // The tool bar's own hint lags behind its widget's until its layout runs; add its frame to the widget's.
    const QMargins m = m_drawsToolBar->contentsMargins();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, m_drawsToolBar) +
                      2 * style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, m_drawsToolBar) +
                      m.left() + m.right();
    const int width = std::max(m_baseMinSize.width(), m_drawsBar->sizeHint().width() + frame);
    m_minSize = QSize(width, m_baseMinSize.height());
    if (m_minSize != minimumSize()) setMinimumSize(m_minSize);
}

QRect CMainFrame::MainGeometryFor(const std::string& saved, QSize minimum, const QRect& desktop,
                                  bool* maximized) {
    if (maximized) *maximized = false;
    const QRect centred(desktop.x() + (desktop.width() - minimum.width()) / 2,
                        desktop.y() + (desktop.height() - minimum.height()) / 2, minimum.width(),
                        minimum.height());
    const auto placement = ParsePlacement(saved);
    if (!placement || placement->Width() < minimum.width() || placement->Height() < minimum.height())
        return centred;
    const QRect rect(placement->left, placement->top, placement->Width(), placement->Height());
    // A window left on a screen that is gone would open out of reach.
    bool onScreen = false;
    for (QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(rect);
    if (!onScreen && !desktop.intersects(rect)) return centred;
    if (maximized) *maximized = placement->showCmd == WindowPlacement::ShowMaximized;
    return rect;
}

QRect CMainFrame::FirstStartGeometry(QSize minimum, const QRect& desktop, bool* maximized) {
    const QSize wanted = FirstStartSize.expandedTo(minimum);
    // A screen that cannot hold it gets all of itself.
    *maximized = wanted.width() > desktop.width() || wanted.height() > desktop.height();
    const QSize size = wanted.boundedTo(desktop.size());
    return QRect(desktop.x() + (desktop.width() - size.width()) / 2,
                 desktop.y() + (desktop.height() - size.height()) / 2, size.width(), size.height());
}

void CMainFrame::RestoreMainWindow() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    bool maximized = false;
    const std::string saved = m_ws.Settings().GetString(settings::Display, settings::MainPlacement);
    // The very first start opens large enough for the filters window to show its lists whole; a saved
    // place that is too small still falls back to the minimum size.
    const QRect rect = saved.empty() ? FirstStartGeometry(m_minSize, desktop, &maximized)
                                     : MainGeometryFor(saved, m_minSize, desktop, &maximized);
    setGeometry(rect);
    if (maximized)
        showMaximized();
    else
        show();
}

WindowPlacement CMainFrame::PlacementOfMain() const {
    WindowPlacement p;
    const bool max = isMaximized();
    p.flags = max ? WindowPlacement::RestoreToMaximized : 0;
    p.showCmd = max ? WindowPlacement::ShowMaximized
                    : (isMinimized() ? WindowPlacement::ShowMinimized : WindowPlacement::ShowNormal);
    QRect r = normalGeometry();
    if (!r.isValid()) r = geometry();
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    return p;
}

WindowPlacement CMainFrame::PlacementOfChild(int index) const {
    WindowPlacement p;
    const QMdiSubWindow* child = ChildWindow(index);
    if (!child) return p;
    const bool max = child->isMaximized();
    const bool min = child->isMinimized();
    p.flags = max ? WindowPlacement::RestoreToMaximized : 0;
    p.showCmd = max ? WindowPlacement::ShowMaximized
                    : (min ? WindowPlacement::ShowMinimized : WindowPlacement::ShowNormal);
    if (min) {
        p.minX = child->x();
        p.minY = child->y();
    }
    QRect r = m_childNormal[static_cast<std::size_t>(index)];
    if (!r.isValid()) r = child->geometry();
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    return p;
}

// ---- child windows ----

QMdiSubWindow* CMainFrame::AddChild(int index, QWidget* widget) {
    auto* child = new QMdiSubWindow(m_mdi);
    child->setWidget(widget);
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    // The child windows live as long as the frame: no close box.

    child->setWindowTitle(widget->windowTitle());
    child->setWindowIcon(ProgramIcon());
    child->setObjectName(QString::fromLatin1(settings::ChildPlacement[index]));
    child->installEventFilter(this);
    m_mdi->addSubWindow(child);
    // The child windows live as long as the frame: no close box (the area adds one unless told after).
    child->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint);
    // The close item of its window menu (and the close box it feeds) is greyed, as the close box is.
    if (QMenu* menu = child->systemMenu()) {
        for (QAction* item : menu->actions())
            if (item->shortcut() == QKeySequence(QKeySequence::Close) ||
                item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
                item->setEnabled(false);
    }
    m_children[static_cast<std::size_t>(index)] = child;
    return child;
}

void CMainFrame::CreateChildWindows() {
    auto makeWidget = [this](int index) -> QWidget* {
        if (index == FiltersChild) {
            auto* filters = new CFiltersWindow(*this);
            (new CLineCommands(*this, *filters, filters))->Install();
            InstallCharts(*this, *filters);
            CReductionFeature* reduction = InstallReductionFeature(*this, *filters);
            m_session = std::make_unique<CSessionKeeper>(m_ws, *filters, *reduction);
            InstallQuickStartWizard(*this, *filters);
            return static_cast<QWidget*>(filters);
        }
        const StatisticsKind kind = KindOfChild(index);
        auto* view = new CStatisticsView(static_cast<int>(kind));
        view->setWindowTitle(Q(StatisticsWindowTitle(kind)));
        return view;
    };

    std::array<std::optional<WindowPlacement>, ChildWindowCount> placements;
    bool allUsable = true;
    for (int i = 0; i < ChildWindowCount; ++i) {
        placements[static_cast<std::size_t>(i)] =
            ParsePlacement(m_ws.Settings().GetString(settings::Display, settings::ChildPlacement[i]));
        allUsable = allUsable && placements[static_cast<std::size_t>(i)].has_value();
    }
    if (!allUsable) {
        for (int i = 0; i < ChildWindowCount; ++i) AddChild(i, makeWidget(i));
        ShowStatisticsLists();
        ShowDefaultLayout();
        return;
    }

    const auto order = ParseWindowOrder(m_ws.Settings().GetString(settings::Display, settings::WindowOrder));
    for (int index : order) AddChild(index, makeWidget(index));
    ShowStatisticsLists();
    // Each gets its place; the stacking is rebuilt from the bottom so the first in the order ends on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int index = *it;
        QMdiSubWindow* child = ChildWindow(index);
        const WindowPlacement& p = *placements[static_cast<std::size_t>(index)];
        const QRect normal(p.left, p.top, std::max(1, p.Width()), std::max(1, p.Height()));
        child->setGeometry(normal);
        m_childNormal[static_cast<std::size_t>(index)] = normal;
        if (p.showCmd == WindowPlacement::ShowMaximized)
            child->showMaximized();
        else if (p.showCmd == WindowPlacement::ShowMinimized)
            child->showMinimized();
        else
            child->showNormal();
        child->raise();
    }
    m_mdi->setActiveSubWindow(ChildWindow(order[0]));
    UpdateCommands();
}

void CMainFrame::ShowDefaultLayout() {
    // The area's size is known once the frame's layout has run.
    if (layout()) layout()->activate();
    QSize area = m_mdi->viewport()->size();
    if (area.width() < 400 || area.height() < 250) area = QSize(800, 500);
    // Overlapping from the top left, each a little lower and to the right, three quarters of the area.
    constexpr int step = 24;
    const QSize size(std::min(area.width() * 3 / 4, area.width() - 5 * step),
                     std::max(area.height() / 2, area.height() - 5 * step));
    auto place = [&](int index, int position) {
        QMdiSubWindow* child = ChildWindow(index);
        child->setGeometry(position * step, position * step, size.width(), size.height());
        m_childNormal[static_cast<std::size_t>(index)] = child->geometry();
    };
    for (int i = TriadsStatsChild; i >= GroupStatsChild; --i) {
        place(i, i);
        ChildWindow(i)->show();
    }
    place(FiltersChild, FiltersChild);
    ChildWindow(FiltersChild)->showMaximized();
    m_mdi->setActiveSubWindow(ChildWindow(FiltersChild));
    UpdateCommands();
}

QSize CMainFrame::FiltersMinimumSize() const {
    QMdiSubWindow* filters = ChildWindow(FiltersChild);
    if (!filters || !filters->widget()) return {};
    // Its two lists and buttons side by side, plus the child's frame and title.
    const QSize inner = filters->widget()->minimumSizeHint().expandedTo(FiltersUsableSize);
    const QSize frame = filters->size() - filters->widget()->size();
    return inner + (frame.isValid() ? frame : QSize());
}

std::vector<QMdiSubWindow*> CMainFrame::ArrangedChildren() const {
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* child : m_mdi->subWindowList(QMdiArea::StackingOrder))
        if (child->isVisible() && !child->isMinimized()) shown.push_back(child);
    return shown;
}

void CMainFrame::CascadeChildren() {
    // Each child a title bar lower and to the right, as large as the area leaves, the filters window
    // never below its usable size.
    const std::vector<QMdiSubWindow*> children = ArrangedChildren();
    if (children.empty()) return;
    const QSize area = m_mdi->viewport()->size();
    const int step = std::max(20, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int n = static_cast<int>(children.size());
    const QSize size(std::max(area.width() - (n - 1) * step, area.width() * 2 / 3),
                     std::max(area.height() - (n - 1) * step, area.height() * 2 / 3));
    int position = 0;
    for (QMdiSubWindow* child : children) {
        if (child->isMaximized()) child->showNormal();
        QSize own = size;
        if (child == ChildWindow(FiltersChild)) own = own.expandedTo(FiltersMinimumSize());
        child->setGeometry(position * step, position * step, own.width(), own.height());
        child->raise();
        ++position;
    }
    m_mdi->setActiveSubWindow(children.back());
}

void CMainFrame::TileChildren() {
    std::vector<QMdiSubWindow*> children = ArrangedChildren();
    if (children.empty()) return;
    for (QMdiSubWindow* child : children)
        if (child->isMaximized()) child->showNormal();
    const QRect area(QPoint(0, 0), m_mdi->viewport()->size());
    QMdiSubWindow* filters = ChildWindow(FiltersChild);
    const auto it = std::find(children.begin(), children.end(), filters);
    QRect rest = area;
    if (it != children.end()) {
        // The filters window takes the left part at its usable size, the views share the rest.
        children.erase(it);
        const int width = children.empty() ? area.width()
                                           : std::max(FiltersMinimumSize().width(), area.width() / 2);
        filters->setGeometry(0, 0, std::min(width, area.width()), area.height());
        rest.setLeft(std::min(width, area.width() - 1));
    }
    const int n = static_cast<int>(children.size());
    if (n > 0) {
        const int columns = rest.width() >= 2 * 280 && n > 2 ? 2 : 1;
        const int rows = (n + columns - 1) / columns;
        for (int i = 0; i < n; ++i) {
            const int col = i / rows, row = i % rows;
            const int x0 = rest.left() + rest.width() * col / columns;
            const int x1 = rest.left() + rest.width() * (col + 1) / columns;
            const int y0 = rest.top() + rest.height() * row / rows;
            const int y1 = rest.top() + rest.height() * (row + 1) / rows;
            children[static_cast<std::size_t>(i)]->setGeometry(x0, y0, x1 - x0, y1 - y0);
        }
    }
}

CStatisticsView* CMainFrame::StatisticsView(int childIndex) const {
    if (childIndex < GroupStatsChild || childIndex > TriadsStatsChild) return nullptr;
    QMdiSubWindow* child = ChildWindow(childIndex);
    return child ? qobject_cast<CStatisticsView*>(child->widget()) : nullptr;
}

int CMainFrame::ChildIndexOf(const QMdiSubWindow* window) const {
    for (int i = 0; i < ChildWindowCount; ++i)
        if (window && m_children[static_cast<std::size_t>(i)] == window) return i;
    return -1;
}

int CMainFrame::ActiveChildIndex() const {
    return m_mdi ? ChildIndexOf(m_mdi->activeSubWindow()) : -1;
}

void CMainFrame::BringChildToFront(int index) {
    QMdiSubWindow* child = index >= 0 && index < ChildWindowCount ? ChildWindow(index) : nullptr;
    // A minimized child can still be the active one; it is shown all the same.
    if (!child || (child == m_mdi->activeSubWindow() && !child->isMinimized())) return;
    if (child->isMinimized()) child->showNormal();
    m_mdi->setActiveSubWindow(child);
    child->widget()->setFocus();
    UpdateCommands();
}

std::vector<int> CMainFrame::ChildOrder() const {
    // Stacking order lists the bottom window first; walk down from the active child, wrapping around.
    const QList<QMdiSubWindow*> stack = m_mdi->subWindowList(QMdiArea::StackingOrder);
    std::vector<int> order;
    if (stack.isEmpty()) return order;
    qsizetype start = stack.indexOf(m_mdi->activeSubWindow());
    if (start < 0) start = stack.size() - 1;
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const qsizetype at = (start - i + stack.size()) % stack.size();
        const int index = ChildIndexOf(stack[at]);
        if (index >= 0) order.push_back(index);
    }
    return order;
}

QString CMainFrame::WindowOrderText() const {
    return Q(FormatWindowOrder(ChildOrder()));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    CloseChartsForModal(watched, event);
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && widget->window() != this &&
            widget->window() != m_help) {
            OnHelp();
            return true;
        }
    }
    auto* child = qobject_cast<QMdiSubWindow*>(watched);
    const int index = ChildIndexOf(child);
    if (index >= 0) {
        switch (event->type()) {
            case QEvent::Close:
                if (!m_closing) {
                    event->ignore();
                    return true;
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // Remember the normal rectangle; maximized and minimized sizes are not the window's own.
                if (!child->isMaximized() && !child->isMinimized() && child->isVisible())
                    m_childNormal[static_cast<std::size_t>(index)] = child->geometry();
                break;
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::DisableDateControls() {
    m_drawsBar->SetDatesEnabled(false);
}

// ---- shut-down ----

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!SaveState()) {
        event->ignore();
        return;
    }
    m_closing = true;
    if (m_help) m_help->close();
    event->accept();
}

bool CMainFrame::OfferToSaveLines(const char* question) {
    if (m_filters->CurrentLineCount() <= 0 || !m_filters->LinesModified()) return true;
    std::string title = m_filters->CurrentLinesTitle();
    if (title.empty()) title = str::Tr(str::Untitled).toStdString();
    // Enter gives "Cancel": nothing is saved over a set and nothing is dropped by a key press.
    const Answer answer =
        m_ws.GetPrompt().AskSafe(str::Format(question, title).toStdString(), Buttons::YesNoCancel, Answer::Cancel);
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes) m_filters->SaveLines();
    return true;
}

bool CMainFrame::OfferToSaveLinesForShapeChange() {
    return OfferToSaveLines(str::ShapeChangeLinesQuestion);
}

bool CMainFrame::SaveState() {
    if (m_stateSaved) return true;
    Prompt& prompt = m_ws.GetPrompt();
    if (m_filters->FiltersChanged() && m_filters->FilterListLines() > 1) {
        std::string title = m_filters->FilterSetTitle();
        if (title.empty()) title = str::Tr(str::Untitled).toStdString();
        const Answer answer = prompt.AskSafe(str::Format(str::SaveFilterSetQuestion, title).toStdString(),
                                             Buttons::YesNoCancel, Answer::Cancel);
        if (answer == Answer::Cancel) return false;
        if (answer == Answer::Yes) m_filters->SaveFilterSet();
    }
    if (!OfferToSaveLines(str::SaveLinesQuestion)) return false;
    m_stateSaved = true;
    // The filters and lines as they are now come back at the next start, saved or not.
    if (m_session) m_session->Save();
    // No dial-up connection is ever set up by this program, so there is none to offer to hang up.
    m_ws.StoreDateForm();
    if (m_ws.Def().IsOpen()) m_ws.SaveLotteryFile();

    SettingsStore& store = m_ws.Settings();
    store.SetString(settings::Display, settings::MainPlacement, FormatPlacement(PlacementOfMain()));
    if (ChildWindow(0)) {
        for (int i = 0; i < ChildWindowCount; ++i)
            store.SetString(settings::Display, settings::ChildPlacement[i],
                            FormatPlacement(PlacementOfChild(i)));
        store.SetString(settings::Display, settings::WindowOrder, FormatWindowOrder(ChildOrder()));
    }
    return true;
}

// ---- listener ----

StatisticsKind CMainFrame::KindOfChild(int childIndex) {
    switch (childIndex) {
        case DrawsStatsChild:
            return StatisticsKind::Draws;
        case NumberStatsChild:
            return StatisticsKind::Number;
        case PairsStatsChild:
            return StatisticsKind::Pairs;
        case TriadsStatsChild:
            return StatisticsKind::Triads;
        default:
            return StatisticsKind::Group;
    }
}

void CMainFrame::RebuildForShape() {
    m_catalogue.SetUpCatalogue(m_ws.Def(), m_ws.Ranges());
}

void CMainFrame::RefreshStatistics() {
    {
        WaitCursor wait;
        m_statistics.RefreshStatistics(m_ws.Def(), m_catalogue, m_ws.History(), m_ws.DrawsInUse(),
                                       m_ws.GetPrompt());
    }
    ShowStatisticsLists();
    UpdateCommands();
}

void CMainFrame::ShowStatisticsLists() {
    for (int i = GroupStatsChild; i <= TriadsStatsChild; ++i) {
        CStatisticsView* view = StatisticsView(i);
        if (!view) continue;
        const StatisticsKind kind = KindOfChild(i);
        QStringList headings;
        for (const std::string& h : StatisticsHeadings(kind, m_statistics.HasBonus(), false))
            headings << Q(h);
        view->SetHeadings(headings);
        view->SetLines(m_statistics.List(kind));
    }
}

void CMainFrame::SendStatisticsToFile(StatisticsKind kind) {
    const QString path = m_fileChooser->SaveFile(
        this, str::Tr(str::SaveReportTitle), Q(m_ws.PathOf(StatisticsReportFileName(kind)).string()),
        str::Tr(str::TextFilesFilter) + QStringLiteral(";;") + str::Tr(str::AllFilesFilter),
        QStringLiteral("txt"));
    if (path.isEmpty()) return;
    WaitCursor wait;
    WriteStatisticsReport(m_statistics, kind, fs::path(path.toStdString()), m_ws.GetPrompt());
}

void CMainFrame::RepaintFilters() {
    if (QMdiSubWindow* filters = ChildWindow(FiltersChild)) filters->widget()->update();
}

void CMainFrame::DrawsBarChanged() {
    m_drawsBar->Show(m_ws.Bar());
    FitMinimumWidthToDrawsBar();
    if (m_selectingDates) m_drawsBar->SetDatesEnabled(true);
    UpdateCommands();
}

void CMainFrame::ActivateFiltersWindow() {
    BringChildToFront(FiltersChild);
}

void CMainFrame::UpdateStatusPanes() {
    m_panes[1]->setText(str::TrEngineFilled(m_ws.StatusShapeText()));
    m_panes[2]->setText(Q(m_ws.StatusFilterText()));
}

void CMainFrame::LotteryOpened() {
    // A new lottery starts with all its draws: no range is being chosen.
    m_selectingDates = false;
    m_drawsBar->SelectDatesButton()->setChecked(false);
    m_drawsBar->SetDatesEnabled(m_ws.Bar().datesEnabled);
    UpdateStatusPanes();
    setWindowTitle(Q(m_ws.TitleText()));
    ShowNextStep();
    FocusActiveChild();
    UpdateCommands();
}

void CMainFrame::ShowNextStep() {
    // A new player sees where to begin; once filters are loaded the pane goes back to the prompts.
    if (m_filters->FilterListLines() > 1) return;
    const bool enoughDraws = Context().drawsHeld > 10;
    StatusPane(0)->setText(str::Tr(enoughDraws ? str::NextStepWizard : str::NextStepFilters));
}

void CMainFrame::FocusActiveChild() {
    if (QMdiSubWindow* active = m_mdi->activeSubWindow())
        if (active->widget()) active->widget()->setFocus();
}

// ---- command handlers ----

void CMainFrame::OnOpenLottery() {
    if (!m_updates) return;
    Workspace::CountPause pause(m_ws);
    if (m_updates->ChooseLottery()) m_ws.OpenLottery(true, nullptr, true);
}

void CMainFrame::OnDateForm(DateForm form) {
    if (form == m_ws.Form()) return;
    m_ws.SetDateForm(form);
    // Only the draws list shows dates; the counts stay as they are.
    m_statistics.RebuildLists(m_ws.Def(), m_catalogue, m_ws.History());
    if (CStatisticsView* view = StatisticsView(DrawsStatsChild))
        view->SetLines(m_statistics.List(StatisticsKind::Draws));
}

void CMainFrame::OnImportHistory() {
    if (!m_ws.Def().IsOpen()) return;
    if (!ConfirmImportFormat(m_ws)) return;
    const QString path =
        m_fileChooser->OpenFile(this, QString::fromUtf8(msg::ImportDialogTitle), Q(m_ws.Dir().string()),
                                DialogFilter(msg::ImportFileFilter) + QStringLiteral(";;") +
                                    str::Tr(str::ResultFilesFilter) + QStringLiteral(";;") +
                                    str::Tr(str::AllFilesFilter),
                                QStringLiteral("txt"));
    if (path.isEmpty()) return;
    // A file in the program's own text form keeps its reader; published result files get the preview.
    if (RunResultFileImport(m_ws, fs::path(path.toStdString()), this)) return;
    ImportHistory(m_ws, fs::path(path.toStdString()));
}

void CMainFrame::OnExportHistory() {
    if (!m_ws.Def().IsOpen()) return;
    const fs::path proposed = m_ws.PathOf(ExportFileNameFor(m_ws.Def()));
    const QString path = m_fileChooser->SaveFile(
        this, str::Tr(str::ExportHistoryTitle), Q(proposed.string()),
        str::Tr(str::TextFilesFilter) + QStringLiteral(";;") + str::Tr(str::CsvFilesFilter) + QStringLiteral(";;") +
            str::Tr(str::AllFilesFilter),
        QStringLiteral("txt"));
    if (path.isEmpty()) return;
    FileError error;
    bool written = false;
    {
        WaitCursor wait;
        // A name ending ".csv" asks for the CSV form with a header, which the import reads back.
        const fs::path file(path.toStdString());
        written = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? ExportHistoryCsv(m_ws, file, &error)
                                                                            : ExportHistory(m_ws, file, &error);
    }
    if (!written) ReportFileError(m_ws.GetPrompt(), error);
}

int CMainFrame::HelpTopicNow() const {
    return m_helpContext;
}

QString CMainFrame::HelpPageNow() const {
    // The widget with the focus knows best what the user is looking at; the help context set by the
    // last command answers for what has no page of its own.
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = QApplication::activeModalWidget();
    // In the frame outside its children (a bar, the menu) the active child answers.
    if (!focus || (focus->window() == this && !m_mdi->isAncestorOf(focus)))
        if (QMdiSubWindow* active = m_mdi->activeSubWindow()) focus = active->widget();
    QString page = HelpPageFor(focus);
    if (page.isEmpty() || page == HelpPageOfClass(metaObject()->className()))
        page = HelpPageOfTopic(m_helpContext);
    return page;
}

CHelpWindow* CMainFrame::HelpHost() {
    // A modal dialog blocks every window but its own children: the viewer goes with it, in front.
    QWidget* host = QApplication::activeModalWidget();
    if (!host || host == m_help) host = this;
    if (m_help && m_help->parentWidget() != host) {
        const Qt::WindowFlags flags = m_help->windowFlags();
        m_help->setParent(host, flags);
    }
    if (!m_help) {
        m_help = new CHelpWindow(host);
        NoteHelpLanguageOnce(host, m_ws.Settings());
    }
    return m_help;
}

void CMainFrame::OnHelp() {
    const QString page = HelpPageNow();
    HelpHost()->ShowPageNamed(page);
}

void CMainFrame::OnAbout() {
    CAboutDlg dlg(this);
    dlg.exec();
}

void CMainFrame::OnGuidedTour() {
    CGuidedTourDlg dlg(this);
    dlg.exec();
}

void CMainFrame::OnUseSelected(int position) {
    m_ws.SetDrawsInUse(position);
    UpdateCommands();
}

void CMainFrame::OnSelectDates() {
    QPushButton* button = m_drawsBar->SelectDatesButton();
    if (!m_ws.Def().IsOpen()) {
        button->setChecked(false);
        return;
    }
    if (!m_selectingDates) {
        // Pick a range of dates in "Draws from" and "to"; each choice loads that range.
        m_selectingDates = true;
        button->setChecked(true);
        m_drawsBar->SetDatesEnabled(true);
        return;
    }
    // A second press goes back to every draw.
    m_selectingDates = false;
    button->setChecked(false);
    {
        WaitCursor wait;
        m_ws.LoadHistory(false, false, true);
        m_ws.HistoryChanged();
    }
    UpdateCommands();
}

void CMainFrame::OnDrawsRangeChosen() {
    if (!m_selectingDates) return;
    {
        WaitCursor wait;
        m_ws.LoadHistory(true, false, false);
    }
    UpdateCommands();
}

}  // namespace tessor
