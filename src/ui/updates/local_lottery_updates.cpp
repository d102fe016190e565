/*
 * Serves lottery data from files alone and opens the lottery the user picks through the chooser
 * callback. ListLotteries merges the lotteries of the working folder and the bundled folder.
 * ChooseLottery preselects the open or demo lottery and copies a bundled choice in with
 * CopyFromBundled. It then loads the choice into the workspace, restoring the previous lottery if
 * the choice has no draws. RefreshLottery only reloads the history and turns to ChooseLottery when
 * that fails. Bundled lotteries appear only after SetBundledSource has set a folder.
 */
#include "ui/updates/local_lottery_updates.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <system_error>

#include "lottery/file_io.h"
#include "lottery/lottery_def.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

// The definition of a lottery file, when it reads and passes the check (quietly: listing never deletes).
std::optional<LotteryDef> PeekDefinition(const fs::path& dir, const std::string& fileName) {
    if (!IsBareFileName(fileName)) return std::nullopt;
    // Only the first LotteryDef::Size bytes are read, and a shorter file is skipped rather than
    // parsed.
    auto bytes = ReadFilePart(dir / fileName, 0, LotteryDef::Size, nullptr);
    if (!bytes || bytes->size() < LotteryDef::Size) return std::nullopt;
    LotteryDef def = LotteryDef::FromBytes(
        std::span<const std::uint8_t, LotteryDef::Size>(bytes->data(), LotteryDef::Size));
    if (!CheckLotteryDefinition(def, fileName)) return std::nullopt;
    // The history name stored inside the definition must also pass IsBareFileName before the
    // definition is accepted.
    if (!IsBareFileName(def.HistoryFileName.Text())) return std::nullopt;
    return def;
}

std::vector<LotteryEntry> LotteriesIn(const fs::path& dir, bool local) {
    std::vector<LotteryEntry> entries;
    std::error_code ec;
    // A missing or empty folder yields an empty list. The error_code overloads turn filesystem
    // failures into skipped entries.
    if (dir.empty() || !fs::is_directory(dir, ec)) return entries;
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        if (!item.is_regular_file(ec)) continue;
        const std::string fileName = item.path().filename().string();
        // The extension is compared exactly, so only ".lot" files are considered.
        if (item.path().extension() != ".lot") continue;
        if (auto def = PeekDefinition(dir, fileName)) entries.push_back({fileName, def->Name.Text(), local});
    }
    // Entries are sorted by lottery name, with the file name breaking ties. For example, "Lotto"
    // in both b.lot and a.lot lists a.lot first.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.name != b.name ? a.name < b.name : a.fileName < b.fileName;
    });
    return entries;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Any error, such as a missing folder, counts as different folders, so the bundled list is
    // then merged in.
    return fs::equivalent(a, b, ec);
}

}  // namespace

std::vector<LotteryEntry> ListLotteries(const fs::path& workDir, const fs::path& bundledSource) {
    std::vector<LotteryEntry> entries = LotteriesIn(workDir, true);
    if (bundledSource.empty() || SameFolder(workDir, bundledSource)) return entries;
    for (auto& e : LotteriesIn(bundledSource, false)) {
        std::error_code ec;
        // A bundled file whose name is already in the working folder is dropped, even when the
        // working copy did not read. CopyFromBundled would not overwrite that file anyway.
        if (!fs::exists(workDir / e.fileName, ec)) entries.push_back(std::move(e));
    }
    return entries;
}

fs::path BundledUpdateSource() {
    std::error_code ec;
    const fs::path installed = fs::path(
        QDir(QCoreApplication::applicationDirPath()).filePath("../share/tessor/updates").toStdString());
    // The installed folder is relative to the executable, and weakly_canonical resolves the ".."
    // part. Without it, or a build-time demo folder, the empty path means there are no bundled
    // lotteries.
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec);
#ifdef TESSOR_DEMO_SOURCE
    const fs::path source(TESSOR_DEMO_SOURCE);
    if (fs::is_directory(source, ec)) return source;
#endif
    return {};
}

LocalLotteryUpdates::LocalLotteryUpdates(Workspace& ws, ChooserFn chooser)
    : m_ws(ws), m_chooser(std::move(chooser)) {}

bool LocalLotteryUpdates::RefreshLottery(const std::string& /*lotteryFileName*/) {
    // Nothing newer can be fetched: the local files are the data. A lottery that cannot be read, or has
    // no draws, gives way to a choice of the lotteries at hand rather than ending the program.
    if (m_ws.Def().IsOpen()) {
        m_ws.LoadHistory(false, false, true);
        if (!m_ws.History().Empty()) return true;
    }
    return ChooseLottery();
}

bool LocalLotteryUpdates::CopyFromBundled(const std::string& fileName) {
    auto def = PeekDefinition(m_bundled, fileName);
    if (!def) return false;
    std::error_code ec;
    // The definition is copied first, then its history, and a file already present is left
    // untouched. A failure returns false and may leave the definition copied without its history.
    for (const std::string& name : {fileName, def->HistoryFileName.Text()}) {
        const fs::path to = m_ws.PathOf(name);
        if (fs::exists(to, ec)) continue;
        auto bytes = ReadWholeFile(m_bundled / name, nullptr);
        FileError error;
        if (!bytes || !WriteFileAtomically(to, *bytes, &error)) {
            // A failure that filled neither error field, such as an unreadable bundled file, is
            // not reported.
            if (!error.description.empty() || !error.fileName.empty())
                ReportFileError(m_ws.GetPrompt(), error);
            return false;
        }
    }
    return true;
}

bool LocalLotteryUpdates::ChooseLottery() {
    const std::vector<LotteryEntry> entries = ListLotteries(m_ws.Dir(), m_bundled);
    const std::string previous = m_ws.Def().IsOpen() ? m_ws.Def().LotteryFileName() : std::string{};
    const std::string wanted = previous.empty() ? std::string(DemoLotteryFile) : previous;
    // The open lottery's file is preferred, then the demo file; otherwise entry 0 is preselected,
    // and -1 only when the list is empty. For example, with [a.lot, demo649.lot] and nothing open,
    // entry 1 is preselected.
    int preselected = entries.empty() ? -1 : 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].fileName == wanted) preselected = static_cast<int>(i);

    const int choice = m_chooser ? m_chooser(entries, preselected) : -1;
    // A missing chooser, a cancel or an out-of-range index leaves the workspace as it was.
    if (choice < 0 || choice >= static_cast<int>(entries.size())) return false;
    const LotteryEntry& chosen = entries[static_cast<std::size_t>(choice)];
    if (!chosen.local && !CopyFromBundled(chosen.fileName)) return false;

    const LotteryDef before = m_ws.Def();
    m_ws.SetCurrentLotteryFile(chosen.fileName);
    if (m_ws.LoadLotteryDefinition(chosen.fileName)) m_ws.LoadHistory(false, false, true);
    // The old lottery is restored only if one was open. On a first run, a chosen lottery without
    // draws stays current and the result is false.
    if (m_ws.History().Empty() && !previous.empty()) {
        // The choice cannot be opened: the lottery that was open stays current.
        m_ws.SetCurrentLotteryFile(previous);
        if (m_ws.LoadLotteryDefinition(previous)) m_ws.LoadHistory(false, false, false);
        return false;
    }
    // A change in highest number, numbers drawn or bonus set size marks the shape as changed.
    if (before.HighestNumber != m_ws.Def().HighestNumber || before.NumbersDrawn != m_ws.Def().NumbersDrawn ||
        before.BonusSetSize != m_ws.Def().BonusSetSize)
        m_ws.SetShapeChanged(true);
    return !m_ws.History().Empty();
}

}  // namespace tessor
