/*
 * Parses the update index text into an UpdateIndex and checks the names and locations taken from
 * it. Each line is lower-cased before matching, so headers, keys, paths and lottery names are
 * case-insensitive and stored in lower case. The number after "[loadlots]" is checked against the
 * program's version, and the section is ignored when the program is too old. ResolveLocation later
 * joins a [paths] base with a file name. It allows only a plain relative path under the root, or
 * an http(s) base on the root's own host.
 */
#include "net/update_index.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <unordered_set>

#include "lottery/file_io.h"

namespace tessor {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // Casting to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The dot is left out here; callers that allow it add it themselves.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

std::string_view StripSlashes(std::string_view s) {
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return s;
}

// Path parts of [A-Za-z0-9_.-] separated by single "/", none of them "." or "..".
bool IsPlainPath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    // The "<=" also checks the part after a final "/", so "a/" and "a//b" fail while "a/b.c"
    // passes. When no "/" remains, start becomes size+1 and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (!IsNameChar(c) && c != '.') return false;
        start = end + 1;
    }
    return true;
}

// The host of an http(s) location, in lower case without user or port; empty for anything else.
std::string WebHost(std::string_view location) {
    const auto scheme = location.find("://");
    if (scheme == std::string_view::npos) return {};
    const std::string kind = Lower(location.substr(0, scheme));
    if (kind != "http" && kind != "https") return {};
    std::string_view authority = location.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A bracketed IPv6 host keeps its brackets, so its colons are not taken for a port. If "]" is
    // missing, npos+1 wraps to 0 and the host comes out empty.
    if (!authority.empty() && authority.front() == '[')
        authority = authority.substr(0, authority.find(']') + 1);
    else
        authority = authority.substr(0, authority.find(':'));
    return Lower(authority);
}

}  // namespace

UpdateIndex ParseUpdateIndex(std::string_view text, int version) {
    enum class Section { None, Paths, Lotteries, LoadLots, Skipped };
    UpdateIndex index;
    Section section = Section::None;
    // Names already taken: a hash set keeps the parse linear however many names a hostile index repeats.
    std::unordered_set<std::string> taken;
    for (const std::string& raw : SplitLines(text)) {
        const std::string line = Lower(raw);
        // Headers are found anywhere in a line, not only at its start.
        if (line.size() < 2 || line.compare(0, 2, "//") == 0) continue;
        if (line.find("[paths]") != std::string::npos) {
            section = Section::Paths;
            continue;
        }
        if (line.find("[lotteries]") != std::string::npos) {
            section = Section::Lotteries;
            continue;
        }
        if (const auto at = line.find("[loadlots]"); at != std::string::npos) {
            // 10 is the length of "[loadlots]". With "[loadlots] 3" and version 2 the section is
            // skipped. A missing or unreadable number leaves needed at 0.
            const std::string_view rest = Trim(std::string_view(line).substr(at + 10));
            int needed = 0;
            std::from_chars(rest.data(), rest.data() + rest.size(), needed);
            section = version >= needed ? Section::LoadLots : Section::Skipped;
            continue;
        }
        const std::string_view value = Trim(line);
        if (section == Section::Paths) {
            // Keys match as prefixes, and a later line with the same key overwrites the earlier
            // one.
            static constexpr std::pair<std::string_view, std::string UpdateIndex::*> keys[] = {
                {"lottery2=", &UpdateIndex::lotteryBase},
                {"history2=", &UpdateIndex::historyBase},
                {"history_full2=", &UpdateIndex::historyFullBase},
            };
            for (const auto& [key, field] : keys)
                if (value.substr(0, key.size()) == key)
                    index.*field = std::string(Trim(value.substr(key.size())));
        } else if (section == Section::LoadLots && !value.empty()) {
            // "abc" becomes "abc.lot". A refused entry is kept in rejected as written. A repeated
            // name is dropped and the first occurrence keeps its place.
            const std::string name = std::string(value) + ".lot";
            if (!IsUpdateFileName(name, ".lot"))
                index.rejected.push_back(std::string(value));
            else if (taken.insert(name).second)
                index.lotteries.push_back(name);
        }
    }
    return index;
}

bool IsUpdateFileName(std::string_view name, std::string_view extension) {
    if (name.size() <= extension.size()) return false;
    const std::string_view stem = name.substr(0, name.size() - extension.size());
    // The stem must be 1 to 12 name characters, so "a.b.lot" fails on its dot.
    if (stem.empty() || stem.size() > 12) return false;
    if (Lower(name.substr(stem.size())) != Lower(extension)) return false;
    return std::all_of(stem.begin(), stem.end(), IsNameChar);
}

std::string IndexLocation(std::string_view root) {
    // Trailing slashes are stripped so that "root/" does not produce a double slash.
    return std::string(StripSlashes(root)) + "/" + IndexPath;
}

std::optional<std::string> ResolveLocation(std::string_view root, std::string_view base,
                                           std::string_view fileName) {
    base = StripSlashes(Trim(base));
    // An empty base, for example a key the index never set, resolves to nothing.
    if (base.empty() || fileName.empty()) return std::nullopt;
    if (const auto scheme = base.find("://"); scheme != std::string_view::npos) {
        const std::string kind = Lower(base.substr(0, scheme));
        if (kind != "http" && kind != "https") return std::nullopt;
        const std::string_view rest = base.substr(scheme + 3);
        const auto slash = rest.find('/');
        if (rest.empty() || slash == 0) return std::nullopt;
        if (slash != std::string_view::npos && !IsPlainPath(rest.substr(slash + 1))) return std::nullopt;
        // The host part may hold only name characters, dots and colons, so user info containing
        // "@" is refused.
        for (char c : rest.substr(0, slash))
            if (!IsNameChar(c) && c != '.' && c != ':') return std::nullopt;
        // Only the server the user chose as the source: an index cannot send fetches elsewhere.
        const std::string host = WebHost(base);
        // A root that is not http(s) has an empty host, so no absolute base can match it.
        if (host.empty() || host != WebHost(root)) return std::nullopt;
        return std::string(base) + "/" + std::string(fileName);
    }
    if (!IsPlainPath(base)) return std::nullopt;
    // With root "r/", base "data" and file "a.lot", the result is "r/data/a.lot".
    return std::string(StripSlashes(root)) + "/" + std::string(base) + "/" + std::string(fileName);
}

}  // namespace tessor
