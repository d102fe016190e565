// tessor-cli update LOTFILE|--all|--new [--source URL] [--deadline SECONDS]: the data updates of the
// windowed program, with the progress on stderr and the "Download Complete" rows on stdout. The exit
// status is 0 only when everything asked for was fetched and saved.

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fmt/printf.h>

#include "cli/cli_support.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/ports/ini_settings_store.h"
#include "cli/ports/net_module.h"
#include "cli/ports/program_files.h"
#include "net/lottery_updater.h"
#include "net/messages.h"

namespace tessor::cli {
namespace {

// Nobody is there to wait for a silent server or to retry a failing one: both questions are answered
// so that the command ends.
class UpdatePrompt final : public Prompt {
  public:
    void Tell(const std::string& text, Icon icon) override { m_cli.Tell(text, icon); }
    // The question is still printed through CliPrompt; the answer is Yes only when the text equals
    // msg::NoServerResponse, and No to every other question.
    Answer Ask(const std::string& text, Buttons buttons, Icon icon) override {
        m_cli.Ask(text, buttons, icon);
        return text == msg::NoServerResponse ? Answer::Yes : Answer::No;
    }
    int Choose(const std::string& dialog, const std::vector<std::string>& options, int preselected) override {
        // Choices are left to CliPrompt, whatever it returns.
        return m_cli.Choose(dialog, options, preselected);
    }

  private:
    CliPrompt m_cli;
};

// The updater reports through this view: progress and failures go to stderr, the final table to
// stdout, and every question it asks gets false or -1 back.
class TextView final : public UpdateView {
  public:
    // Steps the job until Step returns false, printing a line only when the lottery name changes:
    // names A, A, B give two lines. Since shown starts empty, a job whose name stays empty prints
    // nothing.
    void Run(UpdateJob& job) override {
        std::string shown;
        while (job.Step()) {
            if (job.LotteryName() != shown) {
                shown = job.LotteryName();
                std::fprintf(stderr, "%s %s\n", job.Label().c_str(), shown.c_str());
            }
        }
    }
    // Both forms without a reason delegate with empty strings, which leave out the second line.
    bool MissingLotteryData() override { return MissingLotteryDataBecause({}); }
    bool MissingLotteryDataBecause(const std::string& reason) override {
        std::fprintf(stderr, "%s\n", msg::MissingLotteryData);
        if (!reason.empty()) std::fprintf(stderr, "%s\n", reason.c_str());
        return false;
    }
    bool RetryConnection() override { return RetryConnectionTo({}, {}); }
    bool RetryConnectionTo(const std::string& location, const std::string& reason) override {
        std::fprintf(stderr, "%s\n", msg::InternetConnectionFailed);
        // The location line appears only when a location is known; the reason is filled in even
        // when empty.
        if (!location.empty()) std::fprintf(stderr, "%s\n", fmt::sprintf(msg::CouldNotReach, location, reason).c_str());
        return false;
    }
    // -1 is no index into the list, so no lottery is picked here.
    int ChooseLottery(const std::vector<LotteryEntry>&, int) override { return -1; }
    // The header is tab-separated; each row of results is printed as it stands, then the total
    // with its text.
    void DownloadComplete(const UpdateResults& results) override {
        std::printf("%s\t%s\n", msg::ResultsLotteryColumn, msg::ResultsDrawsColumn);
        for (const auto& row : results.Rows()) std::printf("%s\n", row.c_str());
        std::printf("%d %s\n", results.total, msg::DrawsAddedText);
    }
};

// Checks the arguments before any file or network work, builds a workspace whose settings come
// partly from the user's INI file, runs one of three updates, then turns the updater's state into
// the exit status.
int Update(Context& context) {
    const std::string source = context.Value("--source").value_or("");
    int deadline = 0;
    if (const auto v = context.Value("--deadline"); v && (!ReadInt(*v, &deadline) || deadline <= 0))
        return UsageFail("--deadline takes a number of seconds above 0");
    // Exactly one mode: "x.lot --all" counts 2 and no mode counts 0, and both are usage failures.
    const int chosen = int(!context.args.empty()) + int(context.Has("--all")) + int(context.Has("--new"));
    if (chosen != 1) return UsageFail("name one of LOTFILE, --all and --new");
    const std::string what = !context.args.empty() ? context.args[0] : context.Has("--all") ? "--all" : "--new";
    // The two flag words are let through before the file-name check, since what holds them too.
    if (what != "--all" && what != "--new" && !IsUpdateFileName(what, ".lot"))
        return Fail(fmt::sprintf("\"%s\" is not the plain name of a lottery file (NAME.lot)", what));
    std::error_code ec;
    // The error_code form keeps filesystem errors from throwing; any error is reported as a
    // missing folder.
    if (!std::filesystem::is_directory(context.dir, ec))
        return Fail(fmt::sprintf("no folder \"%s\"", context.dir));

    UpdatePrompt prompt;
    // The download settings the user keeps for the windowed program hold here too; the rest of what an
    // update remembers stays with this run.
    MemorySettingsStore settings;
    const IniSettingsStore user(IniSettingsStore::UserFile());
    // Only these four keys are copied, and only when the user file holds them, as strings.
    for (const char* key : {LotteryUpdater::SourceKey, "ServerTimeout", DownloadDeadlineKey, "MaxDownloadKB"})
        if (user.Contains("Settings", key)) settings.SetString("Settings", key, user.GetString("Settings", key));
    // Set after the copy, a --deadline value overrides the user's DownloadDeadline.
    if (deadline > 0) settings.SetInt("Settings", DownloadDeadlineKey, deadline);
    SystemClock clock;
    Workspace ws(context.dir, prompt, settings, clock);
    std::string error;
    // The HTTP options are read after the copy and the override, so both take effect; the error
    // text becomes the failure message.
    const HttpSourcePtr http = OpenHttpSource(HttpOptionsFrom(settings), &error);
    if (!http) return Fail(error);
    TextView view;
    // An absent or empty --source falls back to the bundled source under the program's folder.
    LotteryUpdater updater(ws, *http, view, source.empty() ? BundledSourceUrl(ProgramDir()) : source);
    // The workspace holds the updater by pointer; both live until Update returns.
    ws.SetUpdates(&updater);

    if (what == "--all") {
        updater.DownloadAllLotteries();
    } else if (what == "--new") {
        updater.DownloadNewLotteries();
    } else {
        // The current lottery is set first, since both the update and the fetch path below work on
        // it.
        ws.SetCurrentLotteryFile(what);
        // A lottery held here is updated; one that is not is fetched whole.
        if (std::filesystem::exists(ws.PathOf(what), ec)) {
            if (!ws.LoadLotteryDefinition(what)) return Fail(fmt::sprintf("%s cannot be updated", what));
            updater.DownloadCurrentLottery();
        } else if (!updater.RefreshLottery(what)) {
            return Fail(fmt::sprintf("%s could not be fetched", what));
        }
    }
    // Checked in this order after every mode; the first condition that holds gives the message, so
    // an unreadable index is reported over a stop or a failed file.
    if (!updater.Index()) return Fail("the update index could not be read; nothing was updated");
    if (updater.ExitRequested()) return Fail("the update was stopped while the server kept silent");
    if (updater.Results().failed) return Fail("the update did not complete: not every file could be fetched and saved");
    return 0;
}

// Registered at static initialisation. LOTFILE is marked optional so --all or --new can stand
// alone; the rule that exactly one is named is enforced in Update.
const CommandRegistration reg{{
    "update",
    "downloads lottery definitions and new draws from the update source",
    "Runs the windowed program's data updates: the lottery LOTFILE (fetched whole when it is not held), "
    "--all the lotteries held, or --new the lotteries on offer that are not held. Progress goes to standard "
    "error, the \"Download Complete\" rows to standard output. The source, the no-response time and the "
    "download limits are those of the windowed program's settings (UpdateServer, ServerTimeout, "
    "DownloadDeadline, MaxDownloadKB), by default the bundled demo source. The exit status is 0 only when "
    "everything asked for was fetched and saved.",
    {{"LOTFILE", "the lottery file (NAME.lot) to update or fetch", true}},
    {{"--all", "", "update every lottery held"},
     {"--new", "", "fetch the lotteries the source offers that are not held"},
     {"--source", "URL", "the update source (http, https or file location)"},
     {"--deadline", "SECONDS", "how long one file may take in all (default 120)"}},
    "update demo649.lot",
    Update,
}};

}  // namespace
}  // namespace tessor::cli
