#pragma once
// The lottery data service until the update client arrives: lotteries come from the working folder and
// from the demo lotteries of the bundled update source, which are copied into the working folder when
// chosen. Nothing is fetched over the network.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lottery/workspace.h"

namespace tessor {

struct LotteryEntry {
    std::string fileName;  // bare ".lot" file name
    std::string name;      // the lottery's own name
    bool local = false;    // already in the working folder
};

// The lotteries that can be opened: those in the working folder whose definition reads, then those of
// the bundled source that the working folder does not hold yet; each group sorted by name.
std::vector<LotteryEntry> ListLotteries(const std::filesystem::path& workDir,
                                        const std::filesystem::path& bundledSource);

// The folder of the demo update source shipped with the program, or an empty path.
std::filesystem::path BundledUpdateSource();

// The lottery a first run opens when none is named and the working folder holds it.
inline constexpr const char* DemoLotteryFile = "demo649.lot";

class LocalLotteryUpdates final : public LotteryUpdates {
  public:
    // Shows the list and returns the index chosen or -1; given the list and the entry to preselect.
    using ChooserFn = std::function<int(const std::vector<LotteryEntry>&, int preselected)>;

    LocalLotteryUpdates(Workspace& ws, ChooserFn chooser);
    void SetBundledSource(std::filesystem::path dir) { m_bundled = std::move(dir); }
    const std::filesystem::path& BundledSource() const { return m_bundled; }

    bool RefreshLottery(const std::string& lotteryFileName) override;
    bool ChooseLottery() override;
    void DownloadCurrentLottery() override {}

  private:
    // Copies the lottery and its history from the bundled source, never over a file already there.
    bool CopyFromBundled(const std::string& fileName);

    Workspace& m_ws;
    ChooserFn m_chooser;
    std::filesystem::path m_bundled;
};

}  // namespace tessor
