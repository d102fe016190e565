/*
 * Ties the lottery updater to Qt. CQtUpdateView turns the updater's progress and questions into
 * dialogs, while CUpdateService owns the HTTP source and the updater and forwards workspace and
 * frame commands to it. After each updater call, CloseIfAsked checks for an exit request and, once
 * only, closes the frame window from the event loop. Attach must run first for the dialogs to get
 * the frame as parent and for an exit request to close anything.
 */
#include "ui/updates/update_service.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <fmt/printf.h>

#include "net/messages.h"
#include "ui/common/engine_text.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/frame_hooks.h"
#include "ui/updates/button_question_dlg.h"
#include "ui/updates/download_complete_dlg.h"
#include "ui/updates/lottery_chooser_dlg.h"
#include "ui/updates/update_progress_dlg.h"
#include "ui/updates/update_source_dlg.h"

namespace tessor {

// ---- the windows ----

QWidget* CQtUpdateView::Parent() const {
    // An active modal dialog, such as the progress window, is preferred as parent, so a question
    // asked during an update appears above it. Otherwise the frame is used, or null if the frame
    // is gone.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return m_parent.data();
}

void CQtUpdateView::Run(UpdateJob& job) {
    CUpdateProgressDlg dlg(job, Parent());
    dlg.Run();
}

bool CQtUpdateView::MissingLotteryData() {
    return MissingLotteryDataBecause({});
}

bool CQtUpdateView::RetryConnection() {
    return RetryConnectionTo({}, {});
}

bool CQtUpdateView::RetryConnectionTo(const std::string& location, const std::string& reason) {
    QString text = str::TrEngine(msg::InternetConnectionFailed);
    // With a location, a printf-formatted line naming the location and the reason is added,
    // followed by a hint; without one, only the fixed text is shown.
    if (!location.empty())
        text += QStringLiteral("\n\n") + QString::fromStdString(fmt::sprintf(msg::CouldNotReach, location, reason)) +
                QStringLiteral("\n\n") + str::TrEngine(msg::CheckTheSource);
    CButtonQuestionDlg dlg(str::TrEngine(msg::InternetConnectionTitle), text,
                           {str::TrEngine(msg::RetryButton), str::TrEngine(msg::CancelButton)}, Parent());
    // Retry is button 0; Cancel or closing the dialog gives false.
    return dlg.Run() == 0;
}

bool CQtUpdateView::MissingLotteryDataBecause(const std::string& reason) {
    QString text = str::TrEngine(msg::MissingLotteryData);
    if (!reason.empty()) text += QStringLiteral("\n\n") + QString::fromStdString(reason);
    CButtonQuestionDlg dlg(
        str::TrEngine(msg::MissingLotteryDataTitle), text,
        {str::TrEngine(msg::OpenAnotherLottery), str::TrEngine(msg::ContinueButton)}, Parent());
    // "Open another lottery" is button 0 and gives true; Continue or closing the dialog gives
    // false.
    return dlg.Run() == 0;
}

int CQtUpdateView::ChooseLottery(const std::vector<LotteryEntry>& offered, int preselected) {
    // A chooser set with SetChooser replaces the dialog entirely. The dialog shows names only, and
    // its row equals the index into offered.
    if (m_chooser) return m_chooser(offered, preselected);
    QStringList names;
    for (const auto& e : offered) names << QString::fromStdString(e.name);
    CLotteryChooserDlg dlg(names, preselected, Parent());
    return dlg.Run();
}

void CQtUpdateView::DownloadComplete(const UpdateResults& results) {
    // The dialog is parented to the frame rather than to any active modal and shown modelessly, so
    // this call returns at once. The dialog deletes itself when closed.
    auto* dlg = new CDownloadCompleteDlg(results, m_parent.data());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
}

// ---- the service ----

CUpdateService::CUpdateService(Workspace& ws, std::string bundledSource)
    : m_ws(ws), m_bundled(std::move(bundledSource)) {
    // The HTTP source is built before the updater that is given it. m_updater is declared last, so
    // it is destroyed before m_http and m_view.
    m_http = std::make_unique<QtHttpSource>(HttpOptionsFrom(ws.Settings()));
    m_updater = std::make_unique<LotteryUpdater>(ws, *m_http, m_view, m_bundled);
}

CUpdateService::~CUpdateService() = default;

void CUpdateService::Attach(FrameHooks& frame) {
    m_frame = &frame;
    m_view.SetParent(frame.FrameWidget());
    frame.ConnectCommand(cmd::DownloadCurrent, [this] { DownloadCurrentLottery(); });
    frame.ConnectCommand(cmd::DownloadAll, [this] { DownloadAllLotteries(); });
    frame.ConnectCommand(cmd::DownloadNew, [this] { DownloadNewLotteries(); });
    frame.ConnectCommand(cmd::UpdateSource, [this] { EditSource(); });
}

void CUpdateService::CloseIfAsked() {
    // Does nothing before Attach and acts at most once.
    if (!m_updater->ExitRequested() || m_closing || !m_frame) return;
    m_closing = true;
    QPointer<QWidget> window = m_frame->FrameWidget();
    // The close is posted to the event loop, so the current command finishes first. The QPointer
    // check and the window as context skip the close if the frame was destroyed meanwhile.
    QTimer::singleShot(0, window, [window] {
        if (window) window->close();
    });
}

bool CUpdateService::RefreshLottery(const std::string& lotteryFileName) {
    const bool ok = m_updater->RefreshLottery(lotteryFileName);
    CloseIfAsked();
    return ok;
}

bool CUpdateService::ChooseLottery() {
    const bool ok = m_updater->ChooseLottery();
    CloseIfAsked();
    return ok;
}

void CUpdateService::DownloadCurrentLottery() {
    m_updater->DownloadCurrentLottery();
    CloseIfAsked();
}

void CUpdateService::DownloadAllLotteries() {
    m_updater->DownloadAllLotteries();
    CloseIfAsked();
}

void CUpdateService::DownloadNewLotteries() {
    // The CountPause lives until this method returns, after CloseIfAsked.
    Workspace::CountPause pause(m_ws);
    m_updater->DownloadNewLotteries();
    CloseIfAsked();
}

void CUpdateService::EditSource() {
    const QString bundled = QString::fromStdString(m_bundled);
    CUpdateSourceDlg dlg(QString::fromStdString(m_updater->Source()), bundled,
                         m_frame ? m_frame->FrameWidget() : nullptr);
    // The deadline is stored in milliseconds and shown in whole seconds, so 45500 ms shows as 45.
    dlg.SetDeadlineSeconds(m_http->Options().deadlineMs / 1000);
    // Only a deadline the user changed is stored: one outside the box's range (tessor-cli --deadline)
    // stays as it is when only the source is edited.
    const int shownDeadline = dlg.DeadlineSeconds();
    if (dlg.exec() != QDialog::Accepted) return;
    if (dlg.DeadlineSeconds() != shownDeadline) {
        m_ws.Settings().SetInt("Settings", DownloadDeadlineKey, dlg.DeadlineSeconds());
        // The HTTP options are rebuilt from settings, so the new deadline applies to the next
        // download.
        m_http->SetOptions(HttpOptionsFrom(m_ws.Settings()));
    }
    // The bundled source is kept as "no setting", so it follows the program when it moves.
    const QString chosen = dlg.Source();
    m_ws.Settings().SetString("Settings", LotteryUpdater::SourceKey,
                              chosen == bundled ? std::string{} : chosen.toStdString());
}

}  // namespace tessor
