#pragma once
// Whole-file reads and atomic whole-file writes in the working directory, and the file-error texts.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessor {

class Prompt;

struct FileError {
    std::string description;  // the system's reason, may be empty
    std::string fileName;     // may be empty
};

// Names that come from outside are used only when they are plain names of a file in the working folder.
bool IsBareFileName(std::string_view name);

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, FileError* error);
// Reads at most maxBytes from offset; fewer when the file is shorter. None when it cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadFilePart(const std::filesystem::path& path, std::uint64_t offset,
                                                      std::size_t maxBytes, FileError* error);
// Writes into a temporary file beside the target, flushes it and renames it over the target, so the
// target is either the old or the new file, never a truncated one. A read-only target is made writable.
// A symbolic link is written through: its target is replaced and the link stays.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileError* error);
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         FileError* error);

// The same in pieces, for files too large to be built in memory first. Until Commit succeeds the target
// is untouched; a writer dropped before that removes its temporary file.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open(FileError* error);
    // Buffered; false once a write has failed.
    bool Write(std::string_view bytes, FileError* error);
    bool Commit(FileError* error);
    void Abandon();

  private:
    bool Flush(FileError* error);
    bool Fail(int err, FileError* error);

    std::filesystem::path m_path;    // as named by the caller (for messages)
    std::filesystem::path m_target;  // the file actually replaced (a link's target)
    std::string m_temp;
    int m_fd = -1;
    std::string m_buffer;
};

// An advisory lock (flock on a hidden ".NAME.lock" file beside the data file) held around every
// read-change-write of a data file, so that the windowed program and tessor-cli working on one folder
// never lose each other's changes. Writers re-read the file after taking the lock.
class FileLock {
  public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return m_fd >= 0; }
    void Release();

    enum class Status { Locked, Busy, Failed };
    // Tries for at most waitMs (0: once) while another program holds the lock.
    static Status Acquire(const std::filesystem::path& dataFile, int waitMs, FileLock* lock,
                          FileError* error);

  private:
    int m_fd = -1;
};

// How long a save waits for another program to finish with the file before the user is told.
inline constexpr int LockWaitMs = 5000;

// Takes the lock for a change of dataFile. While another program holds it (after waiting LockWaitMs),
// the user is asked to retry or cancel; a lock file that cannot be made is reported as a file error.
// None when no lock was taken (the change must not go ahead).
std::optional<FileLock> LockForChange(const std::filesystem::path& dataFile, Prompt& prompt);

// The hidden lock file of a data file.
std::filesystem::path LockFilePath(const std::filesystem::path& dataFile);

// Removes the temporary files that saves killed before their end left in dir: only names this program
// makes (TemporaryFileOwner), only regular files, and only those whose writing process is gone.
// Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& dir);
// The process id in the name of one of our temporary files; 0 for any other name.
long TemporaryFileOwner(std::string_view name);

// Makes an empty file where none is; a file (or link) already there is left alone (true).
bool CreateEmptyFile(const std::filesystem::path& path, FileError* error);

// The file is there, or it cannot be told (so it must not be treated as missing).
bool MayExist(const std::filesystem::path& path);

std::string FileErrorText(const FileError& error);
// Beeps, then shows the file-error text.
void ReportFileError(Prompt& prompt, const FileError& error);

// Splits text into lines, accepting LF and CR LF (and a last line without an end).
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace tessor
