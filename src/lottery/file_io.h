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
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileError* error);
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         FileError* error);

std::string FileErrorText(const FileError& error);
// Beeps, then shows the file-error text.
void ReportFileError(Prompt& prompt, const FileError& error);

// Splits text into lines, accepting LF and CR LF (and a last line without an end).
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace tessor
