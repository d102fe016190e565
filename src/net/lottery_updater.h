#pragma once
// The data updates: keeping lottery definitions and histories current from the update source, and
// fetching lotteries not held yet. Plugs into the Workspace as its LotteryUpdates service.

#include <optional>
#include <string>
#include <vector>

#include "lottery/workspace.h"
#include "net/http_source.h"
#include "net/remote_files.h"
#include "net/update_index.h"
#include "net/update_view.h"

namespace tessor {

class LotteryUpdater final : public LotteryUpdates, public WorkspaceListener {
  public:
    // Settings "Settings"/"UpdateServer": the root of the update source, a URL. defaultSource is used
    // while the setting is empty (the update folder installed with the program).
    static constexpr const char* SourceKey = "UpdateServer";
    // Settings "Settings"/"SourceLotteries": the source and the lottery files its index listed when last
    // read ("<source>|a.lot,b.lot"), so that a lottery it does not list opens without asking it again.
    static constexpr const char* ListedKey = "SourceLotteries";

    LotteryUpdater(Workspace& ws, HttpSource& http, UpdateView& view, std::string defaultSource);
    ~LotteryUpdater() override;
    LotteryUpdater(const LotteryUpdater&) = delete;
    LotteryUpdater& operator=(const LotteryUpdater&) = delete;

    std::string Source() const;

    // Called when a lottery is opened (see Workspace::OpenLottery).
    bool RefreshLottery(const std::string& lotteryFileName) override;
    bool ChooseLottery() override;
    // "&Current Lottery Only", "&All Lotteries", "&New Lotteries".
    void DownloadCurrentLottery() override;
    void DownloadAllLotteries();
    void DownloadNewLotteries();

    const UpdateResults& Results() const { return m_results; }
    // The user answered the no-response question with Yes: the program is to close.
    bool ExitRequested() const { return m_files.ExitRequested(); }
    // The index read in this run, if any.
    const UpdateIndex* Index() const { return m_index ? &*m_index : nullptr; }

    void LotteryOpened() override { m_opening = false; }

  private:
    enum class Outcome { Done, NotSupported, OpenAnother, Failed };

    // While a download command runs: it reads the index afresh and says how it ended.
    class CommandScope {
      public:
        explicit CommandScope(LotteryUpdater& updater);
        ~CommandScope();

      private:
        LotteryUpdater& m_updater;
    };

    // Reads the index once per source; asks "Internet Connection" while it cannot be read.
    bool Connect();
    void RememberListed();
    // The index read last from this source does not list the lottery (false when none was read yet).
    bool KnownNotListed(const std::string& lotteryFile) const;
    bool Listed(const std::string& lotteryFile) const;
    // A warning that tells the user how the work in hand ended.
    void Tell(const std::string& text, Icon icon = Icon::Warning);
    // The current lottery's history update: the full history is reloaded, the remote one merged in.
    Outcome UpdateCurrentHistory();
    // The lotteries of the list not held locally, fetched and written; their file names.
    std::vector<std::string> FetchNewLotteries();
    // The history of each lottery file given (the current one merges into the workspace).
    void UpdateHistories(const std::vector<std::string>& lotteryFiles);
    // The definition on the server, checked; reports what is wrong.
    std::optional<LotteryDef> FetchDefinition(const std::string& fileName);
    bool WriteLotteryFile(const std::string& fileName, const LotteryDef& def);
    std::optional<std::string> LotteryLocation(const std::string& fileName);
    std::optional<std::string> HistoryLocation(const LotteryDef& def);
    bool IsCurrent(const std::string& lotteryFile) const;
    // "Open Another Lottery" from a command: choose, then open the choice.
    void OpenAnother();
    void Finish(bool command);

    Workspace& m_ws;
    UpdateView& m_view;
    std::string m_defaultSource;
    RemoteFiles m_files;
    std::optional<UpdateIndex> m_index;
    std::string m_indexSource;
    UpdateResults m_results;
    // Between RefreshLottery/ChooseLottery and the end of the open: the statistics are not refreshed
    // here, the open does it once the lottery's shape is set up.
    bool m_opening = false;
    bool m_command = false;   // a download command is running
    bool m_reported = false;  // the user has been told how it went (or asked about it)
    std::string m_failureText;  // why the last definition could not be fetched
};

}  // namespace tessor
