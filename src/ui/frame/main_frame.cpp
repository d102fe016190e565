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

#include "lottery/history_text.h"
#include "lottery/result_file_import.h"
#include "lottery/messages.h"
#include "ui/frame/about_dlg.h"
#include "ui/frame/command_hints.h"
#include "ui/frame/draws_bar.h"
#include "ui/common/engine_text.h"
#include "ui/common/file_chooser.h"
#include "ui/common/wait_cursor.h"
#include "ui/history/history_feature.h"
#include "ui/history/result_import_dlg.h"
#include "ui/history/result_import_strings.h"
#include "ui/print/print_controller.h"
#include "ui/frame/guided_tour_dlg.h"
#include "ui/frame/help_topics.h"
#include "ui/frame/help_window.h"
#include "ui/frame/language_menu.h"
#include "ui/frame/session_keeper.h"
#include "ui/common/pictures.h"
#include "ui/common/settings_keys.h"
#include "ui/stats/statistics_view.h"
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
