/*
 * Keeps a lottery's working state (filters, current list and what the last reduction left) across
 * runs and across switches between lotteries, by listening to the workspace. LotteryClosing brings
 * running work to rest and moves the window's lists into m_taken. LotteryOpened then either hands
 * them straight back, when the same lottery returns with the same shape, or writes them to the old
 * lottery's session file. After that it records the new lottery in m_lottery, m_fileName and
 * m_shape and reads its file. Save writes the live state through View, while a taken state is
 * written through ViewOf. Restore moves a state back into the window and the reduction feature.
 */
#include "ui/frame/session_keeper.h"

#include <utility>

#include "lottery/messages.h"
#include "ui/common/strings.h"
#include "ui/common/wait_cursor.h"
#include "ui/filters/filters_window.h"
#include "ui/reduce/reduction_feature.h"

namespace tessor {

namespace {

// Two shapes match only when all five drawing parameters agree. Any difference sends LotteryOpened
// past the in-memory restore.
bool SameShape(const LineShape& a, const LineShape& b) {
    return a.numbersDrawn == b.numbersDrawn && a.highestNumber == b.highestNumber &&
           a.bonusBallsDrawn == b.bonusBallsDrawn && a.bonusSetSize == b.bonusSetSize &&
           a.separateBonusSet == b.separateBonusSet;
}

// Builds the same view as View, but from a state held apart from the window, so a taken state can
// still be written after the window's lists were moved out.
SessionView ViewOf(const SessionState& s) {
    return {s.filters, s.filtersDetached, s.linesTitle, s.linesModified, s.lines, s.reduction, s.keptTitle,
            s.keptModified};
}

}  // namespace

CSessionKeeper::CSessionKeeper(Workspace& ws, CFiltersWindow& window, CReductionFeature& reduction)
    : m_ws(ws), m_window(window), m_reduction(reduction) {
    // The keeper is registered for its whole lifetime, and the destructor removes it, so the
    // workspace keeps no pointer to a destroyed keeper.
    m_ws.AddListener(this);
}

CSessionKeeper::~CSessionKeeper() {
    m_ws.RemoveListener(this);
}

void CSessionKeeper::Settle() {
    // Both sides are brought to rest before their state is read or taken, so the lists are not in
    // the middle of a build or a reduction.
    m_window.EndBuildNow();
    m_reduction.Settle();
}

SessionView CSessionKeeper::View() {
    return {m_window.Set(),
            m_window.Detached(),
            m_window.LineSetTitle(),
            m_window.LinesModified(),
            m_window.Engine().Lines(),
            m_reduction.State(),
            m_reduction.KeptTitle(),
            m_reduction.KeptModified()};
}

bool CSessionKeeper::Save() {
    // There is nothing to write when the definition gives no session file, no lottery is open, or
    // the open lottery is not the one the window's state belongs to. Each of these counts as
    // success.
    if (m_fileName.empty() || !m_ws.Def().IsOpen() || m_lottery != m_ws.Def().LotteryFileName()) return true;
    Settle();
    FileError error;
    bool written;
    {
        WaitCursor wait;
        // The wait cursor is scoped to the write alone, so it is gone before any error message
        // appears.
        written = WriteSessionFile(m_ws.PathOf(m_fileName), m_shape, View(), &error);
    }
    if (!written) ReportFileError(m_ws.GetPrompt(), error);
    return written;
}

void CSessionKeeper::LotteryClosing() {
    // An empty m_lottery means no lottery was open, so there is nothing to take.
    if (m_lottery.empty()) return;
    Settle();
    // The filters stay in the window (the next lottery keeps them when it has none of its own and its
    // numbers fit); the lists go with the lottery they belong to.
    SessionState s;
    // The filters are put into the state as well, so a file written for this lottery holds them,
    // while the window goes on showing its own.
    s.filters = m_window.Set();
    s.filtersDetached = m_window.Detached();
    s.linesTitle = m_window.LineSetTitle();
    s.linesModified = m_window.LinesModified();
    s.lines.TakeOver(m_window.Engine().Lines());
    ReductionState& r = m_reduction.MutableState();
    s.reduction.reducedBy = r.reducedBy;
    s.reduction.resultsShown = r.resultsShown;
    s.reduction.bestStats = r.bestStats;
    s.reduction.keptFullList.TakeOver(r.keptFullList);
    s.keptTitle = m_reduction.KeptTitle();
    s.keptModified = m_reduction.KeptModified();
    // The state is held until LotteryOpened, which consumes it whichever branch it takes.
    m_taken = std::move(s);
}

void CSessionKeeper::LotteryOpened() {
    // exchange empties m_taken at once, so a taken state is used at most once, even when this
    // method returns early.
    std::optional<SessionState> taken = std::exchange(m_taken, std::nullopt);
    const LotteryDef& def = m_ws.Def();
    const LineShape shape = LineShape::Of(def);
    // m_lottery still names the lottery that was closed, because Remember has not run yet.
    // Equality means the same file was opened again.
    if (taken && def.IsOpen() && def.LotteryFileName() == m_lottery) {
        // The same lottery set up again: with the same numbers everything stays as it was.
        if (SameShape(shape, m_shape)) {
            // Restore calls Remember itself, so the names and shape stay current on this early
            // return.
            Restore(*taken);
            return;
        }
    } else if (taken && !m_fileName.empty()) {
        // This branch is reached for a different lottery or when none is open. The taken state is
        // written under the old m_fileName and m_shape, which Remember has not yet replaced. When
        // the same lottery returns with new numbers, nothing is written and the taken state is
        // dropped.
        FileError error;
        bool written;
        {
            WaitCursor wait;
            written = WriteSessionFile(m_ws.PathOf(m_fileName), m_shape, ViewOf(*taken), &error);
        }
        if (!written) ReportFileError(m_ws.GetPrompt(), error);
    }
    // The taken state is dropped before the new file is read, whichever path led here.
    taken.reset();
    // Remember must run before RestoreFromFile, which reads m_fileName and m_shape.
    Remember();
    RestoreFromFile();
}

void CSessionKeeper::Remember() {
    const LotteryDef& def = m_ws.Def();
    m_lottery = def.IsOpen() ? def.LotteryFileName() : std::string();
    m_fileName = SessionFileName(def);
    m_shape = LineShape::Of(def);
}

void CSessionKeeper::RestoreFromFile() {
    // When the definition gives no session file name, the lottery opens with whatever the window
    // holds.
    if (m_fileName.empty()) return;
    const std::filesystem::path path = m_ws.PathOf(m_fileName);
    SessionState state;
    FileError error;
    SessionReadStatus status;
    {
        WaitCursor wait;
        // The file is read against the current shape. A file made for other numbers comes back as
        // OtherShape and is left alone.
        status = ReadSessionFile(path, m_shape, state, &error);
    }
    switch (status) {
        case SessionReadStatus::Loaded:
            Restore(state);
            break;
        case SessionReadStatus::Damaged: {
            // Set aside, so it is neither read again nor overwritten, and the lottery opens without it.
            const auto aside = SetSessionFileAside(path);
            // aside holds the new name when setting the file aside worked; otherwise a different
            // message names only the original file.
            m_ws.GetPrompt().Tell(aside ? str::Format(str::SessionDamaged, m_fileName, *aside).toStdString()
                                        : str::Format(str::SessionDamagedKept, m_fileName).toStdString(),
                                  Icon::Warning);
            break;
        }
        case SessionReadStatus::Unreadable:
            ReportFileError(m_ws.GetPrompt(), error);
            break;
        case SessionReadStatus::OutOfMemory:
            m_ws.GetPrompt().Tell(msg::OutOfMemory, Icon::Warning);
            break;
        // When there is no file yet, or one for other numbers, the lottery opens silently with the
        // window as it stands.
        case SessionReadStatus::Missing:
        case SessionReadStatus::OtherShape:
            break;
    }
}

void CSessionKeeper::Restore(SessionState& s) {
    // Remember runs first, so Save and a later close treat the restored state as belonging to the
    // open lottery.
    Remember();
    m_window.TakeFilters(s.filters, s.filtersDetached);
    LineList& lines = m_window.Engine().Lines();
    lines.TakeOver(s.lines);
    ReductionState& r = m_reduction.MutableState();
    r.reducedBy = s.reduction.reducedBy;
    r.resultsShown = s.reduction.resultsShown;
    r.bestStats = s.reduction.bestStats;
    r.keptFullList.TakeOver(s.reduction.keptFullList);
    m_reduction.SetKept(s.keptTitle, s.keptModified);
    // The count is read after the lines were moved in, so the window shows the size of the
    // restored list.
    m_window.SetLines(lines.Count(), s.linesTitle);
    m_window.SetLinesModified(s.linesModified);
}

}  // namespace tessor
