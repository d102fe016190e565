#pragma once
// The command table of the main menu: each command's text and status-line prompt, and the rules that
// enable and tick it. The rules read only a snapshot of the state (CommandContext), so they can be checked
// without windows.

#include <vector>

#include "lottery/draw_record.h"

namespace tessor {

struct CommandInfo {
    int id = 0;
    const char* text = nullptr;    // menu text (untranslated)
    const char* prompt = nullptr;  // status-line prompt (untranslated)
};

// Every command of the menus, tool bars and accelerators.
const std::vector<CommandInfo>& CommandTable();
const CommandInfo* FindCommand(int id);

// The state the enable and tick rules look at.
struct CommandContext {
    int drawsHeld = 0;
    int filterFilesForShape = 0;      // files matching "*.f%02d" with the highest number
    bool filterFileHasSets = false;   // the filter file in use exists and is not empty
    bool lineSetFileHasSets = false;  // the line-set file exists and is not empty
    long long currentLines = 0;       // lines in the current list
    int filterListLines = 0;          // lines of the filters window's list, the heading included
    bool analyserOpen = false;
    int activeChild = -1;  // index 0..5 of the active child window, -1 for none
    bool standardBarShown = true;
    bool drawsBarShown = true;
    DateForm dateForm = DateForm::DayFirst;
};

// Whether the command's own condition allows it. A command can still be unavailable because nothing
// carries it out yet; the frame checks that separately.
bool CommandRuleAllows(int id, const CommandContext& context);
// Whether the command shows a tick mark (only meaningful for the tickable commands).
bool CommandTicked(int id, const CommandContext& context);
bool CommandIsTickable(int id);

// The child window index (0..5) a "bring to the front" command shows, or -1.
int ChildIndexOfCommand(int id);
// The help topic number of a help topic command, or -1.
int HelpTopicOfCommand(int id);

}  // namespace tessor
