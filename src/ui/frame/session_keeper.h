#pragma once
// Carries the work on a lottery over from one run to the next, and from one lottery to another and back:
// the filters as they were (a saved set or unsaved ones), the current list with its title and what the
// last reduction left. The state is kept in "<lottery>.state" in the working folder (session_file.h):
// written at exit and when another lottery is opened, read when a lottery opens. A lottery set up again
// with the same numbers (an edit of its settings) keeps it in memory.

#include <optional>
#include <string>

#include "build/line.h"
#include "lottery/workspace.h"
#include "reduce/session_file.h"

namespace tessor {

class CFiltersWindow;
class CReductionFeature;

class CSessionKeeper final : public WorkspaceListener {
  public:
    CSessionKeeper(Workspace& ws, CFiltersWindow& window, CReductionFeature& reduction);
    ~CSessionKeeper() override;
    CSessionKeeper(const CSessionKeeper&) = delete;
    CSessionKeeper& operator=(const CSessionKeeper&) = delete;

    // Writes the state of the open lottery to its file (a running build or reduction is brought to rest
    // first); a failure is reported. True when there was nothing to write.
    bool Save();

    // ---- WorkspaceListener ----
    void LotteryClosing() override;
    void LotteryOpened() override;

  private:
    // A running build is stopped, a running reduction abandoned, waiting results acknowledged.
    void Settle();
    SessionView View();
    void Restore(SessionState& state);
    // Reads the open lottery's file and restores it; a damaged file is set aside with a message.
    void RestoreFromFile();
    void Remember();

    Workspace& m_ws;
    CFiltersWindow& m_window;
    CReductionFeature& m_reduction;
    // The lottery the window's state belongs to, and its numbers.
    std::string m_lottery;
    std::string m_fileName;
    LineShape m_shape;
    // What the lottery being left held, until the next one is open.
    std::optional<SessionState> m_taken;
};

}  // namespace tessor
