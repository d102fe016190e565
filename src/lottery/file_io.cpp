#include "lottery/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/printf.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lottery/messages.h"
#include "lottery/ports.h"

namespace tessor {

namespace fs = std::filesystem;

bool IsBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

namespace {
void SetError(FileError* error, const fs::path& path, int err) {
    if (!error) return;
    error->fileName = path.filename().string();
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
    if (offset == 0 || std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0) {
        data.resize(maxBytes);
        const std::size_t n = std::fread(data.data(), 1, maxBytes, f);
        data.resize(n);
    }
    std::fclose(f);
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

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, FileError* error) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        SetError(error, path, errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            SetError(error, path, err);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Keep the permissions of the file being replaced (made writable), or the usual ones for a new file.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(path.c_str(), &st) == 0) mode = (st.st_mode & 07777) | S_IWUSR;
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        SetError(error, path, err);
        return false;
    }
    if (::close(fd) != 0 || ::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        SetError(error, path, err);
        return false;
    }
    return true;
}

bool WriteFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes, FileError* error) {
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

std::string FileErrorText(const FileError& error) {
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
