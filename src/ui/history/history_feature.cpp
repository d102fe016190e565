/*
 * Handles the frame's commands that edit lottery data directly: the history editor, new and edited
 * lottery definitions, the coupon layout, and copying working files in and out of the working
 * directory. Each command that changes the definition pauses the background count, writes the new
 * definition into the workspace, saves the lottery file, and puts the previous definition back
 * when the save fails. After a successful save, Reopen reloads the history and sets the lottery up
 * again. InstallHistoryFeature ties each handler to its command id and fills in the frame's
 * showDraw and editCouponLayout actions.
 */
#include "ui/history/history_feature.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include <fmt/printf.h>

#include "lottery/edit_messages.h"
#include "lottery/file_io.h"
#include "lottery/lottery_settings.h"
#include "lottery/working_file.h"
#include "lottery/workspace.h"
#include "ui/common/file_chooser.h"
#include "ui/shell/line_actions.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/common/wait_cursor.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/frame_hooks.h"
#include "ui/history/draw_view_dlg.h"
#include "ui/history/file_to_copy_dlg.h"
#include "ui/history/history_dlg.h"
#include "ui/history/history_strings.h"
#include "ui/history/lottery_settings_dlg.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

// Export and import share this key, so each one starts in the last folder either of them used.
constexpr const char* SettingsSection = "Settings";
constexpr const char* SearchDirKey = "SearchDir";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The parts of a definition the filters and line sets are made for.
bool SameShape(const LotteryDef& a, const LotteryDef& b) {
    return a.HighestNumber == b.HighestNumber && a.NumbersDrawn == b.NumbersDrawn &&
           a.BonusSetSize == b.BonusSetSize && a.BonusBallsDrawn == b.BonusBallsDrawn &&
           a.SeparateBonusSet == b.SeparateBonusSet;
}

// Reloads the history under the definition now held and sets up everything that follows from it, as
// opening a lottery does (without asking the update service, which would replace the edit).
void Reopen(Workspace& ws, bool shapeChanged) {
    // A single wait cursor stays up for both the history reload and the set-up.
    WaitCursor wait;
    ws.SetShapeChanged(shapeChanged);
    ws.LoadHistory(false, false, true);
    ws.SetUpOpenedLottery(true, nullptr, false);
}

}  // namespace

void RunHistoryEditor(FrameHooks& frame) {
    Workspace& ws = frame.GetWorkspace();
    // Every handler that needs a lottery returns quietly when none is open.
    if (!ws.Def().IsOpen()) return;
    CHistoryDlg dlg(ws, &frame.GetLineActions(), frame.FrameWidget());
    if (!dlg.Run()) return;
    WaitCursor wait;
    // The history is saved before HistoryChanged is announced, so listeners see what is on disk.
    ws.SaveHistory();
    ws.HistoryChanged();
}

void RunEditLottery(FrameHooks& frame) {
    Workspace& ws = frame.GetWorkspace();
    if (!ws.Def().IsOpen()) return;
    // Copied by value, because ws.Def() is overwritten further down and may have to be restored.
    const LotteryDef current = ws.Def();
    const std::string lotteryFile = current.LotteryFileName();
    const std::string stem = fs::path(lotteryFile).stem().string();
    // Only the stem of the lottery file name is shown, and it is read-only because the lottery
    // already exists.
    CLotterySettingsDlg dlg(current, stem, false, ws.Dir(), ws.GetPrompt(), frame.FrameWidget());
    dlg.SetCouponPrint(frame.GetLineActions().printTestCoupon);
    // The same dialog is shown again with its edits kept until every stored draw fits the edited
    // definition, or until the user cancels.
    for (;;) {
        if (dlg.exec() != QDialog::Accepted) return;
        const LotteryDef& edited = dlg.Result();
        // Draws the edited lottery could not read again stay as they are: the edit is refused instead.
        std::vector<std::uint8_t> bytes;
        // When the history file cannot be read, the bytes stay empty and are checked as they are.
        if (auto read = ReadWholeFile(ws.PathOf(current.HistoryFileName.Text()), nullptr))
            bytes = std::move(*read);
        const int misfits = DrawsNotFitting(bytes, current, edited);
        if (misfits == 0) break;
        ws.GetPrompt().Tell(fmt::sprintf(msg::DrawsDoNotFit, misfits), Icon::Warning);
    }
    // A copy, so that later changes to the dialog cannot reach the definition being installed.
    const LotteryDef edited = dlg.Result();
    // New numbers drop the current lines (they no longer fit): the user may save them first, or stop.
    const bool shapeChanged = !SameShape(current, edited);
    // The line offer applies only when the shape changes; if the user declines it, nothing is
    // saved.
    if (shapeChanged && !frame.OfferToSaveLinesForShapeChange()) return;
    // The count stays paused through both the save and the reopen.
    Workspace::CountPause pause(ws);
    ws.MutableDef() = edited;
    // On a failed save the workspace goes back to the old definition and nothing is reloaded.
    if (!ws.SaveLotteryFile()) {
        ws.MutableDef() = current;
        return;
    }
    Reopen(ws, shapeChanged);
}

// Returns true only when a changed layout was saved; cancelling or a failed save returns false and
// leaves the definition as it was.
bool RunCouponLayout(FrameHooks& frame, QWidget* parent) {
    Workspace& ws = frame.GetWorkspace();
    if (!ws.Def().IsOpen()) return false;
    const LotteryDef current = ws.Def();
    CCouponLayoutDlg dlg(current, ws.GetPrompt(), parent);
    dlg.SetPrint(frame.GetLineActions().printTestCoupon);
    if (dlg.exec() != QDialog::Accepted) return false;
    Workspace::CountPause pause(ws);
    ws.MutableDef() = dlg.Result();
    if (!ws.SaveLotteryFile()) {
        ws.MutableDef() = current;
        return false;
    }
    // The outer flags feed the filter catalogue: a change there sets the lottery up again.
    if (current.Coupon.OuterGroupSizes != ws.Def().Coupon.OuterGroupSizes) Reopen(ws, false);
    return true;
}

void RunNewLottery(FrameHooks& frame) {
    Workspace& ws = frame.GetWorkspace();
    // Starts from the defaults, with an empty file name that can be edited.
    CLotterySettingsDlg dlg(NewLotteryDefaults(), {}, true, ws.Dir(), ws.GetPrompt(), frame.FrameWidget());
    dlg.SetCouponPrint(frame.GetLineActions().printTestCoupon);
    if (dlg.exec() != QDialog::Accepted) return;
    const LotteryDef previous = ws.Def();
    // Kept so that a failed save can restore the lottery that was open before.
    const UserGroupRanges previousRanges = ws.Ranges();

    Workspace::CountPause pause(ws);
    ws.MutableDef() = dlg.Result();
    // The user group ranges belong to the old lottery, so the new one starts with empty ranges.
    ws.MutableRanges() = UserGroupRanges{};
    // Set up like an open: the load creates the empty history file, the draws in use become 0; then the
    // lottery file is written. When it cannot be, the previous lottery comes back.
    Reopen(ws, !previous.IsOpen() || !SameShape(previous, ws.Def()));
    if (!ws.SaveLotteryFile()) {
        ws.MutableDef() = previous;
        ws.MutableRanges() = previousRanges;
        // The previous lottery is set up again only if one was open. Otherwise the workspace keeps
        // the restored, unopened definition.
        if (previous.IsOpen()) Reopen(ws, !SameShape(previous, dlg.Result()));
        return;
    }
    // Recorded as current only after the lottery file has been written.
    ws.SetCurrentLotteryFile(ws.Def().LotteryFileName());
}

void RunExportWorkingFile(FrameHooks& frame) {
    Workspace& ws = frame.GetWorkspace();
    QWidget* parent = frame.FrameWidget();
    CFileToCopyDlg kindDlg(parent);
    if (kindDlg.exec() != QDialog::Accepted) return;
    const std::string extension = WorkingFileExtension(kindDlg.Kind(), ws.Def());
    const std::vector<std::string> files = FindWorkingFiles(ws.Dir(), extension);
    std::string name;
    // With exactly one file there is nothing to choose, and it is offered without a list.
    if (files.size() == 1) {
        name = files.front();
    } else if (files.size() > 1) {
        const std::vector<std::string> offered = SelectableWorkingFiles(files);
        QStringList entries;
        for (const auto& n : offered) entries << Q(n);
        CListChoiceDlg select(str::Tr(str::SelectFileTitle), QString(), entries, {}, parent);
        const int chosen = select.Run();
        if (chosen < 0) return;
        // The list entries carry no extension, so it is added back to the chosen entry. With no
        // files at all, the name stays empty and the save dialog starts with only the folder.
        name = offered[static_cast<std::size_t>(chosen)] + extension;
    }
    // The folder last copied to, the home folder at first.
    QString folder = Q(ws.Settings().GetString(SettingsSection, SearchDirKey, {}));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString destination = frame.Files().SaveFileNoReplaceQuestion(
        parent, str::Tr(str::SaveWorkingFileAs), QDir(folder).filePath(Q(name)), str::Tr(str::AllFiles),
        Q(extension.substr(1)));
    if (destination.isEmpty()) return;
    // The folder is remembered as soon as a destination is chosen, whether or not the copy
    // succeeds.
    ws.Settings().SetString(SettingsSection, SearchDirKey,
                            QFileInfo(destination).absolutePath().toStdString());
    const fs::path source = ws.PathOf(name);
    bool copied = false;
    {
        WaitCursor wait;
        copied = CopyWorkingFile(source, fs::path(destination.toStdString()), ws.GetPrompt());
    }
    // A failed copy shows no message here.
    if (copied)
        ws.GetPrompt().Tell(fmt::sprintf(msg::FileCopied, source.string(), destination.toStdString()),
                            Icon::Information);
}

void RunImportWorkingFile(FrameHooks& frame) {
    Workspace& ws = frame.GetWorkspace();
    QWidget* parent = frame.FrameWidget();
    CFileToCopyDlg kindDlg(parent);
    if (kindDlg.exec() != QDialog::Accepted) return;
    const std::string extension = WorkingFileExtension(kindDlg.Kind(), ws.Def());
    QString folder = Q(ws.Settings().GetString(SettingsSection, SearchDirKey, {}));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString chosen = frame.Files().OpenFile(
        parent, str::Tr(str::ImportWorkingFileTitle), folder,
        str::Tr(str::WorkingFilesOfKind).arg(Q(extension)) + QStringLiteral(";;") + str::Tr(str::AllFiles),
        Q(extension.substr(1)));
    if (chosen.isEmpty()) return;
    // The folder is remembered before the in-use check, so it is kept even when the import is
    // refused.
    ws.Settings().SetString(SettingsSection, SearchDirKey, QFileInfo(chosen).absolutePath().toStdString());
    // Only the file's own name is kept: the copy always lands in the working directory.
    const std::string name = QFileInfo(chosen).fileName().toStdString();
    const LotteryDef& def = ws.Def();
    // The comparison ignores case, so "UK.LOT" matches "uk.lot". An empty name never matches.
    const auto same = [&name](const std::string& other) {
        return !other.empty() && QString::compare(Q(name), Q(other), Qt::CaseInsensitive) == 0;
    };
    // Copying over the open lottery's own lottery or history file is refused.
    if (def.IsOpen() && (same(def.LotteryFileName()) || same(def.HistoryFileName.Text()))) {
        ws.GetPrompt().Tell(fmt::sprintf(msg::WorkingFileInUse, name), Icon::Warning);
        return;
    }
    bool copied = false;
    {
        WaitCursor wait;
        copied = CopyWorkingFile(fs::path(chosen.toStdString()), ws.PathOf(name), ws.GetPrompt());
    }
    if (copied) ws.GetPrompt().Tell(fmt::sprintf(msg::FileImported, name), Icon::Information);
}

void InstallHistoryFeature(FrameHooks& frame) {
    // The handlers capture the frame by reference, so the frame must outlive these connections.
    frame.ConnectCommand(cmd::History, [&frame] { RunHistoryEditor(frame); });
    frame.ConnectCommand(cmd::EditLottery, [&frame] { RunEditLottery(frame); });
    frame.ConnectCommand(cmd::NewLottery, [&frame] { RunNewLottery(frame); });
    frame.ConnectCommand(cmd::ExportWorkingFile, [&frame] { RunExportWorkingFile(frame); });
    frame.ConnectCommand(cmd::ImportWorkingFile, [&frame] { RunImportWorkingFile(frame); });
    frame.GetLineActions().showDraw = [&frame](QWidget* parent, const DrawRecord& draw) {
        ShowDraw(draw, frame.GetWorkspace().Def(), parent);
    };
    // The coupon layout has no command of its own here: other code reaches it through the line
    // actions, with its own parent.
    frame.GetLineActions().editCouponLayout = [&frame](QWidget* parent) { return RunCouponLayout(frame, parent); };
}

}  // namespace tessor
