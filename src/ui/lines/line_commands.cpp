/*
 * Carries out the lines-menu commands and the filters window's View Lines, which Install binds to
 * the frame's command ids. Each command works on the filters window's engine list and, except Send
 * to File, first needs an open definition. Stored line sets are reached through a LineSetFile
 * built fresh from the workspace path and line shape, and titles are picked through ChooseTitle.
 * After a change, the filters window gets the new count and title through SetLines and its
 * modified flag through SetLinesModified. Most commands end by refreshing the frame's command
 * states.
 */
#include "ui/lines/line_commands.h"

#include <QApplication>
#include <QListWidget>

#include "build/line_set_file.h"
#include "build/messages.h"
#include "lottery/messages.h"
#include "lottery/workspace.h"
#include "print/lines_file.h"
#include "print/messages.h"
#include "ui/common/file_chooser.h"
#include "ui/shell/line_actions.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/common/wait_cursor.h"
#include "ui/shell/filters_window_access.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/frame_hooks.h"
#include "ui/lines/line_editor_dlg.h"
#include "ui/lines/line_format_dlg.h"
#include "ui/lines/lines_strings.h"
#include "ui/lines/save_line_set_dlg.h"
#include "ui/lines/selected_lines_dlg.h"

namespace tessor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// "Select Line Set": the titles the list can offer; the index in `titles` of the one chosen, or -1.
int ChooseTitle(const std::vector<std::string>& titles, const char* okText, QWidget* parent) {
    // The dialog lists only the offered titles, so its answer indexes `offered`. The chosen text
    // is then looked up in `titles`, and the first equal title wins.
    const std::vector<std::string> offered = OfferedTitles(titles);
    // With nothing to offer, no dialog opens and the result is -1.
    if (offered.empty()) return -1;
    QStringList entries;
    for (const auto& t : offered) entries << Q(t);
    // A null okText passes an empty text to the dialog.
    CListChoiceDlg dlg(str::Tr(str::SelectLineSetTitle), {}, entries, okText ? str::Tr(okText) : QString(), parent);
    const int chosen = dlg.Run();
    if (chosen < 0) return -1;
    const auto it = std::find(titles.begin(), titles.end(), offered[std::size_t(chosen)]);
    return it == titles.end() ? -1 : int(it - titles.begin());
}

}  // namespace

CLineCommands::CLineCommands(FrameHooks& frame, FiltersWindowAccess& filters, QObject* parent)
    : QObject(parent), m_frame(frame), m_filters(filters), m_ws(frame.GetWorkspace()) {}

void CLineCommands::Install() {
    // Six commands are connected, and the filters controls are then brought up to date once.
    m_frame.ConnectCommand(cmd::SaveCurrentLines, [this] { SaveCurrentLines(); });
    m_frame.ConnectCommand(cmd::LoadLineSet, [this] { LoadLineSet(); });
    m_frame.ConnectCommand(cmd::DeleteLineSet, [this] { DeleteLineSet(); });
    m_frame.ConnectCommand(cmd::LineEditor, [this] { OpenLineEditor(); });
    m_frame.ConnectCommand(cmd::PrintLinesToFile, [this] { SendToFile(); });
    m_frame.ConnectCommand(cmd::FiltersViewLines, [this] { ViewLines(); });
    m_filters.UpdateControls();
}

LineShape CLineCommands::Shape() const {
    return LineShape::Of(m_ws.Def());
}

// The file is rebuilt on every call from the workspace's current line set file name and shape, so
// it follows whatever definition is open.
LineSetFile CLineCommands::SetFile() const {
    return LineSetFile(m_ws.PathOf(m_ws.LineSetFileName()), Shape());
}

bool CLineCommands::SaveLines(const LineList& lines, bool current) {
    // With no definition open or no lines, nothing is asked and false is returned.
    if (!m_ws.Def().IsOpen() || lines.Empty()) return false;
    const LineSetFile file = SetFile();
    // The file is opened before the title dialog, so a failure here shows no dialog.
    if (!file.OpenForSave(m_ws.GetPrompt())) return false;
    const std::string currentTitle = m_filters.LineSetTitle();
    const SaveLineSetDefaults defaults = SaveDefaults(currentTitle);
    QString title = Q(defaults.title);
    bool update = defaults.updateSelected;
    // Any status other than Saved or Failed reopens the dialog with the title and update choice
    // just entered.
    for (;;) {
        CSaveLineSetDlg dlg(title, defaults.updateEnabled, update, m_frame.FrameWidget());
        if (dlg.exec() != QDialog::Accepted) return false;
        title = dlg.Title();
        update = dlg.Update();
        SaveStatus status;
        {
            // The wait cursor covers only the save and ends at the closing brace, before any
            // dialog reopens.
            const WaitCursor wait;
            status = file.Save(title.toStdString(), lines, update, currentTitle, m_ws.GetPrompt());
        }
        if (status == SaveStatus::Failed) return false;
        if (status != SaveStatus::Saved) continue;
        // Only the current list takes the saved title and is marked unmodified; a save from a
        // vector leaves the filters window's title alone.
        if (current) {
            m_filters.SetLines(lines.Count(), title.toStdString());
            m_filters.SetLinesModified(false);
        }
        m_frame.UpdateCommands();
        return true;
    }
}

// Copies the vector into a LineList. The first failed Append tells of low memory and saves
// nothing. It saves with `current` false, so the filters title never changes.
bool CLineCommands::SaveLines(const std::vector<Line>& lines) {
    LineList list;
    for (const Line& line : lines)
        if (!list.Append(line)) {
            m_ws.GetPrompt().Tell(msg::OutOfMemory, Icon::Warning);
            return false;
        }
    return SaveLines(list, false);
}

void CLineCommands::SaveCurrentLines() {
    SaveLines(m_filters.Engine().Lines(), true);
}

bool CLineCommands::LoadLineSet() {
    if (!m_ws.Def().IsOpen()) return false;
    const LineSetFile file = SetFile();
    const auto titles = file.Titles(m_ws.GetPrompt());
    // No titles means reading the file failed, and the prompt has already been used.
    if (!titles) return false;
    const int chosen = ChooseTitle(*titles, nullptr, m_frame.FrameWidget());
    if (chosen < 0) return false;
    const std::string title = (*titles)[std::size_t(chosen)];
    LineList& lines = m_filters.Engine().Lines();
    // The emptiness is taken before Load, because a load that does not replace adds to this list.
    const bool wasEmpty = lines.Empty();
    const LoadResult result = file.Load(title, lines, m_ws.GetPrompt());
    if (result.status != LoadStatus::Loaded) return false;
    if (result.replaced) m_filters.ForgetReduction();
    // Example: a list of 10 lines that gets a set added without replacing is marked modified. A
    // replacing load, or a load into an empty list, is not.
    m_filters.SetLines(lines.Count(), title);
    // Lines added to a list make a list no set holds.
    m_filters.SetLinesModified(!result.replaced && !wasEmpty);
    m_frame.BringChildToFront(FrameHooks::FiltersChild);
    return true;
}

void CLineCommands::DeleteLineSet() {
    if (!m_ws.Def().IsOpen()) return;
    const LineSetFile file = SetFile();
    const auto titles = file.Titles(m_ws.GetPrompt());
    if (!titles) return;
    const int chosen = ChooseTitle(*titles, str::DeleteLineSetButton, m_frame.FrameWidget());
    if (chosen < 0) return;
    const std::string title = (*titles)[std::size_t(chosen)];
    DeleteStatus status;
    {
        const WaitCursor wait;
        status = file.Delete(title, m_ws.GetPrompt());
    }
    // Deleting the set the current list came from keeps the lines but drops their title.
    if (status == DeleteStatus::Deleted && title == m_filters.LineSetTitle())
        m_filters.SetLines(m_filters.Engine().Lines().Count(), {});
    // Command states are refreshed whether or not the delete succeeded.
    m_frame.UpdateCommands();
}

std::vector<Line> CLineCommands::HistoryLines() const {
    std::vector<Line> lines;
    const DrawHistory& history = m_ws.History();
    // The count is the smaller of the stored draws and the draws in use, with a negative setting
    // read as zero. Example: 200 stored and 150 in use give 150 lines; -3 in use gives none.
    const std::size_t draws = std::min<std::size_t>(history.Count(), std::size_t(std::max(0, m_ws.DrawsInUse())));
    // Positions run from 1. Slots 0 to 5 take the main numbers and slots 6 and 7 the two bonus
    // numbers, each narrowed to a byte.
    for (std::size_t position = 1; position <= draws; ++position) {
        const DrawRecord& draw = history.At(position);
        Line line;
        for (int i = 0; i < 6; ++i) line[i] = std::uint8_t(draw.numbers[std::size_t(i)]);
        for (int b = 0; b < 2; ++b) line[6 + b] = std::uint8_t(draw.bonus[std::size_t(b)]);
        lines.push_back(line);
    }
    return lines;
}

void CLineCommands::OpenLineEditor() {
    // The editor does not open while a build is running.
    if (!m_ws.Def().IsOpen() || m_filters.BuildRunning()) return;
    LineList& lines = m_filters.Engine().Lines();
    CLineEditorDlg dlg(m_ws.Def(), m_ws.GetPrompt(), m_frame.GetLineActions(), [this] { return HistoryLines(); },
                       m_frame.FrameWidget());
    m_frame.SetHelpContext(CLineEditorDlg::HelpTopic);
    const std::int64_t before = lines.Count();
    // The list is rebuilt only when Fill agreed and the user pressed Done. A failed Append stops
    // the copy, leaving a partial list that is flagged through `complete`.
    if (dlg.Fill(lines) && dlg.exec() == QDialog::Accepted) {
        lines.Clear(true);
        bool complete = true;
        for (const Line& line : dlg.Rows())
            if (!lines.Append(line)) {
                m_ws.GetPrompt().Tell(msg::OutOfMemory, Icon::Warning);
                complete = false;
                break;
            }
        // Load History clears the title. An empty result has no title, and a non-empty untitled
        // result gets the untitled name.
        std::string title = dlg.TitleCleared() ? std::string() : m_filters.LineSetTitle();
        if (lines.Empty())
            title.clear();
        else if (title.empty())
            title = msg::UntitledLines;
        // A truncated copy counts as a change, so the reduction is forgotten then too.
        if (dlg.Modified() || !complete) m_filters.ForgetReduction();
        m_filters.SetLines(lines.Count(), title);
        // The flag is set when the editor changed something or the count differs, for example
        // after Delete All (which leaves the editor unmodified) or a truncated copy. An empty list
        // is never flagged.
        if (dlg.Modified() || lines.Count() != before) m_filters.SetLinesModified(!lines.Empty());
    }
    // After the editor, an empty list has no title.
    if (lines.Empty() && !m_filters.LineSetTitle().empty()) m_filters.SetLines(0, {});
    m_frame.UpdateCommands();
}

void CLineCommands::ViewLines() {
    if (!m_ws.Def().IsOpen() || m_filters.BuildRunning()) return;
    CSelectedLinesDlg::Open(
        m_filters.Engine().Lines(), Shape(), !m_ws.History().Empty(), m_ws.GetPrompt(), m_frame.GetLineActions(),
        [this](const std::vector<Line>& lines) { SaveLines(lines); }, m_frame.FrameWidget());
    m_frame.UpdateCommands();
}

void CLineCommands::SendToFile() {
    const LineList& lines = m_filters.Engine().Lines();
    // Nothing is asked when there is no definition or no line.
    if (!m_ws.Def().IsOpen() || lines.Empty()) return;
    CLineFormatDlg format(m_frame.FrameWidget());
    const auto chosen = format.Run();
    if (!chosen) return;
    // The suggested path is the workspace's lines file with a txt extension. An empty answer means
    // the user cancelled.
    const QString path = m_frame.Files().SaveFile(m_frame.FrameWidget(), str::Tr(str::SaveReportTitle),
                                                  Q(m_ws.PathOf(msg::LinesFileName).string()),
                                                  str::Tr(str::TextFilesFilter), QStringLiteral("txt"));
    if (path.isEmpty()) return;
    FileError error;
    bool written;
    {
        const WaitCursor wait;
        // The current list's title is written with the lines, and a failed write is reported with
        // the error the writer filled in.
        written = WriteLinesFile(path.toStdString(), lines, Shape(), SeparatorOf(*chosen), m_filters.LineSetTitle(),
                                 &error);
    }
    if (!written) ReportFileError(m_ws.GetPrompt(), error);
}

}  // namespace tessor
