/*
 * Keeps error reports as JSON files in one folder. Save gives a report its id and fingerprint, and
 * store then either overwrites the file of an equal report or adds a new one and trims the queue.
 * LoadAll hands out copies, whose ids Delete takes to remove the files. One mutex guards the
 * folder, and a flag for each thread marks that Save is running.
 */
#include "diagnostics/errors/error_storage.h"

#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/host/random.h"

namespace hollin {
namespace {

// Recursive, because store still holds the lock when it calls EnforceQueueLimit, which takes it
// again.
struct QueueMutex : std::recursive_mutex {};

thread_local bool isInsideSave = false;

struct Entry {
    std::string path;
    ErrorData data;
};

std::string pathOf(const std::string& id) {
    return joinPath(ErrorStorage::QueueDir(), "err_" + id + ".json");
}

/// An id is read from a file, and goes on to name one.
bool isUsableId(std::string_view id) {
    return isSafeName(id) && id.find_first_of("/\\") == id.npos;
}

void tryRemove(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::optional<ErrorData> tryRead(const std::string& path) {
    try {
        return ErrorData::fromJson(readTextFile(path));
    } catch (const IoError&) {
        return std::nullopt;
    }
}

std::vector<Entry> readableEntries() {
    std::vector<Entry> entries;
    for (const std::string& name : listFiles(ErrorStorage::QueueDir())) {
        const std::string path = joinPath(ErrorStorage::QueueDir(), name);
        // Files with another ending, unreadable files and texts that are no JSON object are passed
        // over. They stay on the disk and do not count towards the limit.
        if (std::optional<ErrorData> data = name.ends_with(".json") ? tryRead(path) : std::nullopt) {
            entries.push_back({path, std::move(*data)});
        }
    }
    return entries;
}

void store(ErrorData& data) {
    const std::lock_guard lock(processWide<QueueMutex>());
    for (const Entry& stored : readableEntries()) {
        // A repeat keeps the stored id, which is the one that an upload already in progress will
        // pass to Delete. The number of files does not grow, so the limit needs no check.
        if (stored.data.fingerprint == data.fingerprint && isUsableId(stored.data.id)) {
            data.id = stored.data.id;
            replaceFile(stored.path, data.toJson());
            return;
        }
    }
    replaceFile(pathOf(data.id), data.toJson());
    ErrorStorage::EnforceQueueLimit();
}

}  // namespace

std::string ErrorStorage::QueueDir() {
    return joinPath(Application::facts().persistentDataPath, "error_queue");
}

bool ErrorStorage::Save(ErrorData data) {
    isInsideSave = true;
    // Declared outside the try block, so the flag is still set while the handler logs the failure.
    // The log hook relies on that to ignore the message.
    const ScopeExit leave([] { isInsideSave = false; });
    try {
        data.id = replaceAll(newGuid(), "-", "");
        data.fingerprint = ComputeFingerprint(data);
        store(data);
        return true;
    } catch (const std::exception& error) {
        Log::error(concat("[ErrorStorage] 保存失败: ", error.what()));
        return false;
    }
}

bool ErrorStorage::isSaving() {
    return isInsideSave;
}

std::vector<ErrorData> ErrorStorage::LoadAll() {
    const std::lock_guard lock(processWide<QueueMutex>());
    std::vector<ErrorData> reports;
    for (Entry& entry : readableEntries()) {
        // Delete refuses such an id, so the report could not be taken off the queue after its
        // upload.
        if (isUsableId(entry.data.id)) {
            reports.push_back(std::move(entry.data));
        }
    }
    return reports;
}

void ErrorStorage::Delete(const std::string& id) {
    const std::lock_guard lock(processWide<QueueMutex>());
    if (isUsableId(id)) {
        tryRemove(pathOf(id));
    }
}

void ErrorStorage::EnforceQueueLimit() {
    const std::lock_guard lock(processWide<QueueMutex>());
    std::vector<Entry> entries = readableEntries();
    std::ranges::sort(entries, std::greater(), [](const Entry& entry) { return entry.data.timestamp; });
    // With 22 reports sorted newest first, those at index 20 and 21 are removed.
    for (std::size_t index = MaxQueueSize; index < entries.size(); ++index) {
        tryRemove(entries[index].path);
    }
}

std::string ErrorStorage::ComputeFingerprint(const ErrorData& data) {
    const std::string text = concat(data.type, "|", Truncate(data.message, 200), "|", Truncate(data.stackTrace, 500));
    std::uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(viewOf(text).data(), text.size(), digest);
    // Takes 8 of the 32 digest bytes. Messages that differ only after their first 200 units give
    // the same value if type and stack agree.
    return toHex(ByteView(digest).first(8));
}

std::string ErrorStorage::Truncate(std::string_view s, int maxLen) {
    return cutToUtf16Length(s, maxLen);
}

}  // namespace hollin
