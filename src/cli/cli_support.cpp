/*
 * Gives the commands a terminal Prompt that never waits for input, a settings store that lives
 * only in memory, and shared helpers for errors, opening a lottery and reading integers. Any text
 * sent to stderr through Fail or CliPrompt sets one process-wide flag, which ErrorShown reads.
 * OpenLottery builds the session's Workspace from the session's own prompt, settings and clock
 * before it loads anything.
 */
#include "cli/cli_support.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "lottery/file_io.h"

namespace tessor::cli {

namespace {
// This flag is only ever set here, never cleared. Fail, Ask, Choose and any non-information Tell
// set it.
bool g_errorShown = false;
}  // namespace

bool ErrorShown() {
    return g_errorShown;
}

// When the information vector is set, information is collected and not printed, and it does not
// count as an error shown.
void CliPrompt::Tell(const std::string& text, Icon icon) {
    if (icon == Icon::Information && information) {
        information->push_back(text);
        return;
    }
    std::FILE* out = icon == Icon::Information ? stdout : stderr;
    if (out == stderr) g_errorShown = true;
    // Written whole: a text quoting data may hold a NUL.
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
}

// The question is printed, but no input is read. The answer is the preset one for the button kind,
// and RetryCancel is always Cancel.
Answer CliPrompt::Ask(const std::string& text, Buttons buttons, Icon) {
    g_errorShown = true;
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
            return okCancelAnswer;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return yesNoAnswer;
        case Buttons::RetryCancel:
            return Answer::Cancel;
    }
    return Answer::Cancel;
}

// Only the dialog text is printed. The options and the preselection are ignored, and the preset
// choice is returned.
int CliPrompt::Choose(const std::string& dialog, const std::vector<std::string>&, int) {
    g_errorShown = true;
    std::fprintf(stderr, "%s\n", dialog.c_str());
    return choice;
}

std::string MemorySettingsStore::GetString(const std::string& section, const std::string& key,
                                           const std::string& fallback) const {
    auto it = m_values.find({section, key});
    return it == m_values.end() ? fallback : it->second;
}

// std::stoi throws on a value that is not a number or is out of range, and the fallback is then
// returned. Leading digits such as "12x" read as 12.
int MemorySettingsStore::GetInt(const std::string& section, const std::string& key, int fallback) const {
    auto it = m_values.find({section, key});
    if (it == m_values.end()) return fallback;
    try {
        return std::stoi(it->second);
    } catch (...) {
        return fallback;
    }
}

void MemorySettingsStore::SetString(const std::string& section, const std::string& key,
                                    const std::string& value) {
    // Keyed by the (section, key) pair, and a later set overwrites the value.
    m_values[{section, key}] = value;
}

void MemorySettingsStore::SetInt(const std::string& section, const std::string& key, int value) {
    m_values[{section, key}] = std::to_string(value);
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "tessor-cli: %s\n", text.c_str());
    g_errorShown = true;
    return 1;
}

// A path that exists but is no directory reports ENOTDIR, and one that does not exist reports
// ENOENT. The existence check on lotFile applies only to bare names.
bool OpenLottery(Session& session, const std::string& dir, const std::string& lotFile) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Fail(FileErrorText({std::strerror(fs::exists(dir, ec) ? ENOTDIR : ENOENT), dir}));
        return false;
    }
    session.ws = std::make_unique<Workspace>(fs::path(dir), session.prompt, session.settings, session.clock);
    Workspace& ws = *session.ws;
    // A missing file would otherwise be reported as a corrupt one.
    if (IsBareFileName(lotFile) && !fs::exists(ws.PathOf(lotFile), ec)) {
        Fail(FileErrorText({std::strerror(ENOENT), lotFile}));
        return false;
    }
    ws.SetCurrentLotteryFile(lotFile);
    if (!ws.LoadLotteryDefinition(lotFile)) return false;
    // A failure with the definition still open means the lottery has no draws, so it is set up
    // anyway.
    if (!ws.OpenLottery(false, nullptr, false)) {
        if (!ws.Def().IsOpen()) return false;
        // No draws yet: still a lottery to look at and to import into.
        ws.SetUpOpenedLottery(false, nullptr, false);
    }
    // A history that could not be read (a file error, or out of memory; already reported) is no smaller
    // history: nothing is to be shown, exported or saved from it.
    return !ws.HistoryReadFailed();
}

// std::from_chars takes an optional "-" but no "+" and no spaces. Trailing text or overflow gives
// false, and *value is left unchanged.
bool ReadInt(const std::string& text, int* value) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    *value = v;
    return true;
}

}  // namespace tessor::cli
