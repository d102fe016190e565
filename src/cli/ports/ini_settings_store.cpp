/*
 * Reads and writes settings in the INI text that QSettings uses, so the command line shares one
 * file with the windowed program. Load splits the file into logical lines with ScanLines, decodes
 * keys and values, and keeps single strings in m_values under "section/key"; a list is kept as
 * present but not a string. Each write takes the lock file, rereads the file, and replaces the
 * key's line or adds it to its section or a new one. It then writes the whole text through a
 * temporary file renamed over the old one, and only then updates m_values. Lines a write does not
 * touch, comments included, keep their bytes.
 */
#include "cli/ports/ini_settings_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace tessor {

namespace fs = std::filesystem;

namespace {

// Upper-case digits for the %XX escapes in keys; values use lower-case \x escapes.
constexpr char HexDigits[] = "0123456789ABCDEF";

// The C locale's whitespace, tested without the locale so reading a setting does not depend on the
// environment.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Takes unsigned so callers can pass bytes above 0x7F without sign trouble; such bytes never count
// as digits.
bool IsHex(unsigned c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must already have checked the character with IsHex; any other character falls to the
// last branch and gives a meaningless number.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Every caller passes at most 0xFFFF (four hex digits, or a value masked to 16 bits), so three
// bytes are enough; 0xE9, for example, becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Trims the IsSpace set from both ends; text of only spaces becomes "".
std::string Trimmed(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && IsSpace(s[a])) ++a;
    while (b > a && IsSpace(s[b - 1])) --b;
    return std::string(s.substr(a, b - a));
}

// One logical line of the file, as QSettings splits it: quotes may hold line ends, a backslash joins the
// next line, ';' starts a comment.
struct IniLine {
    // start and length index the whole file text; equals indexes the same text, not the line.
    std::size_t start = 0, length = 0;
    std::ptrdiff_t equals = -1;  // the first '=' outside quotes
};

// Walks the text once, jumping over runs of ordinary characters. Each line starts after leading
// whitespace and ends before an unquoted line end or a ';' that is not its first character; lines
// left empty are dropped.
std::vector<IniLine> ScanLines(std::string_view data) {
    std::vector<IniLine> lines;
    std::size_t pos = 0;
    const std::size_t n = data.size();
    while (pos < n) {
        IniLine line;
        std::size_t start = pos;
        while (start < n && IsSpace(data[start])) ++start;
        std::size_t i = start;
        bool inQuotes = false;
        while (i < n) {
            const char ch = data[i];
            // Only these six characters change the scan; all others are stepped over.
            if (ch != '\n' && ch != '\r' && ch != '"' && ch != ';' && ch != '=' && ch != '\\') {
                ++i;
                continue;
            }
            ++i;
            if (ch == '=') {
                // Only the first unquoted '=' counts, so "a=b=c" has key "a" and value "b=c".
                if (!inQuotes && line.equals == -1) line.equals = static_cast<std::ptrdiff_t>(i - 1);
            } else if (ch == '\n' || ch == '\r') {
                // A line end right at the start is an empty line: start moves past it and the scan
                // goes on.
                if (i == start + 1) {
                    ++start;
                } else if (!inQuotes) {
                    // i steps back so the line end stays out of the line; the next line's
                    // whitespace skip removes it.
                    --i;
                    break;
                }
            } else if (ch == '\\') {
                // The character after a backslash is taken whatever it is, so an escaped quote or
                // line end does not end the line; a CR LF or LF CR pair after the backslash is
                // taken as one.
                if (i < n) {
                    const char next = data[i++];
                    if (i < n) {
                        const char after = data[i];
                        if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n')) ++i;
                    }
                }
            } else if (ch == '"') {
                inQuotes = !inQuotes;
            } else {  // ';'
                // A ';' at the start of a line makes a comment: the rest of the line and the
                // whitespace after it are skipped, and the line starts again after them.
                if (i == start + 1) {
                    while (i < n && data[i] != '\n' && data[i] != '\r') ++i;
                    while (i < n && IsSpace(data[i])) ++i;
                    start = i;
                } else if (!inQuotes) {
                    --i;
                    break;
                }
            }
        }
        pos = i;
        line.start = start;
        // Zero length when the scan ended where the line began, e.g. on a comment that runs to the
        // end of the text.
        line.length = i > start ? i - start : 0;
        if (line.length > 0) lines.push_back(line);
        if (pos == start && pos < n) ++pos;  // never stand still
    }
    return lines;
}

// Decodes a key as QSettings writes it: "\" stands for "/", "%XX" for a character code and
// "%UXXXX" for a code point. Both go through AppendUtf8, so "%E9" gives the two UTF-8 bytes of
// U+00E9, not the single byte E9.
std::string UnescapedKey(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size();) {
        const char ch = key[i];
        if (ch == '\\') {
            out += '/';
            ++i;
        } else if (ch == '%' && i + 2 < key.size() && IsHex(key[i + 1]) && IsHex(key[i + 2])) {
            AppendUtf8(out, static_cast<std::uint32_t>(HexValue(key[i + 1]) * 16 + HexValue(key[i + 2])));
            i += 3;
        } else if (ch == '%' && i + 5 < key.size() && key[i + 1] == 'U' && IsHex(key[i + 2]) &&
                   IsHex(key[i + 3]) && IsHex(key[i + 4]) && IsHex(key[i + 5])) {
            std::uint32_t cp = 0;
            for (int k = 2; k < 6; ++k) cp = cp * 16 + static_cast<std::uint32_t>(HexValue(key[i + k]));
            AppendUtf8(out, cp);
            i += 6;
        } else {
            out += ch;
            ++i;
        }
    }
    return out;
}

// Removes trailing spaces and tabs, but never below limit, so spaces produced by an escape or
// inside quotes survive. For the value text a\t followed by two spaces, cur is "a", a tab and two
// spaces with limit 2, and the chop leaves "a" and the tab.
void ChopTrailingSpaces(std::string& s, std::size_t limit) {
    while (s.size() > limit && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
}

// A value as QSettings reads it: quotes, escapes, and a comma outside quotes making a list.
struct IniValue {
    bool isList = false;
    std::string text;               // a single value
    std::vector<std::string> list;  // a list
};

// Walks the value once, building cur: plain runs are copied as they stand, escapes are decoded,
// quotes are toggled, and each unquoted comma closes a list item. chopLimit marks the end of text
// that trailing-space trimming must not cut; it moves after each escape and each closing quote.
IniValue UnescapedValue(std::string_view str) {
    static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                    {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    IniValue v;
    std::string& cur = v.text;
    bool inQuotes = false, quoted = false;
    std::size_t i = 0;
    const std::size_t n = str.size();
    auto skipSpaces = [&] {
        while (i < n && (str[i] == ' ' || str[i] == '\t')) ++i;
    };
    skipSpaces();
    std::size_t chopLimit = cur.size();
    while (i < n) {
        const char c = str[i];
        if (c == '\\') {
            ++i;
            // A backslash at the very end is dropped.
            if (i >= n) break;
            const char e = str[i++];
            bool done = false;
            for (const auto& code : codes)
                if (e == code[0]) {
                    cur += code[1];
                    done = true;
                    break;
                }
            if (done) {
                chopLimit = cur.size();
                continue;
            }
            // Octal escapes start from their first digit and hex escapes from zero. Digits are
            // taken as far as they match and the value is kept to 16 bits, so "\x41" and "\101"
            // both give "A".
            if (e == 'x' || (e >= '0' && e <= '7')) {
                const int base = e == 'x' ? 16 : 8;
                std::uint32_t value = e == 'x' ? 0 : static_cast<std::uint32_t>(e - '0');
                // "\x" with no hex digit after it adds nothing.
                if (e == 'x' && (i >= n || !IsHex(static_cast<unsigned char>(str[i])))) {
                    chopLimit = cur.size();
                    continue;
                }
                while (i < n && (base == 16 ? IsHex(static_cast<unsigned char>(str[i]))
                                            : (str[i] >= '0' && str[i] <= '7'))) {
                    value = (value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(HexValue(str[i]))) &
                            0xFFFF;
                    ++i;
                }
                AppendUtf8(cur, value);
            } else if (e == '\n' || e == '\r') {
                if (i < n && (str[i] == '\n' || str[i] == '\r') && str[i] != e) ++i;
            }
            chopLimit = cur.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = cur.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted) ChopTrailingSpaces(cur, chopLimit);
            v.isList = true;
            v.list.push_back(cur);
            cur.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            // Copies a run up to the next backslash, quote or comma in one step.
            std::size_t j = i + 1;
            while (j < n && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
            cur.append(str.substr(i, j - i));
            i = j;
        }
    }
    // Trailing spaces after unquoted text are not part of the value, so "x  " reads as "x".
    if (!quoted) ChopTrailingSpaces(cur, chopLimit);
    if (v.isList) {
        v.list.push_back(cur);
        cur.clear();
    }
    return v;
}

// What QSettings makes of a stored string: "@@x" is "@x"; "@String(x)" and "@ByteArray(x)" are x;
// "@Invalid()" is no value.
std::optional<std::string> StringOf(const std::string& s) {
    // Example: "@@x" gives "@x", "@String(a)" gives "a", and "@Point(1 2)" or any other unknown
    // type is kept as it stands.
    if (s.rfind("@", 0) != 0) return s;
    if (s.rfind("@@", 0) == 0) return s.substr(1);
    for (const char* wrap : {"@String(", "@ByteArray("})
        if (s.rfind(wrap, 0) == 0 && s.back() == ')') return s.substr(std::strlen(wrap), s.size() - std::strlen(wrap) - 1);
    if (s == "@Invalid()") return std::nullopt;
    return s;
}

// Reads the whole file as bytes; returns false only when the file cannot be opened.
bool ReadFile(const fs::path& file, std::string* data) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *data = ss.str();
    return true;
}

// The lock QSettings takes while it writes (QLockFile): "<file>.lock" made exclusively, holding the
// process id, the program's name and the host name; a lock whose process is gone, or older than 30 s,
// is stale and is taken over.
class IniLock {
  public:
    // The lock sits beside the settings file, with ".lock" appended to its path.
    explicit IniLock(const fs::path& file) : m_path(file.string() + ".lock") {}
    // Only a lock this object created is removed; the file is unlinked before its descriptor
    // closes.
    ~IniLock() {
        if (m_fd < 0) return;
        ::unlink(m_path.c_str());
        ::close(m_fd);
    }
    // Tries to create the lock file exclusively every 20 ms for up to 10 s. A stale lock is
    // removed and retried at once, without waiting. On success the descriptor stays open, with
    // flock asked on it, until the destructor, so IsStale in another process sees the lock held.
    bool Lock(std::string* error) {
        using namespace std::chrono;
        const auto until = steady_clock::now() + seconds(10);
        for (;;) {
            m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                ::flock(m_fd, LOCK_EX | LOCK_NB);
                char host[256] = {};
                ::gethostname(host, sizeof host - 1);
                // Written in QLockFile's layout: process id, program name and host name, one per
                // line.
                const std::string text = std::to_string(::getpid()) + "\ntessor-cli\n" + host + "\n";
                if (::write(m_fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
                    *error = std::strerror(errno);
                    return false;
                }
                return true;
            }
            // Any failure other than an existing lock, such as a missing or read-only directory,
            // ends the attempt with the system's text.
            if (errno != EEXIST) {
                *error = std::strerror(errno);
                return false;
            }
            if (IsStale()) {
                ::unlink(m_path.c_str());
                continue;
            }
            if (steady_clock::now() > until) {
                *error = "the settings are locked by another program (" + m_path + ")";
                return false;
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
    }

  private:
    // A lock is stale when nobody holds flock on it and either its process id names no running
    // process or the file was last changed more than 30 s ago. A lock that vanished in the
    // meantime reads as not stale, and Lock simply tries again.
    bool IsStale() const {
        struct stat st {};
        if (::stat(m_path.c_str(), &st) != 0) return false;
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        // Whoever holds it open under flock is alive.
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        char buf[64] = {};
        const ssize_t got = ::read(fd, buf, sizeof buf - 1);
        ::close(fd);
        if (held) return false;
        long pid = 0;
        if (got > 0) pid = std::strtol(buf, nullptr, 10);
        // Only ESRCH proves the process gone; EPERM, a process of another user, leaves the age
        // test to decide.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
        return std::time(nullptr) - st.st_mtime > 30;
    }

    std::string m_path;
    int m_fd = -1;
};

// Replaces the file whole: a temporary file beside it, flushed, renamed over it.
bool ReplaceFile(const fs::path& file, const std::string& data, std::string* error) {
    std::error_code ec;
    // A failure here shows up as the mkstemp error below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string temp = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        *error = file.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    mode_t mode = 0;
    // Keeps the permissions of the file being replaced; a new file gets 0666 less the umask, as
    // open would give it, rather than mkstemp's 0600.
    if (::stat(file.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    std::size_t done = 0;
    bool ok = true;
    // Loops because write may take only part of the data, and retries when a signal interrupts it.
    while (done < data.size()) {
        const ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(w);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // Saved before close, which may change errno, so the write or fsync error is the one reported.
    const int savedErrno = errno;
    ::close(fd);
    // When only the rename fails, ok is still true, so the rename's errno is reported.
    if (ok && ::rename(temp.c_str(), file.c_str()) == 0) return true;
    *error = file.string() + ": " + std::strerror(ok ? errno : savedErrno);
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

// Loads at once; a missing or unreadable file leaves the store empty.
IniSettingsStore::IniSettingsStore(fs::path file) : m_file(std::move(file)) {
    Load();
}

// Example: TESSOR_HOME=/x gives /x/Tessor.ini. Otherwise the file is
// $XDG_CONFIG_HOME/Tessor/Tessor.ini when that path is absolute, else
// $HOME/.config/Tessor/Tessor.ini, with "/" used when HOME is unset or empty.
fs::path IniSettingsStore::UserFile() {
    const char* home = std::getenv("TESSOR_HOME");
    if (home && *home) return fs::absolute(fs::path(home)) / "Tessor.ini";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    if (config && *config && fs::path(config).is_absolute()) {
        base = config;
    } else {
        const char* user = std::getenv("HOME");
        base = fs::path(user && *user ? user : "/") / ".config";
    }
    return base / "Tessor" / "Tessor.ini";
}

// Later lines win over earlier ones with the same key, and an "@Invalid()" value removes a key set
// earlier.
void IniSettingsStore::Load() {
    m_values.clear();
    std::string data;
    if (!ReadFile(m_file, &data)) return;
    std::string section;
    for (const IniLine& line : ScanLines(data)) {
        const std::string_view text(data.data() + line.start, line.length);
        // front() always has a character here, since ScanLines keeps no empty line.
        if (text.front() == '[') {
            const std::size_t close = text.find(']');
            std::string name = Trimmed(close == std::string_view::npos ? text.substr(1) : text.substr(1, close - 1));
            // "[General]" in any case holds the keys that have no section; "[%General]" names a
            // real section called General.
            if (name.size() == 7 && strncasecmp(name.c_str(), "general", 7) == 0) {
                section.clear();
            } else {
                if (name.rfind("%General", 0) == 0) name.erase(0, 1);
                section = UnescapedKey(name) + "/";
            }
            continue;
        }
        // Lines with no unquoted '=' are ignored.
        if (line.equals < 0) continue;
        const std::size_t eq = static_cast<std::size_t>(line.equals) - line.start;
        const std::string key = section + UnescapedKey(Trimmed(text.substr(0, eq)));
        const IniValue value = UnescapedValue(text.substr(eq + 1));
        if (value.isList) {
            // A list is stored as present but not a single string, so Find reads it as "".
            m_values[key] = {false, {}};
        } else if (auto s = StringOf(value.text)) {
            m_values[key] = {true, *s};
        } else {
            m_values.erase(key);
        }
    }
}

// Looks up the joined form section + "/" + key.
std::optional<std::string> IniSettingsStore::Find(const std::string& section, const std::string& key) const {
    const auto it = m_values.find(section + "/" + key);
    if (it == m_values.end()) return std::nullopt;
    // A list of several items is no single string: it reads as empty, as in the windowed program.
    return it->second.first ? it->second.second : std::string();
}

bool IniSettingsStore::Contains(const std::string& section, const std::string& key) const {
    return m_values.count(section + "/" + key) != 0;
}

std::string IniSettingsStore::GetString(const std::string& section, const std::string& key,
                                        const std::string& fallback) const {
    return Find(section, key).value_or(fallback);
}

// Accepts only a whole decimal int after trimming, with an optional '+' that from_chars alone
// would reject. " +42 " gives 42, while "42x", "" and numbers past int's range give fallback.
int IniSettingsStore::GetInt(const std::string& section, const std::string& key, int fallback) const {
    const auto v = Find(section, key);
    if (!v) return fallback;
    const std::string t = Trimmed(*v);
    int value = 0;
    const char* begin = t.data();
    if (!t.empty() && t[0] == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    return ec == std::errc() && end == t.data() + t.size() && !t.empty() ? value : fallback;
}

// The file gets the escaped text and memory the plain text, so a later GetString returns what was
// set.
void IniSettingsStore::SetString(const std::string& section, const std::string& key, const std::string& value) {
    Write(section, key, EscapedValue(value), value);
}

void IniSettingsStore::SetInt(const std::string& section, const std::string& key, int value) {
    Write(section, key, std::to_string(value), std::to_string(value));
}

// Escapes a key: "/" becomes "\"; letters, digits, '_', '-' and '.' stay; any other byte becomes
// %XX in upper-case hex. So "a b/c" becomes "a%20b\c".
std::string IniSettingsStore::EscapedKey(const std::string& key) {
    std::string out;
    for (const char c : key) {
        const unsigned char ch = static_cast<unsigned char>(c);
        if (ch == '/') {
            out += '\\';
        } else if (std::isalnum(ch) || ch == '_' || ch == '-' || ch == '.') {
            out += c;
        } else {
            out += '%';
            out += HexDigits[ch / 16];
            out += HexDigits[ch % 16];
        }
    }
    return out;
}

// Escapes a value so that UnescapedValue reads it back: control characters, quotes and backslashes
// are escaped, and the whole value is quoted when it holds ';', ',' or '=' or starts or ends with
// a space.
std::string IniSettingsStore::EscapedValue(const std::string& plain) {
    // A text beginning with "@" would read as a typed value: QSettings doubles the "@".
    const std::string value = plain.rfind("@", 0) == 0 ? "@" + plain : plain;
    std::string out;
    bool quotes = false, escapeNextIfDigit = false;
    for (const char c : value) {
        const unsigned char ch = static_cast<unsigned char>(c);
        if (ch == ';' || ch == ',' || ch == '=') quotes = true;
        // After a \0 or \x escape, a hex digit would join that escape when read back, so it and
        // each hex digit after it are written as their own \x escapes: a NUL then "7" becomes
        // "\0\x37".
        if (escapeNextIfDigit && IsHex(ch)) {
            out += "\\x";
            out += "0123456789abcdef"[ch / 16];
            out += "0123456789abcdef"[ch % 16];
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
            case '\0':
                out += "\\0";
                escapeNextIfDigit = true;
                break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\v': out += "\\v"; break;
            case '"':
            case '\\':
                out += '\\';
                out += c;
                break;
            default:
                // Other control bytes become \x with lower-case hex, so byte 0x1B becomes "\x1b".
                if (ch <= 0x1F) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%x", ch);
                    out += hex;
                    escapeNextIfDigit = true;
                } else {
                    out += c;  // UTF-8 as it stands, as QSettings writes it
                }
        }
    }
    // Quotes make the reader keep ',' as text and keep edge spaces; without them "a,b" would read
    // back as a list.
    if (quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = "\"" + out + "\"";
    return out;
}

// Each write rereads the file under the lock, so changes other programs made since Load are kept
// and only this key changes. On any failure m_writeError holds the text and m_values is left as it
// was.
void IniSettingsStore::Write(const std::string& section, const std::string& key, const std::string& rawValue,
                             const std::string& plainValue) {
    m_writeError.clear();
    IniLock lock(m_file);
    // The lock is released when lock leaves scope, after the file has been replaced.
    if (!lock.Lock(&m_writeError)) return;
    std::string data;
    std::error_code ec;
    // A missing file starts from empty text; an existing one that cannot be read stops the write,
    // so it is not overwritten.
    if (fs::exists(m_file, ec) && !ReadFile(m_file, &data)) {
        m_writeError = m_file.string() + ": " + std::strerror(errno);
        return;
    }
    const std::string entry = EscapedKey(key) + "=" + rawValue;
    // Where the entry stands, or the end of the last line of its section.
    std::string current;
    // Stays -1 while the section has not been seen.
    std::ptrdiff_t sectionEnd = -1;
    bool replaced = false;
    for (const IniLine& line : ScanLines(data)) {
        const std::string_view text(data.data() + line.start, line.length);
        if (text.front() == '[') {
            const std::size_t close = text.find(']');
            std::string name = Trimmed(close == std::string_view::npos ? text.substr(1) : text.substr(1, close - 1));
            if (name.rfind("%General", 0) == 0) name.erase(0, 1);
            current = UnescapedKey(name);
            // A header of the wanted section sets its end at once, so an empty section still gets
            // the entry right after its header.
            if (current == section) sectionEnd = static_cast<std::ptrdiff_t>(line.start + line.length);
            continue;
        }
        if (current != section) continue;
        // Each line of the section moves the end, so a new entry goes after the section's last
        // line.
        sectionEnd = static_cast<std::ptrdiff_t>(line.start + line.length);
        if (line.equals < 0) continue;
        const std::size_t eq = static_cast<std::size_t>(line.equals) - line.start;
        if (UnescapedKey(Trimmed(text.substr(0, eq))) == key) {
            // Only the first matching line is replaced, in place, keeping the rest of the text
            // byte for byte.
            data.replace(line.start, line.length, entry);
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        if (sectionEnd >= 0) {
            // Inserted after the section's last line and before its line end: "[a]\nx=1\n\n[b]"
            // with y=2 becomes "[a]\nx=1\ny=2\n\n[b]".
            data.insert(static_cast<std::size_t>(sectionEnd), "\n" + entry);
        } else {
            if (!data.empty() && data.back() != '\n') data += '\n';
            if (!data.empty()) data += '\n';
            // A missing section goes at the end after a blank line, with the file's last line
            // ended first.
            data += "[" + EscapedKey(section) + "]\n" + entry + "\n";
        }
    }
    if (!ReplaceFile(m_file, data, &m_writeError)) return;
    // Memory shows the new value only once the file holds it.
    m_values[section + "/" + key] = {true, plainValue};
}

}  // namespace tessor
