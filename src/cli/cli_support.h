#pragma once
// What the tessor-cli commands share: a Prompt for the terminal, and opening a lottery of the working
// folder the way the program does, without touching the user's settings.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "lottery/ports.h"
#include "lottery/std_ports.h"
#include "lottery/workspace.h"

namespace tessor::cli {

// Information goes to stdout, everything else to stderr. Questions are not asked: they take the answers
// the command set from its flags.
class CliPrompt final : public Prompt {
  public:
    Answer okCancelAnswer = Answer::Ok;  // bad import lines: skip them
    Answer yesNoAnswer = Answer::No;     // keep what is stored
    int choice = -1;                     // option dialogs: as if closed
    // When set, information goes here instead of stdout (--json keeps stdout for its object).
    std::vector<std::string>* information = nullptr;

    void Tell(const std::string& text, Icon icon) override;
    Answer Ask(const std::string& text, Buttons buttons, Icon icon) override;
    int Choose(const std::string& dialog, const std::vector<std::string>& options, int preselected) override;
};

// Settings held for one command only; the command line has no settings of its own.
class MemorySettingsStore final : public SettingsStore {
  public:
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback) const override;
    int GetInt(const std::string& section, const std::string& key, int fallback) const override;
    void SetString(const std::string& section, const std::string& key, const std::string& value) override;
    void SetInt(const std::string& section, const std::string& key, int value) override;

  private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

struct Session {
    CliPrompt prompt;
    MemorySettingsStore settings;
    SystemClock clock;
    std::unique_ptr<Workspace> ws;
};

// Opens lotFile of dir as the current lottery (a lottery without draws opens too). Problems are
// reported on stderr; false when the lottery could not be opened or its history could not be read whole.
bool OpenLottery(Session& session, const std::string& dir, const std::string& lotFile);

// Prints "tessor-cli: <text>" to stderr; returns the exit status for errors.
int Fail(const std::string& text);
// Whether a message or question went to stderr during this command (through Fail or a CliPrompt), so
// that a command ending in failure without one can still say that it failed.
bool ErrorShown();

// A whole decimal integer (optionally signed) and nothing else.
bool ReadInt(const std::string& text, int* value);

}  // namespace tessor::cli
