#pragma once
// What the update procedures need from a front end: running a job in steps with its progress and a
// Stop, and the update's own dialogs.

#include <string>
#include <utility>
#include <vector>

namespace tessor {

// Lottery name and draws added, in the order the lotteries were read; and the total.
struct UpdateResults {
    std::vector<std::pair<std::string, int>> entries;
    int total = 0;
    int recordsRead = 0;  // from every history file read
    // Something the user asked for was not done: a file could not be fetched or read whole, or a save
    // failed. Each has been reported as it happened; draws that were not saved are not counted above.
    bool failed = false;

    void Clear() {
        entries.clear();
        total = 0;
        recordsRead = 0;
        failed = false;
    }
    // The "%s\t%d" rows of "Download Complete".
    std::vector<std::string> Rows() const;
};

// Work cut into steps: a front end calls Step until it returns false, showing the texts between steps.
class UpdateJob {
  public:
    virtual ~UpdateJob() = default;
    // Does one step (one record, or one file); false when the job has ended.
    virtual bool Step() = 0;
    // "&Stop": the job ends after the step in hand; a wait for the server ends at once.
    virtual void Stop() = 0;
    virtual std::string Title() const = 0;        // "Updating History Data"
    virtual std::string Label() const = 0;        // "Reading history data for lottery:"
    virtual std::string LotteryName() const = 0;  // the lottery being read, "-" before the first
    virtual int RecordsRead() const = 0;          // of the lottery being read
};

// A lottery offered in "Open Lottery".
struct LotteryEntry {
    std::string fileName;  // bare ".lot" file name
    std::string name;      // the lottery's own name
    bool local = false;    // held before this choice (not just fetched)
};

class UpdateView {
  public:
    virtual ~UpdateView() = default;
    // Runs the job to its end under a progress display with "&Stop".
    virtual void Run(UpdateJob& job) = 0;
    // "Missing Lottery Data": true for "Open Another Lottery", false for "Continue".
    virtual bool MissingLotteryData() = 0;
    // "Internet Connection": true for "Retry", false for "Cancel".
    virtual bool RetryConnection() = 0;
    // The same, naming the source and the network layer's reason.
    virtual bool RetryConnectionTo(const std::string& source, const std::string& reason) {
        (void)source, (void)reason;
        return RetryConnection();
    }
    // "Missing Lottery Data" with the reason the data could not be fetched (may be empty).
    virtual bool MissingLotteryDataBecause(const std::string& reason) {
        (void)reason;
        return MissingLotteryData();
    }
    // "Open Lottery"; the index chosen or -1.
    virtual int ChooseLottery(const std::vector<LotteryEntry>& offered, int preselected) = 0;
    // "Download Complete".
    virtual void DownloadComplete(const UpdateResults& results) = 0;
};

}  // namespace tessor
