/*
 * Provides the program's file access. Reads, whole or partial, tell a failed read from a short
 * file. Saves write a temporary file beside the target and rename it into place. Advisory locks
 * are taken with flock on a hidden lock file beside each data file. An AtomicFileWriter is used as
 * Open, any number of Write calls, then Commit; a failure or destruction before Commit deletes the
 * temporary file. Temporary names carry the writer's process id, so RemoveStaleTemporaryFiles,
 * through TemporaryFileOwner, deletes only files whose writer has exited.
 */
#include "lottery/file_io.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/printf.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lottery/messages.h"
#include "lottery/ports.h"

namespace tessor {

namespace fs = std::filesystem;

bool IsBareFileName(std::string_view name) {
    // Only a single path component passes: no separators, no drive colon, no control characters,
    // and at most 255 bytes.
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

namespace {
void SetError(FileError* error, const fs::path& path, int err) {
    if (!error) return;
    error->fileName = path.filename().string();
    // An error number of 0 leaves the description empty, which FileErrorText reports as an unknown
    // error.
    error->description = err ? std::strerror(err) : "";
}
}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFilePart(const fs::path& path, std::uint64_t offset,
                                                      std::size_t maxBytes, FileError* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        SetError(error, path, errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> data;
    // Offset 0 needs no seek, and when the seek fails nothing is read. A file shorter than
    // maxBytes gives a shorter vector, not a failure.
    if (offset == 0 || std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0) {
        data.resize(maxBytes);
        const std::size_t n = std::fread(data.data(), 1, maxBytes, f);
        data.resize(n);
    }
    // A read that failed (a folder, an I/O error) is no short file.
    const bool failed = std::ferror(f) != 0;
    // errno is saved before fclose, which may change it.
    const int err = errno;
    std::fclose(f);
    if (failed) {
        SetError(error, path, err);
        return std::nullopt;
    }
    return data;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path, FileError* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        SetError(error, path, errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) {
        SetError(error, path, err);
        return std::nullopt;
    }
    return data;
}

namespace {

// The file a save replaces: a symbolic link is followed to its target, so the link stays a link.
fs::path ReplacedFile(const fs::path& path) {
    std::error_code ec;
    // A path that is not a link, or whose status cannot be read, is used as it is. If resolving
    // the link fails, the link's own path is kept.
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target;
}

// Temporary files carry a prefix of this program's own and the writer's process id
// (".tessor-tmp.PID.NAME.XXXXXX", made with O_EXCL by mkstemp), so a later run removes only its own
// leftovers, and only once their writer is gone.
constexpr std::string_view TemporaryPrefix = ".tessor-tmp.";

std::string TemporaryTemplate(const fs::path& target) {
    // The temporary file sits in the target's directory so the final rename stays within one file
    // system.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string name = target.filename().string();
    // The whole name must stay within the file system's limit.
    if (name.size() > 200) name.resize(200);
    return (dir / fmt::format("{}{}.{}.XXXXXX", TemporaryPrefix, ::getpid(), name)).string();
}

}  // namespace

// The link is resolved once, here. Commit renames onto m_target, while errors name m_path.
AtomicFileWriter::AtomicFileWriter(fs::path path) : m_path(std::move(path)), m_target(ReplacedFile(m_path)) {}

AtomicFileWriter::~AtomicFileWriter() {
    Abandon();
}

void AtomicFileWriter::Abandon() {
    // Only an open descriptor means a temporary file of this writer exists. Commit sets m_fd to -1
    // before renaming, so the renamed file is never unlinked here.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_temp.c_str());
    }
    m_buffer.clear();
}

bool AtomicFileWriter::Fail(int err, FileError* error) {
    Abandon();
    SetError(error, m_path, err);
    return false;
}

bool AtomicFileWriter::Open(FileError* error) {
    Abandon();
    m_temp = TemporaryTemplate(m_target);
    // mkstemp rewrites the XXXXXX in m_temp in place, so m_temp then holds the real name that
    // Abandon and Commit use.
    m_fd = ::mkstemp(m_temp.data());
    if (m_fd < 0) {
        SetError(error, m_path, errno);
        return false;
    }
    return true;
}

bool AtomicFileWriter::Flush(FileError* error) {
    std::size_t done = 0;
    while (done < m_buffer.size()) {
        // write may take fewer bytes than asked; the loop continues from where it stopped and
        // retries after EINTR.
        const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(errno, error);
        }
        done += static_cast<std::size_t>(n);
    }
    m_buffer.clear();
    return true;
}

bool AtomicFileWriter::Write(std::string_view bytes, FileError* error) {
    // Write before a successful Open returns false without filling error.
    if (m_fd < 0) return false;
    constexpr std::size_t BufferSize = 1 << 20;
    // Bytes collect in a 1 MiB buffer. With 900 KiB held, 200 KiB more first flush the 900 KiB and
    // are then buffered. A single chunk over 1 MiB is written straight through after the flush.
    if (m_buffer.size() + bytes.size() > BufferSize) {
        if (!Flush(error)) return false;
        if (bytes.size() > BufferSize) {
            m_buffer.assign(bytes);
            return Flush(error);
        }
    }
    m_buffer.append(bytes);
    return true;
}

bool AtomicFileWriter::Commit(FileError* error) {
    if (m_fd < 0 || !Flush(error)) return false;
    // Keep the permissions of the file being replaced (made writable), or the usual ones for a new file.
    struct stat st {};
    mode_t mode = 0644;
    // The existing permission bits are kept and owner write is added, so a read-only target
    // becomes writable after the save.
    if (::stat(m_target.c_str(), &st) == 0) mode = (st.st_mode & 07777) | S_IWUSR;
    // fsync before rename puts the data on disk before the name points to it.
    if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0) return Fail(errno, error);
    const int fd = m_fd;
    // m_fd is cleared before close, so a later Abandon neither closes the descriptor again nor
    // unlinks a file that may already have been renamed.
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        const int err = errno;
        ::unlink(m_temp.c_str());
        SetError(error, m_path, err);
        return false;
    }
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, FileError* error) {
    AtomicFileWriter writer(path);
    // Stops at the first failure; the writer's destructor then removes any temporary file.
    return writer.Open(error) && writer.Write(bytes, error) && writer.Commit(error);
}

// ---- locks ----

fs::path LockFilePath(const fs::path& dataFile) {
    const fs::path dir = dataFile.has_parent_path() ? dataFile.parent_path() : fs::path(".");
    // "data/lotto.dat" locks through "data/.lotto.dat.lock".
    return dir / ("." + dataFile.filename().string() + ".lock");
}

FileLock::~FileLock() {
    Release();
}

// The moved-from lock holds -1, so its destructor closes nothing.
FileLock::FileLock(FileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void FileLock::Release() {
    // Closing the descriptor releases the lock. The lock file stays: removing it would let two programs
    // lock two different files of the same name.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

FileLock::Status FileLock::Acquire(const fs::path& dataFile, int waitMs, FileLock* lock, FileError* error) {
    const fs::path lockPath = LockFilePath(dataFile);
    // The lock file is created on first use. Its descriptor is closed on every path except
    // success, where *lock takes it over.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, lockPath, errno);
        return Status::Failed;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Any lock that *lock held before is released first.
            lock->Release();
            lock->m_fd = fd;
            return Status::Locked;
        }
        const int err = errno;
        // EINTR and EWOULDBLOCK mean try again; any other error ends at once.
        if (err != EWOULDBLOCK && err != EINTR) {
            ::close(fd);
            SetError(error, lockPath, err);
            return Status::Failed;
        }
        // The first try always happens, so with waitMs 0 a busy lock returns Busy after one try;
        // otherwise retries come every 10 ms.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    return Status::Busy;
}

std::optional<FileLock> LockForChange(const fs::path& dataFile, Prompt& prompt) {
    for (;;) {
        FileLock lock;
        FileError error;
        // Each round waits up to LockWaitMs. When the lock stays busy the user is asked, and only
        // Retry starts another round.
        switch (FileLock::Acquire(dataFile, LockWaitMs, &lock, &error)) {
            case FileLock::Status::Locked:
                return lock;
            case FileLock::Status::Failed:
                ReportFileError(prompt, error);
                return std::nullopt;
            case FileLock::Status::Busy:
                if (prompt.Ask(fmt::sprintf(msg::FileInUse, dataFile.filename().string()),
                               Buttons::RetryCancel, Icon::Warning) != Answer::Retry)
                    return std::nullopt;
                break;
        }
    }
}

int RemoveStaleTemporaryFiles(const fs::path& dir) {
    int removed = 0;
    std::error_code ec;
    // Iteration stops quietly on the first directory error; the count covers only the files
    // removed before it.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = TemporaryFileOwner(name);
        // Names that are not this program's temporary files give 0 and are left alone.
        if (pid <= 0) continue;
        std::error_code fe;
        if (it->is_symlink(fe) || !it->is_regular_file(fe)) continue;
        // A writer that still runs may still rename it into place.
        if (static_cast<pid_t>(pid) == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 ||
            errno != ESRCH)
            continue;
        if (fs::remove(it->path(), fe)) ++removed;
    }
    return removed;
}

long TemporaryFileOwner(std::string_view name) {
    // ".tessor-tmp.PID.NAME.XXXXXX"
    if (name.substr(0, TemporaryPrefix.size()) != TemporaryPrefix) return 0;
    name.remove_prefix(TemporaryPrefix.size());
    const std::size_t pidEnd = name.find('.');
    // The process id has 1 to 9 digits, so it fits a long.
    if (pidEnd == 0 || pidEnd == std::string_view::npos || pidEnd > 9) return 0;
    long pid = 0;
    for (std::size_t i = 0; i < pidEnd; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    const std::string_view rest = name.substr(pidEnd + 1);
    // At least one character of the target's name, then "." and mkstemp's six.
    if (rest.size() < 8 || rest[rest.size() - 7] != '.') return 0;
    const std::string_view suffix = rest.substr(rest.size() - 6);
    if (!std::all_of(suffix.begin(), suffix.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return 0;
    return pid;
}

bool CreateEmptyFile(const fs::path& path, FileError* error) {
    // O_EXCL: a file that another program made meanwhile is never replaced, and a link is not followed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A file that already exists counts as success and is left as it is.
        if (errno == EEXIST) return true;
        SetError(error, path, errno);
        return false;
    }
    ::close(fd);
    return true;
}

bool MayExist(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    // Any error other than not-found means existence cannot be ruled out, so the answer is true.
    // symlink_status makes a dangling link count as existing.
    if (ec) return ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
    return status.type() != fs::file_type::not_found;
}

bool WriteFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes, FileError* error) {
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

std::string FileErrorText(const FileError& error) {
    // With both parts the message names file and reason; with neither, it is the generic unknown
    // error.
    if (!error.description.empty() && !error.fileName.empty())
        return fmt::sprintf(msg::FileErrorWithName, error.fileName, error.description);
    if (!error.description.empty()) return fmt::sprintf(msg::FileErrorNoName, error.description);
    if (!error.fileName.empty()) return fmt::sprintf(msg::UnknownFileErrorWithName, error.fileName);
    return msg::UnknownFileError;
}

void ReportFileError(Prompt& prompt, const FileError& error) {
    prompt.Beep();
    prompt.Tell(FileErrorText(error), Icon::Warning);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at each line feed and drops one carriage return before it. A final line feed adds no
    // empty line, an empty line in the middle is kept, and empty text gives no lines.
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace tessor
