#include "diagnostics/capture/log_cleanup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace hollin {
namespace {

namespace fs = std::filesystem;

struct LogFile {
    std::string path;
    std::int64_t created;  ///< Unix microseconds.
};

struct Listing {
    std::vector<LogFile> files;
    std::vector<std::string> folders;
};

std::int64_t microsecondsOf(statx_timestamp time) {
    return time.tv_sec * 1'000'000 + time.tv_nsec / 1000;
}

/// Not every file system knows when a file was made, and a copy is born later than its content.
std::int64_t creationTimeOf(const struct statx& status) {
    const std::int64_t changed = microsecondsOf(status.stx_mtime);
    return status.stx_mask & STATX_BTIME ? std::min(changed, microsecondsOf(status.stx_btime)) : changed;
}

Listing listingOf(const std::string& folder) {
    Listing listing;
    std::error_code error;
    if (fs::is_symlink(folder, error)) {
        return listing;
    }
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        struct statx status = {};
        statx(AT_FDCWD, entry->path().c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MTIME | STATX_BTIME, &status);
        if (S_ISREG(status.stx_mode)) {
            listing.files.push_back({entry->path(), creationTimeOf(status)});
        } else if (S_ISDIR(status.stx_mode)) {
            listing.folders.push_back(entry->path());
        }
    }
    return listing;
}

}  // namespace

void removeLogsOlderThan(const std::string& folder, std::int64_t unixMicroseconds) {
    const Listing listing = listingOf(folder);
    for (const LogFile& file : listing.files) {
        if (file.created < unixMicroseconds) {
            unlink(file.path.c_str());
        }
    }
    for (const std::string& path : listing.folders) {
        rmdir(path.c_str());
    }
}

void keepNewestLogs(const std::string& folder, std::size_t count) {
    std::vector<LogFile> files = listingOf(folder).files;
    std::ranges::sort(files, std::greater(), &LogFile::created);
    for (std::size_t index = count; index < files.size(); ++index) {
        unlink(files[index].path.c_str());
    }
}

}  // namespace hollin
