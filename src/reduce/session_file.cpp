/*
 * Saves and restores a lottery's session state as a checksummed, sectioned binary stream. Writing
 * builds each part in an Out buffer and hands it to SectionWriter, which feeds the same bytes both
 * to the file and to a running Checksum. Reading pulls bytes through In, which sums them in turn,
 * caps each section at its declared length and records any short or out-of-range read.
 * ReadSessionFile fills a local SessionState and checks every value, every section length, the
 * trailing checksum and the end of file before handing anything out. SetSessionFileAside can then
 * rename a damaged file out of the way.
 */
#include "reduce/session_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "lottery/lottery_def.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Magic = "TESSORST";

// Packs four characters low byte first, so a tag written by U32 appears in the file as the same
// four characters in the same order.
constexpr std::uint32_t Tag(const char (&t)[5]) {
    return std::uint32_t(std::uint8_t(t[0])) | std::uint32_t(std::uint8_t(t[1])) << 8 |
           std::uint32_t(std::uint8_t(t[2])) << 16 | std::uint32_t(std::uint8_t(t[3])) << 24;
}
constexpr std::uint32_t FiltersTag = Tag("FILT");
constexpr std::uint32_t LinesTag = Tag("LINE");
constexpr std::uint32_t ReductionTag = Tag("REDU");
constexpr std::uint32_t KeptTag = Tag("KEPT");
constexpr std::uint32_t EndTag = Tag("END ");

// Longer than any title the program makes; a longer one means a damaged file.
constexpr std::uint32_t MaxTitleBytes = 4096;
// Upper bound on the number-set count a reader accepts; it is checked before any set is allocated.
constexpr std::uint32_t MaxNumberSets = 10000;
// Upper bound on the stored bonus-choice count, likewise checked before allocating.
constexpr std::uint32_t MaxBonusChoice = 255;

// FNV-1a over 64-bit words (the tail zero-padded): cheap enough for a list of 14 million lines.
class Checksum {
  public:
    // Bytes are gathered into 64-bit words across calls, and a partial word left by one call is
    // completed by the next. The result therefore depends only on the byte stream and not on how
    // it was split. This matters because the writer and the reader cut the stream into different
    // pieces.
    void Update(std::span<const std::uint8_t> bytes) {
        std::size_t i = 0;
        while (i < bytes.size() && m_fill != 0) Push(bytes[i++]);
        // Once aligned on a word, whole words are mixed directly, built with the first byte lowest
        // to match Push.
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t w = 0;
            for (int b = 7; b >= 0; --b) w = w << 8 | bytes[i + std::size_t(b)];
            Mix(w);
        }
        while (i < bytes.size()) Push(bytes[i++]);
    }
    // The pending zero-padded word is folded in, then the total byte count. Streams that differ
    // only by trailing zero bytes therefore still hash differently.
    std::uint64_t Value() const {
        std::uint64_t h = m_hash;
        if (m_fill != 0) h = (h ^ m_word) * Prime;
        return (h ^ m_total) * Prime;
    }

  private:
    static constexpr std::uint64_t Prime = 0x100000001b3ULL;
    void Mix(std::uint64_t w) {
        m_hash = (m_hash ^ w) * Prime;
        m_total += 8;
    }
    // Places the byte at the next position of the pending word. The eighth byte completes the
    // word, which is then mixed like a whole one.
    void Push(std::uint8_t b) {
        m_word |= std::uint64_t(b) << (8 * m_fill);
        ++m_total;
        if (++m_fill == 8) {
            m_hash = (m_hash ^ m_word) * Prime;
            m_word = 0;
            m_fill = 0;
        }
    }
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
    std::uint64_t m_word = 0;
    int m_fill = 0;
    std::uint64_t m_total = 0;
};

// ---- writing ----

class Out {
  public:
    void U8(std::uint8_t v) { m_bytes.push_back(char(v)); }
    // Values are appended low byte first, whatever the host's byte order.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes.push_back(char(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(std::uint32_t(v)); }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) m_bytes.push_back(char(v >> (8 * i)));
    }
    void I64(std::int64_t v) { U64(std::uint64_t(v)); }
    // A text is a u32 byte count followed by the bytes, with no terminator.
    void Text(const std::string& s) {
        U32(std::uint32_t(s.size()));
        m_bytes += s;
    }
    template <class A>
    void I32s(const A& values) {
        // Each element is narrowed to a 32-bit int, so every value written this way takes four
        // bytes.
        for (auto v : values) I32(std::int32_t(v));
    }
    std::string& Bytes() { return m_bytes; }

  private:
    std::string m_bytes;
};

// The field order must match ReadConfig exactly. Only numberSets and bonusChoice carry a count.
// Every other part is read back as many times as a fresh FilterConfig holds entries, so writer and
// reader must agree on those sizes.
void WriteConfig(Out& o, const FilterConfig& c) {
    for (const auto& row : c.selected) o.I32s(row);
    o.I32s(c.mustPass);
    // These four are read back together as one group, in this order.
    o.I32(c.allowFailCategories);
    o.I32(c.minFailCategories);
    o.I32(c.allowFailSets);
    o.I32(c.minFailSets);
    o.I32s(c.bankerFlags);
    o.U32(std::uint32_t(c.numberSets.size()));
    for (const NumberSet& s : c.numberSets) {
        o.I32s(s.members);
        o.I32(s.locked);
        o.I32(s.maxCount);
        o.I32(s.minCount);
        o.I32(s.ballPosition);
    }
    for (const PairFilter& f : c.pairFilters) {
        o.I32(f.active);
        o.I32s(f.first);
        o.I32s(f.second);
        o.I32(f.maxCount);
        o.I32(f.minCount);
    }
    for (const TriadFilter& f : c.triadFilters) {
        o.I32(f.active);
        o.I32s(f.first);
        o.I32s(f.second);
        o.I32s(f.third);
        o.I32(f.maxCount);
        o.I32(f.minCount);
    }
    o.I32s(c.historyFlags);
    o.U32(std::uint32_t(c.bonusChoice.size()));
    o.I32s(c.bonusChoice);
}

// The order must match ReadStats: three per-level arrays, then the single bestMatch, then
// fewestAtLeast.
void WriteStats(Out& o, const CoverageStats& s) {
    o.I32s(s.bestMatchCount);
    o.I32s(s.maxEntries);
    o.I32s(s.worstEntries);
    o.I32(s.bestMatch);
    o.I32s(s.fewestAtLeast);
}

class SectionWriter {
  public:
    SectionWriter(AtomicFileWriter& file, FileError* error) : m_file(file), m_error(error) {}

    // Every byte written through Put is also summed. Bytes written to the file directly bypass the
    // checksum.
    bool Put(std::string_view bytes) {
        m_sum.Update({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        return m_file.Write(bytes, m_error);
    }
    bool Section(std::uint32_t tag, Out& payload) {
        Out head;
        head.U32(tag);
        // The length counts only the payload, not the 12-byte tag-and-length head.
        head.U64(payload.Bytes().size());
        return Put(head.Bytes()) && Put(payload.Bytes());
    }
    // A list section: its small head (flags and title), then the count and the lines as they are held.
    bool Lines(std::uint32_t tag, Out& head, const LineList& lines) {
        // The count goes into the head first, so that the section length below includes its 8
        // bytes.
        head.U64(std::uint64_t(lines.Count()));
        Out section;
        section.U32(tag);
        // The length is fixed before any line is written: the head size plus each line's in-memory
        // size. ReadLines expects this total to fill the payload exactly.
        section.U64(head.Bytes().size() + std::uint64_t(lines.Count()) * sizeof(Line));
        if (!Put(section.Bytes()) || !Put(head.Bytes())) return false;
        bool ok = true;
        // Lines are written straight from the list's runs without copying. After the first failed
        // write, the remaining runs are skipped.
        lines.ForEachRun([&](std::span<const Line> run) {
            if (ok) ok = Put({reinterpret_cast<const char*>(run.data()), run.size() * sizeof(Line)});
        });
        return ok;
    }
    std::uint64_t Sum() const { return m_sum.Value(); }

  private:
    AtomicFileWriter& m_file;
    FileError* m_error;
    Checksum m_sum;
};

// ---- reading ----

class In {
  public:
    In(std::ifstream& file, Checksum& sum) : m_file(file), m_sum(sum) {}

    // A read past the current section's limit, or a short read, records a failure. Only bytes
    // actually read are summed, so the reader's sum follows the same stream as the writer's.
    bool Bytes(void* out, std::size_t n) {
        if (n > m_left) return Fail();
        if (!m_file.read(static_cast<char*>(out), std::streamsize(n))) return Fail();
        m_left -= n;
        m_sum.Update({static_cast<const std::uint8_t*>(out), n});
        return true;
    }
    bool U8(std::uint8_t& v) { return Bytes(&v, 1); }
    bool U32(std::uint32_t& v) {
        std::array<std::uint8_t, 4> b{};
        if (!Bytes(b.data(), b.size())) return false;
        v = 0;
        // Assembled from the highest byte down, which undoes Out's low-byte-first order.
        for (int i = 3; i >= 0; --i) v = v << 8 | b[std::size_t(i)];
        return true;
    }
    bool I32(std::int32_t& v) {
        std::uint32_t u = 0;
        if (!U32(u)) return false;
        v = std::int32_t(u);
        return true;
    }
    bool U64(std::uint64_t& v) {
        std::array<std::uint8_t, 8> b{};
        if (!Bytes(b.data(), b.size())) return false;
        v = 0;
        for (int i = 7; i >= 0; --i) v = v << 8 | b[std::size_t(i)];
        return true;
    }
    bool Flag(bool& v) {
        std::uint8_t b = 0;
        // A flag must be the byte 0 or 1; any other value fails.
        if (!U8(b) || b > 1) return Fail();
        v = b != 0;
        return true;
    }
    bool Text(std::string& s) {
        std::uint32_t n = 0;
        // The length is checked against MaxTitleBytes before the resize, so a damaged length
        // cannot request a huge allocation.
        if (!U32(n) || n > MaxTitleBytes) return Fail();
        s.resize(n);
        return n == 0 || Bytes(s.data(), n);
    }
    // Each value must lie in lo..hi.
    template <class A>
    bool I32s(A&& values, std::int32_t lo, std::int32_t hi) {
        // The first out-of-range value stops the read and records the failure. Elements before it
        // have already been overwritten.
        for (auto& v : values) {
            std::int32_t x = 0;
            if (!I32(x) || x < lo || x > hi) return Fail();
            v = x;
        }
        return true;
    }
    // Skipped bytes go through Bytes, so they count against the limit and are summed like any
    // others.
    bool Skip(std::uint64_t n) {
        std::array<std::uint8_t, 4096> scratch{};
        while (n > 0) {
            const std::size_t step = std::size_t(std::min<std::uint64_t>(n, scratch.size()));
            if (!Bytes(scratch.data(), step)) return false;
            n -= step;
        }
        return true;
    }
    // The payload of the section being read: reads past it fail.
    void Limit(std::uint64_t n) { m_left = n; }
    std::uint64_t Left() const { return m_left; }
    void Unlimit() { m_left = UINT64_MAX; }
    bool Fail() {
        m_failed = true;
        return false;
    }
    bool Failed() const { return m_failed; }

  private:
    std::ifstream& m_file;
    Checksum& m_sum;
    std::uint64_t m_left = UINT64_MAX;
    bool m_failed = false;
};

// Reads back exactly what WriteConfig wrote, in the same order. Bounds that depend on the lottery
// use the current shape: k numbers drawn from 1..n.
bool ReadConfig(In& in, const LineShape& shape, FilterConfig& c) {
    const int k = shape.numbersDrawn, n = shape.highestNumber;
    for (auto& row : c.selected)
        if (!in.I32s(row, 0, 7)) return false;
    if (!in.I32s(c.mustPass, 0, 1)) return false;
    std::array<std::int32_t, 4> fail{};
    // Each fail setting must lie in 0..999, and a minimum must not exceed its allowance. For
    // example, allowFailCategories 2 with minFailCategories 3 fails.
    if (!in.I32s(fail, 0, 999) || fail[1] > fail[0] || fail[3] > fail[2]) return in.Fail();
    c.allowFailCategories = fail[0];
    c.minFailCategories = fail[1];
    c.allowFailSets = fail[2];
    c.minFailSets = fail[3];
    if (!in.I32s(c.bankerFlags, 0, 1)) return false;
    // Banker flags past the highest number must be zero; with n = 49, that is every flag from
    // index 50 on.
    for (std::size_t i = std::size_t(n) + 1; i < c.bankerFlags.size(); ++i)
        if (c.bankerFlags[i] != 0) return in.Fail();
    std::uint32_t sets = 0;
    // The set count is bounded before assign, so a damaged count cannot allocate without limit.
    if (!in.U32(sets) || sets > MaxNumberSets) return in.Fail();
    c.numberSets.assign(sets, NumberSet{});
    for (NumberSet& s : c.numberSets) {
        if (!in.I32s(s.members, 0, 1)) return false;
        for (std::size_t i = std::size_t(n) + 1; i < s.members.size(); ++i)
            if (s.members[i] != 0) return in.Fail();
        std::array<std::int32_t, 1> locked{};
        std::array<std::int32_t, 3> counts{};
        if (!in.I32s(locked, 0, 1) || !in.I32s(counts, 0, k)) return false;
        s.locked = locked[0];
        s.maxCount = counts[0];
        s.minCount = counts[1];
        s.ballPosition = counts[2];
        s.passCount = 0;  // worked out again when wanted
    }
    // Reads the active flag, then each number column in 0..n, then the max and min bounds. The
    // comma expression stores the fields only after every read has succeeded, because && stops at
    // the first failure.
    auto combos = [&](auto& f, auto&... columns) {
        std::array<std::int32_t, 1> active{};
        std::array<std::int32_t, 2> bounds{};
        return in.I32s(active, 0, 1) && (in.I32s(columns, 0, n) && ...) && in.I32s(bounds, 0, MaxCombos) &&
               ((f.active = active[0], f.maxCount = bounds[0], f.minCount = bounds[1]), true);
    };
    for (PairFilter& f : c.pairFilters)
        if (!combos(f, f.first, f.second)) return false;
    for (TriadFilter& f : c.triadFilters)
        if (!combos(f, f.first, f.second, f.third)) return false;
    if (!in.I32s(c.historyFlags, 0, 1)) return false;
    std::uint32_t bonus = 0;
    if (!in.U32(bonus) || bonus > MaxBonusChoice) return in.Fail();
    c.bonusChoice.assign(bonus, 0);
    // std::max keeps the upper bound at least 1, so a lottery without bonus numbers still gives
    // the valid range 1..1.
    if (!in.I32s(c.bonusChoice, 1, std::max(1, shape.MaxBonusNumber()))) return false;
    // The bonus choice must be strictly ascending, meaning sorted with no two equal neighbours.
    // For example, 1 3 7 passes and 3 3 fails.
    if (!std::is_sorted(c.bonusChoice.begin(), c.bonusChoice.end()) ||
        std::adjacent_find(c.bonusChoice.begin(), c.bonusChoice.end()) != c.bonusChoice.end())
        return in.Fail();
    return true;
}

bool ReadStats(In& in, CoverageStats& s) {
    constexpr std::int32_t Big = 0x7FFFFFFF;
    // bestMatch is read through a one-element span so the same range check limits it to 0..7.
    return in.I32s(s.bestMatchCount, 0, Big) && in.I32s(s.maxEntries, 0, Big) &&
           in.I32s(s.worstEntries, 0, Big) && in.I32s(std::span(&s.bestMatch, 1), 0, 7) &&
           in.I32s(s.fewestAtLeast, 0, Big);
}

// A line of the lottery: the main numbers ascending in 1..highest, unused places 0, bonus numbers only in
// the places the lottery draws and within its bonus numbers.
bool FitsShape(const Line& line, const LineShape& shape) {
    const int k = shape.numbersDrawn;
    // Starting at 0 forces the first number to be at least 1. Each later number must exceed the
    // one before, so duplicates and descending order fail.
    int previous = 0;
    for (int i = 0; i < k; ++i) {
        const int v = line[i];
        if (v <= previous || v > shape.highestNumber) return false;
        previous = v;
    }
    for (int i = k; i < 6; ++i)
        if (line[i] != 0) return false;
    // Bonus places follow the main ones but never start before place 6. For example, with 6 drawn
    // and 1 bonus ball, place 6 may hold a bonus number up to MaxBonusNumber and place 7 must be
    // 0.
    const int firstBonus = std::max(6, k);
    for (int i = firstBonus; i < 8; ++i) {
        const int v = line[i];
        if (v != 0 && (i - firstBonus >= shape.bonusBallsDrawn || v > shape.MaxBonusNumber())) return false;
    }
    return true;
}

// The list part of a section after its head: the count, then count lines filling the rest of the payload.
bool ReadLines(In& in, const LineShape& shape, LineList& out) {
    std::uint64_t count = 0;
    // The count is compared with Left divided by the line size before multiplying, so the product
    // cannot overflow. The lines must then fill the rest of the payload exactly.
    if (!in.U64(count) || count > in.Left() / sizeof(Line) || count * sizeof(Line) != in.Left())
        return in.Fail();
    // A failed reserve or append throws bad_alloc, which ReadSessionFile reports as OutOfMemory.
    if (!out.Reserve(std::int64_t(count))) throw std::bad_alloc();
    // Lines are read in blocks of at most 65536, so this buffer stays bounded whatever the count.
    std::vector<Line> block(std::size_t(std::min<std::uint64_t>(count, 65536)));
    while (count > 0) {
        const std::size_t step = std::size_t(std::min<std::uint64_t>(count, block.size()));
        if (!in.Bytes(block.data(), step * sizeof(Line))) return false;
        for (std::size_t i = 0; i < step; ++i) {
            if (!FitsShape(block[i], shape)) return in.Fail();
            if (!out.Append(block[i])) throw std::bad_alloc();
        }
        count -= step;
    }
    return true;
}

bool ReadShape(In& in, LineShape& shape) {
    std::array<std::int32_t, 5> v{};
    // Each shape value must lie in 0..255. Whether the shape matches the current lottery is
    // decided later by SameShape.
    if (!in.I32s(v, 0, 255)) return false;
    shape.numbersDrawn = v[0];
    shape.highestNumber = v[1];
    shape.bonusBallsDrawn = v[2];
    shape.bonusSetSize = v[3];
    shape.separateBonusSet = v[4] != 0;
    return true;
}

bool SameShape(const LineShape& a, const LineShape& b) {
    return a.numbersDrawn == b.numbersDrawn && a.highestNumber == b.highestNumber &&
           a.bonusBallsDrawn == b.bonusBallsDrawn && a.bonusSetSize == b.bonusSetSize &&
           a.separateBonusSet == b.separateBonusSet;
}

FileError ErrorOf(const fs::path& path, int err) {
    // An errno of 0 gives an empty message, and the file is named by its file name only.
    return {err != 0 ? std::generic_category().message(err) : std::string(), path.filename().string()};
}

}  // namespace

// The name is the lottery file's stem plus ".state". It is checked as a bare file name both before
// and after being built.
std::string SessionFileName(const LotteryDef& def) {
    if (!def.IsOpen()) return {};
    const std::string lottery = def.LotteryFileName();
    if (!IsBareFileName(lottery)) return {};
    const std::string name = fs::path(lottery).stem().string() + ".state";
    return IsBareFileName(name) ? name : std::string();
}

bool WriteSessionFile(const fs::path& path, const LineShape& shape, const SessionView& state,
                      FileError* error) {
    AtomicFileWriter file(path);
    if (!file.Open(error)) return false;
    SectionWriter w(file, error);

    // The head is not a section: it has no tag or length, only the magic, version and shape. It is
    // still summed.
    Out head;
    head.Bytes() += Magic;
    head.U32(SessionFileVersion);
    head.I32(shape.numbersDrawn);
    head.I32(shape.highestNumber);
    head.I32(shape.bonusBallsDrawn);
    head.I32(shape.bonusSetSize);
    head.I32(shape.separateBonusSet ? 1 : 0);
    // From here on, each write runs only while every earlier write has succeeded.
    bool ok = w.Put(head.Bytes());

    Out filters;
    filters.U8(state.filters.Modified() ? 1 : 0);
    filters.U8(state.filtersDetached ? 1 : 0);
    filters.Text(state.filters.Title());
    WriteConfig(filters, state.filters.Config());
    ok = ok && w.Section(FiltersTag, filters);

    Out lines;
    lines.U8(state.linesModified ? 1 : 0);
    lines.Text(state.linesTitle);
    ok = ok && w.Lines(LinesTag, lines, state.lines);

    Out reduction;
    reduction.I32(state.reduction.reducedBy);
    reduction.I32(state.reduction.resultsShown);
    WriteStats(reduction, state.reduction.bestStats);
    ok = ok && w.Section(ReductionTag, reduction);

    Out kept;
    kept.U8(state.keptModified ? 1 : 0);
    kept.Text(state.keptTitle);
    ok = ok && w.Lines(KeptTag, kept, state.reduction.keptFullList);

    // The end tag is summed; its length and the sum itself are not.
    Out endTag;
    endTag.U32(EndTag);
    ok = ok && w.Put(endTag.Bytes());
    Out end;
    // The end length is always 8, the size of the sum. Both values are written to the file
    // directly, so they stay out of the checksum.
    end.U64(8);
    end.U64(w.Sum());
    ok = ok && file.Write(end.Bytes(), error);
    if (!ok) {
        file.Abandon();
        return false;
    }
    return file.Commit(error);
}

SessionReadStatus ReadSessionFile(const fs::path& path, const LineShape& shape, SessionState& out,
                                  FileError* error) {
    std::error_code ec;
    // Only a definite no-such-file result gives Missing. If existence cannot be checked, opening
    // is still tried.
    if (!fs::exists(path, ec)) {
        if (!ec) return SessionReadStatus::Missing;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        if (error) *error = ErrorOf(path, errno);
        // When opening fails, MayExist decides between Unreadable and Missing. The error carries
        // errno in either case.
        return MayExist(path) ? SessionReadStatus::Unreadable : SessionReadStatus::Missing;
    }
    Checksum sum;
    In in(file, sum);
    // Everything is read into this local state. out receives it only after every check has passed.
    SessionState state;
    try {
        std::array<char, 8> magic{};
        std::uint32_t version = 0;
        if (!in.Bytes(magic.data(), magic.size()) || std::string_view(magic.data(), magic.size()) != Magic ||
            !in.U32(version) || version != SessionFileVersion)
            return SessionReadStatus::Damaged;
        LineShape written;
        if (!ReadShape(in, written)) return SessionReadStatus::Damaged;
        bool seenFilters = false, seenLines = false;
        for (;;) {
            std::uint32_t tag = 0;
            std::uint64_t length = 0;
            // The end tag stops the loop before any length is read, matching the writer, which
            // sums the tag but not what follows it.
            if (!in.U32(tag)) return SessionReadStatus::Damaged;
            if (tag == EndTag) break;
            if (!in.U64(length)) return SessionReadStatus::Damaged;
            // Before anything is read into memory: a file for other numbers is of no use.
            if (!SameShape(written, shape)) return SessionReadStatus::OtherShape;
            // Reads inside the payload are capped at its declared length, so one section cannot
            // run into the next.
            in.Limit(length);
            bool ok = true;
            if (tag == FiltersTag) {
                bool modified = false;
                std::string title;
                FilterConfig config;
                ok = in.Flag(modified) && in.Flag(state.filtersDetached) && in.Text(title) &&
                     ReadConfig(in, shape, config);
                // These parts are stored even after a failed read, but a failure returns Damaged
                // below and the local state is dropped.
                state.filters.SetTitle(std::move(title));
                state.filters.Config() = std::move(config);
                state.filters.SetModified(modified);
                // Filters and lines sections that read through set these flags, and both sections
                // are required at the end. Reduction and kept sections may be absent.
                seenFilters = ok;
            } else if (tag == LinesTag) {
                ok = in.Flag(state.linesModified) && in.Text(state.linesTitle) && ReadLines(in, shape, state.lines);
                seenLines = ok;
            } else if (tag == ReductionTag) {
                // reducedBy must lie in 0..numbersDrawn and resultsShown in 0..1.
                ok = in.I32(state.reduction.reducedBy) && in.I32(state.reduction.resultsShown) &&
                     ReadStats(in, state.reduction.bestStats) && state.reduction.reducedBy >= 0 &&
                     state.reduction.reducedBy <= shape.numbersDrawn && state.reduction.resultsShown >= 0 &&
                     state.reduction.resultsShown <= 1;
            } else if (tag == KeptTag) {
                ok = in.Flag(state.keptModified) && in.Text(state.keptTitle) &&
                     ReadLines(in, shape, state.reduction.keptFullList);
            } else {
                // An unknown tag is skipped by its length, and its bytes are still summed.
                ok = in.Skip(length);
            }
            // Every section must use its whole payload; leftover bytes mean the file is damaged.
            if (!ok || in.Left() != 0) return SessionReadStatus::Damaged;
            in.Unlimit();
        }
        // The sum covers every byte up to and including the end tag.
        const std::uint64_t computed = sum.Value();
        std::uint64_t length = 0, stored = 0;
        Checksum ignore;
        // The tail is read with a separate checksum, so the stored length and sum do not change
        // the computed value.
        In tail(file, ignore);
        if (!tail.U64(length) || length != 8 || !tail.U64(stored) || stored != computed)
            return SessionReadStatus::Damaged;
        // Any byte after the checksum makes the file Damaged.
        if (file.peek() != std::char_traits<char>::eof()) return SessionReadStatus::Damaged;
        if (!seenFilters || !seenLines) return SessionReadStatus::Damaged;
    } catch (const std::bad_alloc&) {
        return SessionReadStatus::OutOfMemory;
    }
    out = std::move(state);
    return SessionReadStatus::Loaded;
}

std::optional<std::string> SetSessionFileAside(const fs::path& path) {
    // Tries ".damaged", then ".damaged1" up to ".damaged99". Names that exist, or whose existence
    // cannot be checked, are passed over.
    for (int i = 0; i < 100; ++i) {
        fs::path aside = path;
        aside += i == 0 ? std::string(".damaged") : ".damaged" + std::to_string(i);
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        // Only the first free name is tried: if that rename fails, nullopt is returned at once.
        fs::rename(path, aside, ec);
        if (!ec) return aside.filename().string();
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tessor
