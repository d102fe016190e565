// The filters window: saving, loading and deleting filter sets, and the filter files.
#include "ui/filters/filters_window.h"

#include <QDialog>
#include <QListWidget>
#include <QStringList>

#include "filters/filter_file.h"
#include "filters/messages.h"
#include "lottery/file_io.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/filters/filter_list_painting.h"
#include "ui/filters/filters_strings.h"
#include "ui/filters/new_filter_file_dlg.h"
#include "ui/filters/save_filter_set_dlg.h"

namespace tessor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// ---- filter sets and filter files ----

void CFiltersWindow::SaveFilterSet() {
    // Each command here works only on a bare file name from FilterFileName; any other name ends it
    // silently.
    if (m_building || !LotteryReady()) return;
    const std::string name = FilterFileName();
    if (!IsBareFileName(name)) return;
    const FilterFile file(m_ws.PathOf(name));
    QString title = Q(m_set.HasTitle() ? m_set.Title() : std::string());
    // Offers to update an existing set only when the set has a title and is not detached from its
    // saved copy.
    bool update = m_set.HasTitle() && !m_detached;
    for (;;) {
        CSaveFilterSetDlg dlg(title, update, this);
        if (dlg.exec() != QDialog::Accepted) return;
        title = dlg.Title();
        update = dlg.Update();
        const FilterSaveStatus status = file.Save(m_set, title.toStdString(), update,
                                                  m_frame.Catalogue().NumbersDrawn(), m_ws.GetPrompt());
        // An empty or refused title shows the dialog again with the title just entered; any other
        // status ends the loop.
        if (status == FilterSaveStatus::EmptyTitle || status == FilterSaveStatus::TitleRefused) continue;
        // Only a successful save reattaches the set, so a failed one leaves m_detached as it was.
        if (status == FilterSaveStatus::Saved) m_detached = false;
        break;
    }
    // The heading and commands are refreshed after every outcome that reached the save, failed
    // ones included.
    m_heading->update();
    m_frame.UpdateCommands();
}

void CFiltersWindow::LoadFilterSet() {
    if (m_building || !LotteryReady()) return;
    const std::string name = FilterFileName();
    if (!IsBareFileName(name)) return;
    // Gives the user the chance to save the current set, through SaveFilterSet, or to stop the
    // load.
    if (!AskSaveChanges(m_set, true, m_ws.GetPrompt(), [this] { SaveFilterSet(); })) return;
    const FilterFile file(m_ws.PathOf(name));
    // Lists only the titles loadable for this lottery's count of numbers drawn; no list or an
    // empty one ends the load.
    const auto titles = file.LoadableTitles(m_frame.Catalogue().NumbersDrawn(), m_ws.GetPrompt());
    if (!titles || titles->empty()) return;
    QStringList entries;
    for (const auto& t : *titles) entries << Q(t);
    CListChoiceDlg dlg(str::Tr(str::SelectFilterSetTitle), {}, entries, {}, this);
    const int chosen = dlg.Run();
    if (chosen < 0) return;
    // A group dialog left open would write back the groups of the filters replaced.
    CloseGroupDialog();
    const FilterLoadResult result = file.Load((*titles)[std::size_t(chosen)], FilterLoadMode::Ask, m_set,
                                              {m_ws.Def(), m_frame.Catalogue()}, m_ws.GetPrompt());
    if (result.status != FilterLoadStatus::Loaded) return;
    // A loaded set matches its saved copy, so it is reattached, the last check result is dropped
    // and the count restarted.
    m_detached = false;
    m_check = {};
    RefreshItems();
    m_frame.BringChildToFront(FrameHooks::FiltersChild);
    RestartCount();
}

void CFiltersWindow::DeleteFilterSet() {
    if (m_building || !LotteryReady()) return;
    const std::string name = FilterFileName();
    if (!IsBareFileName(name)) return;
    const FilterFile file(m_ws.PathOf(name));
    // Unlike loading, every title in the file is offered, and the list's button reads Delete.
    const auto titles = file.AllTitles(m_ws.GetPrompt());
    if (!titles || titles->empty()) return;
    QStringList entries;
    for (const auto& t : *titles) entries << Q(t);
    CListChoiceDlg dlg(str::Tr(str::SelectFilterSetTitle), {}, entries, str::Tr(str::Delete), this);
    const int chosen = dlg.Run();
    if (chosen < 0) return;
    file.Delete((*titles)[std::size_t(chosen)], m_set, m_ws.GetPrompt());
    m_heading->update();
    m_frame.UpdateCommands();
}

void CFiltersWindow::NewFilterFile() {
    if (!LotteryReady()) return;
    // A name already in use or an invalid name reopens the dialog; any other outcome ends the
    // loop.
    for (;;) {
        CNewFilterFileDlg dlg(this);
        if (dlg.exec() != QDialog::Accepted) return;
        const NewFilterFileResult result =
            tessor::NewFilterFile(m_ws.Dir(), dlg.Name().toStdString(), m_ws.MutableDef(), m_ws.GetPrompt());
        if (result.status == NewFilterFileStatus::NameInUse ||
            result.status == NewFilterFileStatus::InvalidName)
            continue;
        // Only a new file is recorded in the lottery file and shown in status field 2.
        if (result.status == NewFilterFileStatus::Created) {
            m_ws.SaveLotteryFile();
            m_frame.SetStatusText(2, Q(m_ws.StatusFilterText()));
        }
        break;
    }
    m_frame.UpdateCommands();
}

void CFiltersWindow::OpenFilterFile() {
    if (!LotteryReady()) return;
    // Lists the filter files for this lottery's highest number; with none there is nothing to
    // choose.
    const std::vector<std::string> files = ListFilterFiles(m_ws.Dir(), m_ws.Def().HighestNumber);
    if (files.empty()) return;
    QStringList entries;
    int current = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        entries << Q(files[i]);
        // Preselects the file now in use, or the first row if it is not among them.
        if (files[i] == FilterFileName()) current = int(i);
    }
    CListChoiceDlg dlg(str::Tr(str::OpenFilterFileTitle), str::Tr(str::FilterFilesLabel), entries, {}, this);
    dlg.List()->setCurrentRow(current);
    const int chosen = dlg.Run();
    if (chosen < 0) return;
    // The lottery file and the status text change only when the file was opened.
    if (tessor::OpenFilterFile(m_ws.Dir(), files[std::size_t(chosen)], m_ws.MutableDef(), m_ws.GetPrompt())) {
        m_ws.SaveLotteryFile();
        m_frame.SetStatusText(2, Q(m_ws.StatusFilterText()));
    }
    m_frame.UpdateCommands();
}

void CFiltersWindow::RemoveCurrentFilters() {
    if (m_building) return;
    if (!AskSaveChanges(m_set, true, m_ws.GetPrompt(), [this] { SaveFilterSet(); })) return;
    // The title is dropped as well, so the cleared filters no longer name a saved set.
    ClearFilters(true);
    m_set.SetTitle({});
    RestartCount();
}

}  // namespace tessor
