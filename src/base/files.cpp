/*
 * Reads, replaces, lists and removes files and folders by path. A whole file is written to a
 * temporary beside its target, synced, renamed over the target, and then the folder is synced too.
 * Calls to std::filesystem report through an error code that `check` turns into an IoError, while
 * POSIX calls go through `throwSystemError`.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <mutex>

#include "base/file.h"
#include "base/format.h"
#include "base/native_path.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

void check(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error) {
        throw IoError(concat("cannot ", action, " ", quotedExcerptOf(path), ": ", error.message()));
    }
}

/// A path's temporary file has a fixed name, so that one left by a killed run is used up by the next write. Two
/// threads must therefore not write the same path at once.
std::mutex& writeLockOf(const std::string& path) {
    static std::array<std::mutex, 16> locks;
    // Chosen by the file name alone, so "a/x" and "./a/x" share a lock. Different names may share
    // one as well, which costs only waiting.
    return locks[std::hash<std::string>()(fileNameOf(path)) % locks.size()];
}

std::vector<std::string> list(const std::string& folder, Depth depth, fs::file_type type) {
    std::vector<std::string> names;
    if (!folderExists(folder)) {
        return names;
    }
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Moving to the next entry switches recursion on again, so it is switched off for each
        // one.
        if (depth == Depth::Shallow) {
            entry.disable_recursion_pending();
        }
        // Kept apart from `error`, so that an entry deleted during the walk is skipped and does
        // not end the listing.
        std::error_code vanished;
        if (entry->status(vanished).type() == type) {
            names.push_back(entry->path().lexically_relative(folder).generic_string());
        }
    }
    check(error, "list", folder);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::int64_t fileSize(const std::string& path) {
    return File(path, File::Mode::Read).size();
}

std::string absolutePath(const std::string& path) {
    std::error_code error;
    // Works on the text: the path need not exist, and links are not resolved, so "/a/link/.."
    // becomes "/a" wherever the link leads.
    std::string full = fs::absolute(nativePath(path), error).lexically_normal().generic_string();
    check(error, "resolve", path);
    // The root "/" keeps its slash, or nothing would be left.
    if (full.size() > 1 && full.ends_with('/')) {
        full.pop_back();
    }
    return full;
}

bool liesInFolder(const std::string& path, const std::string& folder) {
    const bool hasNul = path.find('\0') != std::string::npos || folder.find('\0') != std::string::npos;
    // Tested first because `nativePath` turns a path with a NUL into an empty one.
    if (path.empty() || folder.empty() || hasNul) {
        return false;
    }
    const std::string resolved = absolutePath(path);
    const std::string root = absolutePath(folder);
    if (!resolved.starts_with(root)) {
        return false;
    }
    // For root "/cache", "/cache2" has a "2" where the slash must be and fails. The root "/"
    // already ends with its slash, so the next character is not looked at.
    return resolved.size() == root.size() || root.ends_with('/') || resolved[root.size()] == '/';
}

Bytes readFile(const std::string& path) {
    File file(path, File::Mode::Read);
    if (file.size() > INT32_MAX) {
        throw IoError(concat(quotedExcerptOf(path), " is too large to read at once"));
    }
    std::vector<std::uint8_t> content(file.size());
    // The file may shrink after it was measured, so the content is cut to what was read. What is
    // added meanwhile is left out.
    content.resize(file.read(content));
    return content;
}

std::string readTextFile(const std::string& path) {
    return std::string(textOf(readFile(path)));
}

void replaceFile(const std::string& path, ByteView content) {
    if (fileNameOf(path).empty()) {
        throw IoError(concat(quotedExcerptOf(path), " names no file"));
    }
    makeFolders(folderOf(path));
    // Taken before the temporary is opened, since Create empties what another thread may be
    // writing there.
    const std::lock_guard lock(writeLockOf(path));
    // In the same folder as the target, because a rename cannot cross file systems.
    const std::string temporary = path + ".new~";
    File file(temporary, File::Mode::Create);
    try {
        file.write(content);
        // Must come before the rename, or a power cut could leave the new name on incomplete
        // content.
        file.sync();
        // When the rename works but the folder's sync fails, this still throws, though the path
        // already holds the new content. The `unlink` then finds nothing.
        renameDurably(temporary, path);
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void replaceFile(const std::string& path, std::string_view text) {
    replaceFile(path, viewOf(text));
}

void renameDurably(const std::string& from, const std::string& to) {
    if (::rename(nativePath(from).c_str(), nativePath(to).c_str()) != 0) {
        throwSystemError("replace", to);
    }
    syncFolder(folderOf(to));
}

void syncFolder(const std::string& path) {
    // An empty path stands for the current folder.
    const int descriptor = ::open(path.empty() ? "." : nativePath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throwSystemError("open", path);
    }
    const ScopeExit close([&] { ::close(descriptor); });
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (::fsync(descriptor) != 0 && errno != EINVAL) {
        throwSystemError("flush", path);
    }
}

void makeFolders(const std::string& path) {
    if (path.empty() || folderExists(path)) {
        return;
    }
    std::error_code error;
    fs::create_directories(nativePath(path), error);
    check(error, "create", path);
}

bool removeFile(const std::string& path) {
    if (::unlink(nativePath(path).c_str()) == 0) {
        return true;
    }
    // ENOTDIR arises for "a/b" when "a" is a file, so there is no such file either. A path with a
    // NUL reaches the system empty and gives ENOENT, hence false.
    if (errno != ENOENT && errno != ENOTDIR) {
        throwSystemError("remove", path);
    }
    return false;
}

void removeTree(const std::string& path) {
    // A closing "/" would make the system follow a link.
    const std::string bare = path.substr(0, path.find_last_not_of('/') + 1);
    // For a path of slashes alone `bare` is empty, as npos + 1 is 0, so the root is not handed on.
    std::error_code error;
    fs::remove_all(nativePath(bare), error);
    check(error, "remove", path);
}

std::vector<std::string> listFiles(const std::string& folder, Depth depth) {
    return list(folder, depth, fs::file_type::regular);
}

std::vector<std::string> listFolders(const std::string& folder, Depth depth) {
    return list(folder, depth, fs::file_type::directory);
}

}  // namespace hollin
