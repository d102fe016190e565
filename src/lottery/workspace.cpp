/*
 * Holds the open lottery's state and drives the open, load and save sequences. OpenLottery settles
 * the current lottery through the update service and falls back to the local history.
 * SetUpOpenedLottery then derives values and reconciles the draws in use, the winning-filter basis
 * and the filter file, notifying listeners at fixed points. LoadHistory and SaveHistory read and
 * merge the history file, keeping a baseline in file date form so that a save writes only the
 * changes, and the draws bar is refilled after each. Listener hooks run in registration order, and
 * CountPause stops the background count around changes to the draws.
 */
#include "lottery/workspace.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <new>
#include <system_error>

#include <fmt/printf.h>

#include "lottery/bad_lottery_file.h"
#include "lottery/history_store.h"
#include "lottery/lottery_file.h"
#include "lottery/messages.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

// Keys under which the settings store keeps the current lottery file and the date form.
constexpr const char* SettingsSection = "Settings";
constexpr const char* CurrentLotteryKey = "CurrentLottery";
constexpr const char* DateFormatKey = "DateFormat";

// Index 0 is Sunday, matching the bit order of DrawDays in TitleText; an index outside 0..6 gives
// an empty name.
std::string EnglishDayName(int day) {
    static constexpr std::array<const char*, 7> names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return day >= 0 && day < 7 ? names[day] : "";
}

// Sizes are compared first, then each character in lower case.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Asks every listener to stop and remembers only those that answered true, so the destructor
// restarts exactly the counts this guard stopped.
Workspace::CountPause::CountPause(Workspace& ws) : m_ws(ws) {
    for (auto* l : m_ws.m_listeners)
        if (l->StopCount()) m_stopped.push_back(l);
}

Workspace::CountPause::~CountPause() {
    for (auto* l : m_stopped) l->RestartCount();
}

Workspace::Workspace(fs::path dir, Prompt& prompt, SettingsStore& settings, Clock& clock)
    : m_dir(std::move(dir)),
      m_prompt(prompt),
      m_settings(settings),
      m_clock(clock),
      m_dayName(EnglishDayName) {
    // A stored 2 selects month first; any other value, including the default 1 when the key is
    // missing, gives day first.
    m_form =
        m_settings.GetInt(SettingsSection, DateFormatKey, 1) == 2 ? DateForm::MonthFirst : DateForm::DayFirst;
}

// Null and duplicate listeners are ignored, so each registered listener receives each hook once.
void Workspace::AddListener(WorkspaceListener* listener) {
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void Workspace::RemoveListener(WorkspaceListener* listener) {
    // Removes every occurrence; removing a listener that is not registered does nothing.
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void Workspace::SetDayNameProvider(std::function<std::string(int)> provider) {
    // An empty function falls back to the English names, so m_dayName is always callable.
    m_dayName = provider ? std::move(provider) : EnglishDayName;
}

// ---- file names and texts ----

std::string Workspace::CurrentLotteryFile() const {
    return m_settings.GetString(SettingsSection, CurrentLotteryKey, {});
}

void Workspace::SetCurrentLotteryFile(const std::string& name) {
    m_settings.SetString(SettingsSection, CurrentLotteryKey, name);
}

std::string Workspace::DefaultFilterFileName() const {
    return fmt::sprintf(msg::DefaultFilterFile, m_def.HighestNumber);
}

std::string Workspace::StatusShapeText() const {
    // Bonus counts other than 1 or 2, including 0, use the no-bonus text.
    const char* format = m_def.BonusBallsDrawn == 1   ? msg::ShapeOneBonus
                         : m_def.BonusBallsDrawn == 2 ? msg::ShapeTwoBonus
                                                      : msg::ShapeNoBonus;
    return fmt::sprintf(format, m_def.NumbersDrawn, m_def.HighestNumber);
}

std::string Workspace::StatusFilterText() const {
    return m_def.FilterFileName.Text();
}

std::string Workspace::TitleText() const {
    std::string title = msg::AppTitle;
    // With no lottery open, only the program title is shown.
    if (!m_def.IsOpen()) return title;
    if (m_def.DrawDays == 0) return title + fmt::sprintf(msg::TitleLottery, m_def.Name.Text());
    std::string days;
    // Bit d of DrawDays stands for day d: a value of 66 sets bits 1 and 6, giving "Mon Sat "
    // before the days-only text.
    for (int d = 0; d < 7; ++d)
        if (m_def.DrawDays >> d & 1) days += m_dayName(d) + " ";
    days += msg::TitleDaysOnly;
    return title + fmt::sprintf(msg::TitleLotteryDays, m_def.Name.Text(), days);
}

bool Workspace::CheckBareName(const std::string& name) {
    // A name that is not bare is reported and refused before it can become a path.
    if (IsBareFileName(name)) return true;
    m_prompt.Tell(fmt::sprintf(msg::NotAFileName, name), Icon::Warning);
    return false;
}

// ---- the lottery file ----

bool Workspace::LoadLotteryDefinition(const std::string& fileName) {
    // Reset first, so every false return below leaves a zero definition.
    m_def = LotteryDef{};
    if (!CheckBareName(fileName)) return false;
    FileError error;
    // Reads at most ExtendedFileSize bytes from the start of the file.
    auto bytes = ReadFilePart(PathOf(fileName), 0, lotteryfile::ExtendedFileSize, &error);
    // A file that is there but cannot be read is a file error, never a reason to delete it.
    if (!bytes && MayExist(PathOf(fileName))) {
        ReportFileError(m_prompt, error);
        return false;
    }
    // A missing file leaves the definition zero-filled without a word: the open that follows fetches the
    // lottery afresh. A short file leaves a partly read definition, which the check rejects.
    if (!bytes) return false;
    const LotteryFileContents file = ReadLotteryFile(*bytes);
    if (file.status == LotteryFileStatus::NewerVersion) {
        m_prompt.Tell(fmt::sprintf(msg::LotteryFileNewer, fileName), Icon::Warning);
        return false;
    }
    // A file cut short holds no whole definition, whatever its first bytes say.
    if (file.status == LotteryFileStatus::Short || file.status == LotteryFileStatus::Damaged) {
        // The block is zero-filled and then overlaid with what was read, so a short file gives a
        // definition padded with zeros that can still be set aside.
        std::array<std::uint8_t, LotteryDef::Size> block{};
        std::copy_n(bytes->begin(), std::min(bytes->size(), block.size()), block.begin());
        SetAsideBadLotteryFile(LotteryDef::FromBytes(block), fileName, m_dir.string(), m_prompt, true);
        return false;
    }
    const LotteryDef& def = file.def;
    // The check reports a failure itself.
    if (!CheckLotteryDefinition(def, fileName, m_dir.string(), m_prompt)) return false;
    if (!def.IsOpenableShape()) {
        m_prompt.Tell(fmt::sprintf(msg::LotteryNotPlayableYet, fileName, def.NumbersDrawn, def.HighestNumber,
                                   def.BonusBallsDrawn),
                      Icon::Warning);
        return false;
    }
    // The history file name becomes a path: it must name a file beside the lottery file, and not the
    // lottery file itself, which a history save would overwrite.
    const std::string history = def.HistoryFileName.Text();
    if (!CheckBareName(history)) return false;
    // Compared ignoring case, so a history name that differs from the lottery file name only in
    // letter case is refused as well.
    if (SameIgnoringCase(history, def.LotteryFileName())) {
        m_prompt.Tell(fmt::sprintf(msg::HistoryNameIsLotteryName, fileName), Icon::Warning);
        return false;
    }
    // Only a definition that passed every check replaces the zero one.
    m_def = def;
    return true;
}

void Workspace::LoadUserGroupRanges() {
    // Without an open lottery, or with a lottery file name that is not bare, the ranges stay as
    // they were.
    if (!m_def.IsOpen()) return;
    const std::string name = m_def.LotteryFileName();
    if (!IsBareFileName(name)) return;
    // The ranges follow the definition block, from offset LotteryDef::Size; passing no error
    // object means a failure to open is not reported.
    auto bytes = ReadFilePart(PathOf(name), LotteryDef::Size, UserGroupRanges::Size, nullptr);
    if (!bytes) return;  // cannot be opened: left as it was
    // A file that holds the definition but not a whole ranges block resets the ranges to their
    // defaults.
    if (bytes->size() < UserGroupRanges::Size) {
        m_ranges = UserGroupRanges{};
        return;
    }
    m_ranges = UserGroupRanges::FromBytes(
        std::span<const std::uint8_t, UserGroupRanges::Size>(bytes->data(), UserGroupRanges::Size));
}

bool Workspace::SaveLotteryFile() {
    if (!m_def.IsOpen()) return false;
    const std::string name = m_def.LotteryFileName();
    if (!CheckBareName(name)) return false;
    // The live counters are copied into the definition first, so the file records the current
    // draws in use and winning-filter basis.
    m_def.DrawsInUse = m_drawsInUse;
    m_def.WinningFilterDraws = m_winningFilterDraws;
    const std::vector<std::uint8_t> bytes = WriteLotteryFile(m_def, m_ranges);
    FileError error;
    // The lock is held until the function returns, so it covers the write.
    auto lock = LockForChange(PathOf(name), m_prompt);
    if (!lock) return false;
    if (!WriteFileAtomically(PathOf(name), bytes, &error)) {
        // A failed write is reported with the lottery's own message, not the file error.
        m_prompt.Tell(fmt::sprintf(msg::CannotSaveLottery, name), Icon::Warning);
        return false;
    }
    return true;
}

// ---- the history file ----

bool Workspace::ReadHistoryFile(std::vector<std::uint8_t>* bytes, bool createWhenMissing) {
    // Cleared first, so a false return or a missing file hands back no bytes.
    bytes->clear();
    if (!m_def.IsOpen()) return false;
    const std::string name = m_def.HistoryFileName.Text();
    if (!CheckBareName(name)) return false;
    const fs::path path = PathOf(name);
    FileError error;
    if (auto data = ReadWholeFile(path, &error)) {
        *bytes = std::move(*data);
        return true;
    }
    std::error_code ec;
    // A missing file counts as success with no bytes; creating the empty file is optional, and a
    // failure to create it is only reported.
    if (!fs::exists(path, ec)) {
        // A lottery without a history file starts with an empty one.
        if (createWhenMissing && !CreateEmptyFile(path, &error))
            ReportFileError(m_prompt, error);
        return true;
    }
    // The file is there but cannot be read: never replace it with an empty one.
    ReportFileError(m_prompt, error);
    return false;
}

void Workspace::LoadHistory(bool rangeMode, bool allDays, bool reportCorrupt) {
    // The count stays paused for the whole reload and restarts when the guard leaves scope, after
    // the listeners have seen the new bar.
    CountPause pause(*this);
    m_history.Clear();

    HistoryReadOptions options;
    options.form = m_form;
    options.allDays = allDays;
    options.rangeMode = rangeMode;
    // The chosen dates are taken as keys before the lists are cleared, because the read rebuilds
    // the lists and reports where those keys landed.
    if (rangeMode) {
        if (m_bar.fromSelected >= 0 && m_bar.fromSelected < static_cast<int>(m_bar.fromList.size()))
            options.fromKey = m_bar.fromList[m_bar.fromSelected].key;
        if (m_bar.toSelected >= 0 && m_bar.toSelected < static_cast<int>(m_bar.toList.size()))
            options.toKey = m_bar.toList[m_bar.toSelected].key;
    }
    m_bar.fromList.clear();
    m_bar.toList.clear();
    // Both selections are reset to none, so nothing points into the cleared lists during the read.
    m_bar.fromSelected = m_bar.toSelected = -1;

    std::vector<std::uint8_t> bytes;
    HistoryReadResult read;
    bool readable = false;
    // Both the file read and the record parse can run out of memory; either case leaves no draws.
    try {
        readable = ReadHistoryFile(&bytes, true);
        read = ReadHistoryRecords(bytes, m_def, options);
    } catch (const std::bad_alloc&) {
        // Not even the file fits: no draws, and the file stays as it is.
        read = HistoryReadResult{};
        read.outOfMemory = true;
    }
    // Corrupt records alone do not mark the read as failed; only an unreadable file, lack of
    // memory, a newer version or a foreign file do.
    m_historyReadFailed = !readable || read.outOfMemory || read.newerVersion || read.foreign;
    // reportCorrupt silences the corruption, newer-version and foreign notices; the out-of-memory
    // notice is always shown.
    if (read.corrupt && reportCorrupt) m_prompt.Tell(msg::HistoryCorrupt, Icon::Warning);
    if ((read.newerVersion || read.foreign) && reportCorrupt)
        m_prompt.Tell(fmt::sprintf(read.newerVersion ? msg::HistoryFileNewer : msg::HistoryFileForeign,
                                   m_def.HistoryFileName.Text()),
                      Icon::Warning);
    if (read.outOfMemory) m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
    m_history = std::move(read.history);
    // The baseline is taken right after the load, in file date form, so the next save knows what
    // this load held.
    m_baseline = FileFormEntries();
    m_bar.fromList = std::move(read.fromList);
    m_bar.toList = std::move(read.toList);
    const int count = static_cast<int>(m_history.Count());
    const int lastFrom = static_cast<int>(m_bar.fromList.size()) - 1;

    if (rangeMode) {
        // Range mode keeps the positions the read found for the chosen keys; a key that was not
        // found falls back to the last from entry and the first to entry, as outside range mode.
        m_bar.fromSelected = read.fromSelected >= 0 ? read.fromSelected : lastFrom;
        m_bar.toSelected = read.toSelected >= 0 ? read.toSelected : (m_bar.toList.empty() ? -1 : 0);
        m_bar.totalDraws = count;
        m_bar.datesEnabled = true;
        RefreshStatistics();
        // Only range mode resets the draws in use, to every draw loaded (0 when none), and
        // refreshes statistics and the selector.
        m_drawsInUse = count;
        RepaintFilters();
        FillUseSelector();
    } else {
        m_bar.fromSelected = lastFrom;
        m_bar.toSelected = m_bar.toList.empty() ? -1 : 0;
        m_bar.totalDraws = count;
        m_bar.datesEnabled = false;
    }
    for (auto* l : m_listeners) l->DrawsBarChanged();
}

std::vector<DrawHistory::Entry> Workspace::FileFormEntries() const {
    std::vector<DrawHistory::Entry> entries = m_history.Entries();
    // In month-first form day and month are swapped back, so the entries are always returned in
    // DD/MM/YYYY form, as the file holds them.
    if (m_form == DateForm::MonthFirst)
        for (auto& e : entries) e.record.SetDate(SwapDayMonth(e.record.DateText()));
    return entries;
}

bool Workspace::SaveHistory() {
    if (!m_def.IsOpen()) return false;
    const std::string name = m_def.HistoryFileName.Text();
    if (!CheckBareName(name)) return false;
    std::vector<DrawHistory::Entry> current;
    try {
        // Built before anything is written, so running out of memory leaves the file untouched.
        current = FileFormEntries();
    } catch (const std::bad_alloc&) {
        m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return false;
    }
    // What changed since the load, laid over the file as another program may have left it.
    const bool saved = WriteHistoryChange(PathOf(name), m_def, m_prompt, [&](const HistoryFileContents& file) {
        return MergeHistoryChanges(file, m_baseline, current, m_def);
    });
    if (!saved) return false;
    // The baseline moves on only after a successful write, so a failed save is retried with the
    // same changes.
    m_baseline = std::move(current);
    // With draw days set, the bar is refilled by reloading the file as it was saved.
    if (m_def.DrawDays != 0) LoadHistory(false, false, true);
    return true;
}

void Workspace::SelectDrawsFrom(int index) {
    // -1 clears the choice; any other index out of range is ignored.
    if (index >= -1 && index < static_cast<int>(m_bar.fromList.size())) m_bar.fromSelected = index;
}

void Workspace::SelectDrawsTo(int index) {
    if (index >= -1 && index < static_cast<int>(m_bar.toList.size())) m_bar.toSelected = index;
}

// ---- date form ----

void Workspace::SwapDateForm() {
    // Swaps in memory only: the history dates and the date-list labels are rewritten and nothing
    // is reread, while FileFormEntries keeps the file form DD/MM/YYYY.
    m_form = m_form == DateForm::DayFirst ? DateForm::MonthFirst : DateForm::DayFirst;
    m_history.SwapDateForm();
    for (auto* list : {&m_bar.fromList, &m_bar.toList})
        for (auto& e : *list) e.label = SwapDayMonth(e.label);
    for (auto* l : m_listeners) l->DrawsBarChanged();
}

void Workspace::SetDateForm(DateForm form) {
    if (form != m_form) SwapDateForm();
}

void Workspace::StoreDateForm() {
    // The form is written only here, so a changed form persists only when this runs.
    m_settings.SetInt(SettingsSection, DateFormatKey, static_cast<int>(m_form));
}

// ---- draws in use ----

void Workspace::RefreshStatistics() {
    for (auto* l : m_listeners) l->RefreshStatistics();
    const int count = static_cast<int>(m_history.Count());
    // Clamped after the listeners refresh: a winning-filter basis of 50 with 30 draws held becomes
    // 30.
    if (m_winningFilterDraws > count) m_winningFilterDraws = count;
}

void Workspace::RepaintFilters() {
    for (auto* l : m_listeners) l->RepaintFilters();
}

void Workspace::FillUseSelector() {
    m_bar.useEntries.clear();
    m_bar.useSelected = -1;
    const int count = static_cast<int>(m_history.Count());
    // No draws in use disables the selector and leaves it empty.
    m_bar.useEnabled = m_drawsInUse != 0;
    if (m_bar.useEnabled) {
        // For 3 draws the entries are last draw, last 2 draws and all 3 draws; a single draw gets
        // only the last-draw entry, since i == 1 is tested first.
        for (int i = 1; i <= count; ++i) {
            if (i == 1)
                m_bar.useEntries.push_back(msg::UseLastDraw);
            else if (i < count)
                m_bar.useEntries.push_back(fmt::sprintf(msg::UseLastDraws, i));
            else
                m_bar.useEntries.push_back(fmt::sprintf(msg::UseAllDraws, i));
        }
        // Draws in use of 5 with 3 held select index 2, the all-draws entry.
        m_bar.useSelected = std::min(m_drawsInUse, count) - 1;
    }
    for (auto* l : m_listeners) l->DrawsBarChanged();
}

void Workspace::SetDrawsInUse(int selectedPosition) {
    // Positions are zero-based and bounded by the draws held; position 0 means one draw in use.
    if (selectedPosition < 0 || selectedPosition >= static_cast<int>(m_history.Count())) return;
    CountPause pause(*this);
    m_drawsInUse = selectedPosition + 1;
    // Copied into the definition as well, so a later lottery save records it.
    m_def.DrawsInUse = m_drawsInUse;
    m_bar.useSelected = selectedPosition;
    // Winning number sets are cleared before the statistics refresh and the filter repaint.
    for (auto* l : m_listeners) l->ClearWinningNumberSets();
    RefreshStatistics();
    RepaintFilters();
    for (auto* l : m_listeners) l->FocusActiveChild();
}

void Workspace::HistoryChanged() {
    const int count = static_cast<int>(m_history.Count());
    // The last Use entry is the all-draws one; when it is chosen, the draws in use follow the
    // count, so adding a draw to 10 shown as all gives 11 in use.
    const bool showsAll =
        !m_bar.useEntries.empty() && m_bar.useSelected == static_cast<int>(m_bar.useEntries.size()) - 1;
    if (showsAll || m_drawsInUse <= 0 || m_drawsInUse > count) m_drawsInUse = count;
    // The date lists and "Total draws:" follow the draws now held, not those the last load found. (With
    // draw days the save has just reloaded and shown its own lists; a range keeps the dates chosen.)
    if (m_def.DrawDays == 0 && !m_bar.datesEnabled) {
        m_bar.fromList.clear();
        m_bar.toList.clear();
        // Labels are rebuilt from every held entry; both lists start the same, with from on the
        // last entry and to on the first.
        for (const auto& e : m_history.Entries()) m_bar.fromList.push_back({DrawDateLabel(e.record, m_def), e.key});
        m_bar.toList = m_bar.fromList;
        m_bar.fromSelected = static_cast<int>(m_bar.fromList.size()) - 1;
        m_bar.toSelected = m_bar.toList.empty() ? -1 : 0;
        m_bar.totalDraws = count;
    }
    // The statistics are refreshed first, then the selector is filled, then the filters are
    // repainted.
    RefreshStatistics();
    FillUseSelector();
    RepaintFilters();
}

// ---- opening ----

bool Workspace::OpenLottery(bool interactive, int* requestedDrawsInUse, bool offerDownload) {
    // Saves killed before their end may have left temporary files; their writers are gone.
    RemoveStaleTemporaryFiles(m_dir);
    // An empty setting means no lottery has been chosen yet, so the service is asked to let the
    // user pick one.
    const std::string current = CurrentLotteryFile();
    if (!current.empty()) {
        if (!CheckBareName(current)) return false;
        // When the service does not refresh, the local history is loaded, and the open fails only
        // when no draw is held; the default service refreshes nothing, so without a plugged-in
        // service this path is always taken.
        if (!m_updates->RefreshLottery(current)) {
            LoadHistory(false, false, true);
            if (m_history.Empty()) return false;
        }
    } else if (!m_updates->ChooseLottery()) {
        return false;
    }
    SetUpOpenedLottery(interactive, requestedDrawsInUse, offerDownload);
    return true;
}

bool Workspace::OpenAnotherLottery() {
    CountPause pause(*this);
    // The pause covers the choice and the whole reopen; a choice that leaves no draws opens
    // nothing.
    if (!m_updates->ChooseLottery() || m_history.Empty()) return false;
    return OpenLottery(true, nullptr, true);
}

void Workspace::SetUpOpenedLottery(bool interactive, int* requestedDrawsInUse, bool offerDownload) {
    // Listeners take aside what belongs to the previous lottery before anything is derived from
    // the new definition.
    for (auto* l : m_listeners) l->LotteryClosing();
    m_derived = DeriveValues(m_def);

    if (interactive) {
        bool outerInnerSelected = false;
        for (auto* l : m_listeners) outerInnerSelected = outerInnerSelected || l->OuterInnerFilterSelected();
        // Only interactive opens drop the filter selection, when the shape changed or when an
        // outer-inner group is selected but the coupon has no outer-inner data; the shape flag is
        // cleared once handled.
        if (m_shapeChanged || (!m_def.Coupon.HasOuterInnerData() && outerInnerSelected)) {
            for (auto* l : m_listeners) l->DropFilterSelection();
            m_shapeChanged = false;
        }
    }
    // Every open detaches the selection from its saved filter set.
    for (auto* l : m_listeners) l->DetachFilterSelection();
    LoadUserGroupRanges();

    // The offer is made only when no draws are held; choice 0 downloads, and if the history is
    // still empty the filters window is activated.
    if (offerDownload && m_history.Empty()) {
        if (m_prompt.Choose(msg::MissingHistory, {msg::DownloadHistoryNow, msg::DownloadHistoryLater}, 0) ==
            0)
            m_updates->DownloadCurrentLottery();
        if (m_history.Empty())
            for (auto* l : m_listeners) l->ActivateFiltersWindow();
    }

    const int count = static_cast<int>(m_history.Count());
    // A requested value overrides the stored one; zero, a negative value or more than the draws
    // held gives every draw, so 0 with 120 held gives 120.
    int inUse = requestedDrawsInUse ? *requestedDrawsInUse : m_def.DrawsInUse;
    if (inUse <= 0 || inUse > count) inUse = count;
    m_drawsInUse = inUse;
    if (requestedDrawsInUse) *requestedDrawsInUse = inUse;

    int winning = m_def.WinningFilterDraws;
    // A basis below 2 or above the draws held falls back to at most 50: 0 with 120 held gives 50,
    // and with 30 held it gives 30.
    if (winning < 2 || winning > count) winning = std::min(count, 50);
    // A basis above 300 is offered a reset to 50; declining keeps it.
    if (winning > 300 && m_prompt.Ask(fmt::sprintf(msg::WinningFilterBasis, winning), Buttons::YesNo,
                                      Icon::Information) == Answer::Yes)
        winning = 50;
    m_winningFilterDraws = winning;

    // Shape-dependent structures are rebuilt before the selector is filled and before the
    // statistics refresh below.
    for (auto* l : m_listeners) l->RebuildForShape();
    FillUseSelector();

    // The default filter file always exists; a filter file named by the lottery that has gone (or whose
    // name is not a plain file name) gives way to it.
    const std::string defaultFilter = DefaultFilterFileName();
    std::error_code ec;
    // Made only where nothing is: a link there, even one to nowhere, is left alone.
    CreateEmptyFile(PathOf(defaultFilter), nullptr);
    const std::string filter = m_def.FilterFileName.Text();
    if (filter != defaultFilter) {
        // A named filter file is used only if its name is bare, it is a regular file and it opens
        // for reading; otherwise the definition is pointed at the default file.
        const bool usable = IsBareFileName(filter) && fs::is_regular_file(PathOf(filter), ec) &&
                            std::ifstream(PathOf(filter)).is_open();
        if (!usable) m_def.FilterFileName.Set(defaultFilter);
    }

    // The same digits as the line-set extension: six numbers drawn from 49 give 6 and 49 in the
    // name.
    m_lineSetFileName =
        fmt::sprintf(msg::LineSetFile, m_def.SeparateBonusSet ? m_def.BonusBallsDrawn : m_def.NumbersDrawn,
                     m_def.HighestNumber);

    // Refreshed last, so the winning-filter basis is clamped to the draws held before listeners
    // hear that the open is complete.
    RefreshStatistics();
    for (auto* l : m_listeners) l->LotteryOpened();
}

}  // namespace tessor
