#pragma once
// Keeping the lottery's data by hand: the "&History" editor, "Ne&w Lottery" and "&Edit Lottery", and
// "&Export a Working File" and "&Import a Working File". The frame calls InstallHistoryFeature once when it is made.

namespace tessor {

class FrameHooks;

void InstallHistoryFeature(FrameHooks& frame);

// The command handlers (also used by the tests).
void RunHistoryEditor(FrameHooks& frame);
void RunNewLottery(FrameHooks& frame);
void RunEditLottery(FrameHooks& frame);
void RunExportWorkingFile(FrameHooks& frame);
void RunImportWorkingFile(FrameHooks& frame);

}  // namespace tessor
