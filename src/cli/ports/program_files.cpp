/*
 * Locates things relative to the running program: its folder (read from /proc/self/exe), the
 * candidate updates folders and the first of them that holds an index, and the paths where modules
 * are looked for. BundledSourceUrl walks BundledSourceFolders and turns the first match into a URL
 * with FileUrl.
 */
#include "cli/ports/program_files.h"

#include <algorithm>
#include <system_error>


namespace tessor {

namespace fs = std::filesystem;

fs::path ProgramDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current directory is used instead; if that also fails, ec
    // is set and the path returned is empty.
    return ec ? fs::current_path(ec) : self.parent_path();
}

std::vector<fs::path> BundledSourceFolders(const fs::path& programDir) {
    std::vector<fs::path> folders;
    fs::path dir = fs::absolute(programDir).lexically_normal();
    // A trailing slash leaves an empty filename, so it is dropped first; /opt/t/ becomes /opt/t,
    // and parent_path below then goes up one real level.
    if (!dir.empty() && dir != dir.root_path() && !dir.has_filename()) dir = dir.parent_path();
    folders.push_back(dir / "updates");
    // The loop stops at the root. For /usr/bin it adds /usr/share/tessor/updates and then
    // /share/tessor/updates, and stops there.
    for (int up = 0; up < 3 && dir.has_relative_path(); ++up) {
        dir = dir.parent_path();
        folders.push_back(dir / "share" / "tessor" / "updates");
    }
    folders.emplace_back("/usr/share/tessor/updates");
    std::vector<fs::path> unique;
    for (auto& folder : folders) {
        folder = folder.lexically_normal();
        // Duplicates are dropped and first-seen order is kept; for /usr/bin,
        // /usr/share/tessor/updates would otherwise appear twice.
        if (std::find(unique.begin(), unique.end(), folder) == unique.end()) unique.push_back(folder);
    }
    return unique;
}

std::string FileUrl(const fs::path& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path.string()) {
        const unsigned char ch = static_cast<unsigned char>(c);
        // Letters, digits, the slash and -._~ pass through unchanged. Every other byte, including
        // each byte of a multi-byte character, becomes %XX, so a space becomes %20.
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '/' ||
            ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            url += c;
        } else {
            url += '%';
            url += hex[ch >> 4];
            url += hex[ch & 15];
        }
    }
    return url;
}

std::string BundledSourceUrl(const fs::path& programDir) {
    std::error_code ec;
    for (const fs::path& folder : BundledSourceFolders(programDir)) {
        if (!fs::is_regular_file(folder / "updates.txt", ec)) continue;
        // The URL names the folder above "updates", resolved through symlinks; a folder that
        // cannot be resolved is skipped.
        const fs::path root = fs::canonical(folder.parent_path(), ec);
        if (!ec) return FileUrl(root);
    }
    return {};
}

std::vector<fs::path> ModuleCandidates(const fs::path& programDir, const char* file) {
    return {programDir / file, (programDir / ".." / "lib" / "tessor" / file).lexically_normal()};
}

}  // namespace tessor
