#include "net/lottery_updater.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <memory>
#include <system_error>

#include <fmt/printf.h>

#include "lottery/file_io.h"
#include "lottery/history_file.h"
#include "lottery/history_store.h"
#include "net/history_merge.h"
#include "net/messages.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

// Index files are small; anything longer is not an index.
constexpr std::size_t MaxIndexBytes = 1 << 20;

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A definition that may be used with names from the network: it passes the lottery check and names a
// plain history file of its own.
bool UsableDefinition(const LotteryDef& def, const std::string& fileName) {
    return CheckLotteryDefinition(def, fileName) && IsUpdateFileName(def.HistoryFileName.Text(), ".hst");
}

// The definition in a local lottery file, read quietly (nothing is reported or deleted).
std::optional<LotteryDef> PeekLocalDefinition(const Workspace& ws, const std::string& fileName) {
    if (!IsBareFileName(fileName)) return std::nullopt;
    auto bytes = ReadFilePart(ws.PathOf(fileName), 0, LotteryDef::Size, nullptr);
    if (!bytes || bytes->size() < LotteryDef::Size) return std::nullopt;
    LotteryDef def = LotteryDef::FromBytes(
        std::span<const std::uint8_t, LotteryDef::Size>(bytes->data(), LotteryDef::Size));
    if (!UsableDefinition(def, fileName)) return std::nullopt;
    return def;
}

// What went wrong with the last fetch, in the words the user sees.
std::string FailureText(const RemoteFailure& failure) {
    if (failure.status == 404) return fmt::sprintf(msg::FileNotOnServer, failure.location);
    return fmt::sprintf(msg::CouldNotReach, failure.location, failure.text);
}

// A failure the user has not been told about yet (another status was already asked about).
bool Untold(const RemoteFailure& failure) {
    return failure.status == 404 || failure.status == 0;
}

bool LocalFileExists(const Workspace& ws, const std::string& name) {
    std::error_code ec;
    return fs::exists(ws.PathOf(name), ec);
}

// Reads the history of one or more lotteries from the server, one record per step.
class HistoryJob final : public UpdateJob {
  public:
    struct Target {
        std::string fileName;
        LotteryDef def;
        bool current = false;                  // merges into the workspace's history
        std::unique_ptr<HttpRequest> request;  // already open, or opened when its turn comes
    };
    using Locate = std::function<std::optional<std::string>(const LotteryDef&)>;

    HistoryJob(Workspace& ws, RemoteFiles& files, UpdateResults& results, Locate locate,
               std::vector<Target> targets)
        : m_ws(ws),
          m_files(files),
          m_results(results),
          m_locate(std::move(locate)),
          m_targets(std::move(targets)) {}

    bool Step() override {
        while (m_next < m_targets.size() && !m_reading) {
            if (m_stopped || m_files.ExitRequested()) return false;
            Begin(m_targets[m_next]);
            if (!m_reading) {
                // A lottery whose history could not be fetched is skipped; the update is no success.
                m_results.failed = true;
                ++m_next;
            }
        }
        if (!m_reading) return false;
        Target& t = m_targets[m_next];
        std::array<std::uint8_t, DrawRecord::Size> buffer{};
        const std::size_t size = t.def.HistoryRecordSize();
        const bool whole = !m_stopped && m_files.ReadFull(*t.request, std::span(buffer.data(), size)) == size;
        if (whole) {
            ++m_read;
            ++m_results.recordsRead;
            m_merge->Merge(std::span<const std::uint8_t>(buffer.data(), size));
        }
        if (!whole || m_stopped || m_files.ExitRequested()) {
            if (m_files.ReadFailed()) m_results.failed = true;
            End(t);
            ++m_next;
            return !m_stopped && !m_files.ExitRequested() && m_next < m_targets.size();
        }
        return true;
    }
    void Stop() override {
        m_stopped = true;
        if (m_reading && m_targets[m_next].request) m_targets[m_next].request->Cancel();
    }
    std::string Title() const override { return msg::UpdatingHistoryTitle; }
    std::string Label() const override { return msg::ReadingHistoryFor; }
    std::string LotteryName() const override { return m_name.empty() ? msg::NoLotteryYet : m_name; }
    int RecordsRead() const override { return m_read; }
    // The lotteries whose history could not be fetched, with the reason.
    const std::vector<std::string>& Failures() const { return m_failures; }

  private:
    void Begin(Target& t) {
        m_name = t.def.Name.Text();
        m_read = 0;
        DrawHistory* into = &m_ws.MutableHistory();
        DateForm form = m_ws.Form();
        if (!t.current) {
            if (!LoadLocal(t)) return;
            into = &m_local;
            form = DateForm::DayFirst;
        }
        if (!t.request) {
            const auto location = m_locate(t.def);
            if (!location) return;
            if (m_files.Open(*location, &t.request) != RemoteOpen::Opened) {
                if (!m_files.ExitRequested() && Untold(m_files.LastFailure()))
                    m_failures.push_back(
                        fmt::sprintf(msg::HistoryNotFetched, m_name, FailureText(m_files.LastFailure())));
                return;
            }
        }
        m_merge.emplace(t.def, *into, form);
        m_reading = true;
    }

    // The draws the lottery's local history holds, so that the download adds only what is new; an empty
    // file is made when there is none. Nothing is written from this copy: the save lays the new draws
    // over the file as it is then (see End).
    bool LoadLocal(const Target& t) {
        const fs::path path = m_ws.PathOf(t.def.HistoryFileName.Text());
        FileError error;
        std::vector<std::uint8_t> bytes;
        if (auto data = ReadWholeFile(path, &error)) {
            bytes = std::move(*data);
        } else if (!MayExist(path)) {
            if (!CreateEmptyFile(path, &error)) {
                ReportFileError(m_ws.GetPrompt(), error);
                return false;
            }
        } else {
            ReportFileError(m_ws.GetPrompt(), error);
            return false;
        }
        std::vector<DrawRecord> held;
        for (const auto& e : SplitHistoryFile(bytes, t.def).draws) held.push_back(e.record);
        m_local.Clear();
        m_local.InsertDraws(held, DateForm::DayFirst);
        return true;
    }

    void End(Target& t) {
        t.request->Cancel();
        t.request.reset();
        m_reading = false;
        const HistoryMerge merge = std::move(*m_merge);
        m_merge.reset();
        int added = merge.Added();
        if (added == 0) return;
        if (t.current) {
            // Draws that could not be saved are not reported as added.
            if (!m_ws.SaveHistory()) {
                m_results.failed = true;
                return;
            }
        } else {
            // Through the history's lock, over the file as it is now: draws another program saved since
            // the local copy was read stay, and a draw it saved meanwhile is not added twice.
            const bool saved = WriteHistoryChange(
                m_ws.PathOf(t.def.HistoryFileName.Text()), t.def, m_ws.GetPrompt(),
                [&](const HistoryFileContents& file) {
                    return AddDrawsToHistoryFile(file, merge.AddedDraws(), t.def, &added);
                });
            m_local.Clear();
            if (!saved) {
                m_results.failed = true;
                return;
            }
            if (added == 0) return;
        }
        m_results.entries.emplace_back(t.def.Name.Text(), added);
        m_results.total += added;
    }

    Workspace& m_ws;
    RemoteFiles& m_files;
    UpdateResults& m_results;
    Locate m_locate;
    std::vector<Target> m_targets;
    std::size_t m_next = 0;
    bool m_reading = false;
    bool m_stopped = false;
    std::string m_name;
    int m_read = 0;
    DrawHistory m_local;
    std::optional<HistoryMerge> m_merge;
    std::vector<std::string> m_failures;
};

// Fetches the definitions of lotteries not held yet, one lottery per step.
class NewLotteriesJob final : public UpdateJob {
  public:
    using Fetch = std::function<bool(const std::string&, bool* stop)>;
    NewLotteriesJob(std::vector<std::pair<std::string, std::string>> wanted, Fetch fetch)
        : m_wanted(std::move(wanted)), m_fetch(std::move(fetch)) {}

    bool Step() override {
        if (m_stopped || m_next >= m_wanted.size()) return false;
        const auto& [fileName, name] = m_wanted[m_next++];
        m_name = name;
        bool stop = false;
        if (m_fetch(fileName, &stop)) m_added.push_back(fileName);
        if (stop) m_stopped = true;
        return !m_stopped && m_next < m_wanted.size();
    }
    void Stop() override { m_stopped = true; }
    std::string Title() const override { return msg::UpdatingLotteryTitle; }
    std::string Label() const override { return msg::ReadingLotteryFor; }
    std::string LotteryName() const override { return m_name.empty() ? msg::NoLotteryYet : m_name; }
    int RecordsRead() const override { return static_cast<int>(m_added.size()); }

    const std::vector<std::string>& Added() const { return m_added; }

  private:
    std::vector<std::pair<std::string, std::string>> m_wanted;  // file name, name shown
    Fetch m_fetch;
    std::size_t m_next = 0;
    bool m_stopped = false;
    std::string m_name;
    std::vector<std::string> m_added;
};

}  // namespace

std::vector<std::string> UpdateResults::Rows() const {
    std::vector<std::string> rows;
    for (const auto& [name, count] : entries)
        rows.push_back(fmt::sprintf(msg::UpdateResultEntry, name, count));
    return rows;
}

LotteryUpdater::LotteryUpdater(Workspace& ws, HttpSource& http, UpdateView& view, std::string defaultSource)
    : m_ws(ws), m_view(view), m_defaultSource(std::move(defaultSource)), m_files(http, ws.GetPrompt()) {
    // Failures are told here, with what they mean for the work in hand.
    m_files.SetQuiet(true);
    m_ws.AddListener(this);
}

LotteryUpdater::~LotteryUpdater() {
    m_ws.RemoveListener(this);
}

std::string LotteryUpdater::Source() const {
    const std::string source = m_ws.Settings().GetString("Settings", SourceKey, {});
    return source.empty() ? m_defaultSource : source;
}

void LotteryUpdater::Tell(const std::string& text, Icon icon) {
    m_ws.GetPrompt().Tell(text, icon);
    m_reported = true;
}

bool LotteryUpdater::Connect() {
    const std::string source = Source();
    if (m_index && m_indexSource == source) return true;
    m_index.reset();
    if (source.empty()) {
        if (m_command) Tell(msg::NoSourceSet);
        return false;
    }
    while (!m_files.ExitRequested()) {
        std::unique_ptr<HttpRequest> request;
        if (m_files.Open(IndexLocation(source), &request) == RemoteOpen::Opened) {
            const std::vector<std::uint8_t> bytes = m_files.ReadAll(*request, MaxIndexBytes);
            // Half an index would offer half the lotteries: a cut-off one is no index.
            if (m_files.ExitRequested() || m_files.ReadFailed()) return false;
            m_index =
                ParseUpdateIndex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            m_indexSource = source;
            RememberListed();
            // One message is enough to show that the index offers names that are not file names.
            if (!m_index->rejected.empty())
                m_ws.GetPrompt().Tell(fmt::sprintf(msg::UnsafeLotteryName, m_index->rejected.front()),
                                      Icon::Warning);
            return true;
        }
        if (m_files.ExitRequested()) return false;
        const RemoteFailure& failure = m_files.LastFailure();
        if (failure.status == 404) {
            Tell(FailureText(failure) + "\n\n" + msg::CheckTheSource);
            return false;
        }
        if (failure.status != 0 || !m_view.RetryConnectionTo(failure.location, failure.text)) {
            m_reported = true;
            return false;
        }
    }
    return false;
}

void LotteryUpdater::RememberListed() {
    std::string names;
    for (const auto& name : m_index->lotteries) names += (names.empty() ? "" : ",") + name;
    const std::string value = m_indexSource + "|" + names;
    if (m_ws.Settings().GetString("Settings", ListedKey, {}) != value)
        m_ws.Settings().SetString("Settings", ListedKey, value);
}

bool LotteryUpdater::KnownNotListed(const std::string& lotteryFile) const {
    std::string names;
    if (m_index && m_indexSource == Source()) {
        for (const auto& name : m_index->lotteries) names += "," + name;
    } else {
        const std::string known = m_ws.Settings().GetString("Settings", ListedKey, {});
        const auto bar = known.rfind('|');
        if (bar == std::string::npos || known.substr(0, bar) != Source()) return false;  // not known yet
        names = "," + known.substr(bar + 1);
    }
    names += ",";
    std::string lower = lotteryFile;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return names.find("," + lower + ",") == std::string::npos;
}

std::optional<std::string> LotteryUpdater::LotteryLocation(const std::string& fileName) {
    auto location = ResolveLocation(Source(), m_index->lotteryBase, fileName);
    if (!location)
        m_ws.GetPrompt().Tell(fmt::sprintf(msg::UnsafeLocation, m_index->lotteryBase), Icon::Warning);
    return location;
}

std::optional<std::string> LotteryUpdater::HistoryLocation(const LotteryDef& def) {
    // The full history file: the merge keeps what is held and adds what is missing, however old.
    const std::string& base =
        m_index->historyFullBase.empty() ? m_index->historyBase : m_index->historyFullBase;
    auto location = ResolveLocation(Source(), base, def.HistoryFileName.Text());
    if (!location) m_ws.GetPrompt().Tell(fmt::sprintf(msg::UnsafeLocation, base), Icon::Warning);
    return location;
}

bool LotteryUpdater::IsCurrent(const std::string& lotteryFile) const {
    return m_ws.Def().IsOpen() && SameName(m_ws.Def().LotteryFileName(), lotteryFile);
}

std::optional<LotteryDef> LotteryUpdater::FetchDefinition(const std::string& fileName) {
    m_failureText.clear();
    const auto location = LotteryLocation(fileName);
    std::unique_ptr<HttpRequest> request;
    if (!location) return std::nullopt;
    if (m_files.Open(*location, &request) != RemoteOpen::Opened) {
        if (Untold(m_files.LastFailure())) m_failureText = FailureText(m_files.LastFailure());
        return std::nullopt;
    }
    std::array<std::uint8_t, LotteryDef::Size> block{};
    const std::size_t got = m_files.ReadFull(*request, block);
    request->Cancel();
    if (got < block.size()) return std::nullopt;
    const LotteryDef def = LotteryDef::FromBytes(block);
    if (!UsableDefinition(def, fileName)) {
        m_ws.GetPrompt().Tell(fmt::sprintf(msg::BadRemoteLottery, fileName), Icon::Warning);
        return std::nullopt;
    }
    return def;
}

bool LotteryUpdater::WriteLotteryFile(const std::string& fileName, const LotteryDef& def) {
    const fs::path path = m_ws.PathOf(fileName);
    // Under the lottery file's lock, as every writer of it: group ranges another program saved meanwhile
    // are read after the lock is taken and stay as they are.
    auto lock = LockForChange(path, m_ws.GetPrompt());
    if (!lock) {
        m_results.failed = true;
        return false;
    }
    const auto block = def.ToBytes();
    std::vector<std::uint8_t> bytes(block.begin(), block.end());
    if (auto ranges = ReadFilePart(path, LotteryDef::Size, UserGroupRanges::Size, nullptr);
        ranges && ranges->size() == UserGroupRanges::Size)
        bytes.insert(bytes.end(), ranges->begin(), ranges->end());
    FileError error;
    if (WriteFileAtomically(path, bytes, &error)) return true;
    ReportFileError(m_ws.GetPrompt(), error);
    m_results.failed = true;
    return false;
}

LotteryUpdater::Outcome LotteryUpdater::UpdateCurrentHistory() {
    LotteryDef& def = m_ws.MutableDef();
    if (!def.IsOpen()) return Outcome::Failed;
    // The update merges into every draw, not only those of the chosen week days.
    m_ws.LoadHistory(false, true, true);
    const std::string fileName = def.LotteryFileName();
    const auto& listed = m_index->lotteries;
    Outcome outcome = Outcome::Done;
    if (std::none_of(listed.begin(), listed.end(), [&](const auto& n) { return SameName(n, fileName); })) {
        // A lottery of the user's own (or one the source dropped): opened quietly, said once when asked.
        if (m_command) Tell(fmt::sprintf(msg::KeptByHand, def.Name.Text()), Icon::Information);
        outcome = Outcome::NotSupported;
    } else if (const auto location = HistoryLocation(def); !location) {
        outcome = Outcome::Failed;
        m_results.failed = true;
    } else {
        const LotteryDef saved = def;
        std::unique_ptr<HttpRequest> request;
        const RemoteOpen opened = m_files.Open(*location, &request);
        if (opened == RemoteOpen::Opened) {
            std::vector<HistoryJob::Target> targets;
            targets.push_back({fileName, def, true, std::move(request)});
            HistoryJob job(
                m_ws, m_files, m_results, [this](const LotteryDef& d) { return HistoryLocation(d); },
                std::move(targets));
            m_view.Run(job);
        } else if (m_files.ExitRequested() || !Untold(m_files.LastFailure())) {
            m_results.failed = true;
            m_reported = m_reported || !m_files.ExitRequested();
            outcome = Outcome::Failed;
        } else if (m_ws.History().Empty()) {
            // Nothing to go on with: the user may open another lottery.
            m_results.failed = true;
            m_reported = true;
            outcome = m_view.MissingLotteryDataBecause(FailureText(m_files.LastFailure())) ? Outcome::OpenAnother
                                                                                             : Outcome::Done;
        } else {
            m_results.failed = true;
            std::string text = FailureText(m_files.LastFailure()) + "\n\n" +
                               fmt::sprintf(msg::KeptLocalDraws, static_cast<int>(m_ws.History().Count()),
                                            def.Name.Text());
            if (opened != RemoteOpen::NotFound) text += std::string(" ") + msg::CheckTheSource;
            Tell(text);
            outcome = Outcome::Failed;
        }
        m_ws.MutableDef() = saved;
    }
    // As an open loads it: the week-day selection applies again and the draws bar lists every date.
    m_ws.LoadHistory(false, false, true);
    return outcome;
}

std::vector<std::string> LotteryUpdater::FetchNewLotteries() {
    std::vector<std::pair<std::string, std::string>> wanted;
    for (const auto& name : m_index->lotteries)
        if (!LocalFileExists(m_ws, name)) wanted.emplace_back(name, name.substr(0, name.size() - 4));
    if (wanted.empty()) return {};
    NewLotteriesJob job(std::move(wanted), [this](const std::string& fileName, bool* stop) {
        const auto location = LotteryLocation(fileName);
        std::unique_ptr<HttpRequest> request;
        if (!location || m_files.Open(*location, &request) != RemoteOpen::Opened) {
            m_results.failed = true;
            *stop = true;  // the source is not answering: the rest would fail alike
            if (location && !m_files.ExitRequested() && Untold(m_files.LastFailure()))
                Tell(FailureText(m_files.LastFailure()) + "\n\n" + msg::CheckTheSource);
            return false;
        }
        std::array<std::uint8_t, LotteryDef::Size> block{};
        const std::size_t got = m_files.ReadFull(*request, block);
        request->Cancel();
        if (m_files.ExitRequested()) *stop = true;
        if (got < block.size()) {  // a shorter file is no lottery file
            m_results.failed = true;
            return false;
        }
        const LotteryDef def = LotteryDef::FromBytes(block);
        if (!UsableDefinition(def, fileName)) {
            m_ws.GetPrompt().Tell(fmt::sprintf(msg::BadRemoteLottery, fileName), Icon::Warning);
            m_results.failed = true;
            return false;
        }
        if (WriteLotteryFile(fileName, def)) return true;
        *stop = true;
        return false;
    });
    m_view.Run(job);
    return job.Added();
}

void LotteryUpdater::UpdateHistories(const std::vector<std::string>& lotteryFiles) {
    std::vector<HistoryJob::Target> targets;
    bool current = false;
    for (const auto& fileName : lotteryFiles) {
        if (IsCurrent(fileName)) {
            current = true;
            m_ws.LoadHistory(false, true, true);
            targets.push_back({fileName, m_ws.Def(), true, nullptr});
        } else if (auto def = PeekLocalDefinition(m_ws, fileName)) {
            targets.push_back({fileName, *def, false, nullptr});
        }
    }
    if (targets.empty()) return;
    HistoryJob job(
        m_ws, m_files, m_results, [this](const LotteryDef& d) { return HistoryLocation(d); },
        std::move(targets));
    m_view.Run(job);
    if (current) m_ws.LoadHistory(false, false, true);
    if (!job.Failures().empty() && !m_files.ExitRequested()) {
        std::string text = msg::HistoriesNotFetched;
        for (const auto& line : job.Failures()) text += "\n" + line;
        Tell(text + "\n\n" + msg::CheckTheSource);
    }
}

void LotteryUpdater::Finish(bool command) {
    // An open reports only what it added; a command the user gave says how it went once draws were read.
    if (m_results.recordsRead > 0 && (command || m_results.total > 0))
        m_view.DownloadComplete(m_results);
    else if (command && !m_reported)
        m_view.DownloadComplete(m_results);  // the source had nothing new
}

bool LotteryUpdater::RefreshLottery(const std::string& lotteryFileName) {
    m_results.Clear();
    m_opening = true;
    m_reported = false;
    // A lottery the source does not list opens from its local files, without asking the source again.
    if (!IsUpdateFileName(lotteryFileName, ".lot") || KnownNotListed(lotteryFileName) || !Connect())
        return false;
    if (!Listed(lotteryFileName)) {
        // Held here: opened from its local files. Not held either: nothing to open.
        if (LocalFileExists(m_ws, lotteryFileName)) return false;
        if (m_view.MissingLotteryDataBecause(fmt::sprintf(msg::NotOnSource, lotteryFileName))) return ChooseLottery();
        return false;
    }
    auto fetched = FetchDefinition(lotteryFileName);
    if (m_files.ExitRequested()) return false;
    if (!fetched) {
        m_results.failed = true;
        if (IsCurrent(lotteryFileName)) m_ws.LoadHistory(false, false, true);
        const bool held = IsCurrent(lotteryFileName) && !m_ws.History().Empty();
        if (!held) {
            if (m_view.MissingLotteryDataBecause(m_failureText)) return ChooseLottery();
            return false;
        }
        if (!m_failureText.empty())
            Tell(m_failureText + "\n\n" +
                 fmt::sprintf(msg::KeptLocalDraws, static_cast<int>(m_ws.History().Count()), m_ws.Def().Name.Text()));
        return true;
    }
    // The server's definition describes the lottery; what the user keeps in it stays as it was.
    LotteryDef def = *fetched;
    const std::optional<LotteryDef> local = IsCurrent(lotteryFileName)
                                                ? std::optional<LotteryDef>(m_ws.Def())
                                                : PeekLocalDefinition(m_ws, lotteryFileName);
    if (local) {
        def.DrawsInUse = local->DrawsInUse;
        def.WinningFilterDraws = local->WinningFilterDraws;
        def.HotColdMargin = local->HotColdMargin;
        def.DrawDays = local->DrawDays;
        def.FilterFileName = local->FilterFileName;
    }
    if (!WriteLotteryFile(lotteryFileName, def)) return false;
    m_ws.MutableDef() = def;
    if (UpdateCurrentHistory() == Outcome::OpenAnother) return ChooseLottery();
    Finish(false);
    return !m_ws.History().Empty();
}

bool LotteryUpdater::ChooseLottery() {
    m_opening = true;
    if (!m_command) m_index.reset();  // what the source offers now
    const LotteryDef previous = m_ws.Def();
    const std::string previousFile = m_ws.CurrentLotteryFile();
    m_results.Clear();

    std::vector<std::string> added;
    if (Connect()) added = FetchNewLotteries();
    if (m_files.ExitRequested()) return false;

    // Offered: the lotteries just fetched, then those already held (so the user can go back to one).
    std::vector<LotteryEntry> offered;
    for (const auto& fileName : added)
        if (auto def = PeekLocalDefinition(m_ws, fileName))
            offered.push_back({fileName, def->Name.Text(), false});
    std::vector<LotteryEntry> held;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(m_ws.Dir(), ec)) {
        const std::string fileName = item.path().filename().string();
        if (item.path().extension() != ".lot" ||
            std::find(added.begin(), added.end(), fileName) != added.end())
            continue;
        if (auto def = PeekLocalDefinition(m_ws, fileName))
            held.push_back({fileName, def->Name.Text(), true});
    }
    std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) {
        return a.name != b.name ? a.name < b.name : a.fileName < b.fileName;
    });
    offered.insert(offered.end(), held.begin(), held.end());
    int preselected = 0;
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (SameName(offered[i].fileName, previousFile)) preselected = static_cast<int>(i);
    // Nothing held and no source to fetch from: say so, rather than end without a word.
    if (offered.empty() && Source().empty()) Tell(msg::NoSourceSet);
    const int choice = offered.empty() ? -1 : m_view.ChooseLottery(offered, preselected);
    if (choice < 0 || choice >= static_cast<int>(offered.size())) {
        m_opening = false;
        return false;
    }
    const std::string chosen = offered[static_cast<std::size_t>(choice)].fileName;

    m_ws.SetCurrentLotteryFile(chosen);
    bool ok = m_ws.LoadLotteryDefinition(chosen);
    if (ok) {
        if (!added.empty()) UpdateHistories(added);
        const bool fetched = std::find(added.begin(), added.end(), chosen) != added.end();
        if (m_index && !fetched && !m_files.ExitRequested()) {
            if (UpdateCurrentHistory() == Outcome::OpenAnother) return ChooseLottery();
        } else if (!fetched) {
            m_ws.LoadHistory(false, false, true);
        }
        ok = !m_ws.History().Empty();
    }
    if (!ok) {
        // The choice cannot be opened: the lottery that was open stays current.
        m_ws.SetCurrentLotteryFile(previousFile);
        m_ws.MutableDef() = previous;
        if (previous.IsOpen()) m_ws.LoadHistory(false, false, false);
        m_opening = false;
        return false;
    }
    const LotteryDef& now = m_ws.Def();
    if (previous.HighestNumber != now.HighestNumber || previous.NumbersDrawn != now.NumbersDrawn ||
        previous.BonusSetSize != now.BonusSetSize)
        m_ws.SetShapeChanged(true);
    Finish(false);
    return true;
}

void LotteryUpdater::OpenAnother() {
    if (m_opening)
        ChooseLottery();
    else
        m_ws.OpenAnotherLottery();
}

bool LotteryUpdater::Listed(const std::string& lotteryFile) const {
    const auto& listed = m_index->lotteries;
    return std::any_of(listed.begin(), listed.end(), [&](const auto& n) { return SameName(n, lotteryFile); });
}

LotteryUpdater::CommandScope::CommandScope(LotteryUpdater& updater) : m_updater(updater) {
    // A command asks the source afresh, so that it tells what the source holds now (and whether it can be
    // reached at all), and says how it ended.
    m_updater.m_command = true;
    m_updater.m_reported = false;
    m_updater.m_index.reset();
}

LotteryUpdater::CommandScope::~CommandScope() {
    m_updater.m_command = false;
}

void LotteryUpdater::DownloadCurrentLottery() {
    const CommandScope command(*this);
    m_results.Clear();
    if (!m_ws.Def().IsOpen() || !Connect()) return;
    const Outcome outcome = UpdateCurrentHistory();
    if (!m_opening) m_ws.HistoryChanged();
    if (outcome == Outcome::OpenAnother) {
        OpenAnother();
        return;
    }
    Finish(true);
}

void LotteryUpdater::DownloadAllLotteries() {
    const CommandScope command(*this);
    m_results.Clear();
    if (!Connect()) return;
    std::vector<std::string> held;
    for (const auto& name : m_index->lotteries)
        if (LocalFileExists(m_ws, name)) held.push_back(name);
    if (held.empty()) {
        Tell(msg::NoneHeldOnSource);
        return;
    }
    UpdateHistories(held);
    if (!m_opening && m_ws.Def().IsOpen()) m_ws.HistoryChanged();
    Finish(true);
}

void LotteryUpdater::DownloadNewLotteries() {
    const CommandScope command(*this);
    m_results.Clear();
    if (!Connect()) return;
    const std::vector<std::string> added = FetchNewLotteries();
    if (m_files.ExitRequested() || (added.empty() && m_reported)) return;
    if (added.empty()) {
        m_ws.GetPrompt().Tell(msg::NoNewLotteries, Icon::Information);
        return;
    }
    std::vector<LotteryEntry> offered;
    for (const auto& fileName : added)
        if (auto def = PeekLocalDefinition(m_ws, fileName))
            offered.push_back({fileName, def->Name.Text(), false});
    const int choice = offered.empty() ? -1 : m_view.ChooseLottery(offered, 0);
    UpdateHistories(added);
    Finish(true);
    if (choice < 0 || choice >= static_cast<int>(offered.size()) || m_files.ExitRequested()) return;
    // The choice becomes the current lottery and is opened (which fetches its definition again).
    const std::string chosen = offered[static_cast<std::size_t>(choice)].fileName;
    const LotteryDef& before = m_ws.Def();
    if (auto def = PeekLocalDefinition(m_ws, chosen);
        def && (!before.IsOpen() || before.HighestNumber != def->HighestNumber ||
                before.NumbersDrawn != def->NumbersDrawn || before.BonusSetSize != def->BonusSetSize))
        m_ws.SetShapeChanged(true);
    const std::string previousFile = m_ws.CurrentLotteryFile();
    Workspace::CountPause pause(m_ws);
    m_ws.SetCurrentLotteryFile(chosen);
    if (!m_ws.OpenLottery(true, nullptr, true)) {
        m_ws.SetCurrentLotteryFile(previousFile);
        m_ws.SetShapeChanged(false);
    }
}

}  // namespace tessor
