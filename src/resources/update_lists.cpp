#include <mutex>

#include "base/files.h"
#include "base/process_wide.h"
#include "data/byte_stream.h"
#include "data/lzma.h"
#include "data/my_task.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr const char* pendingChangesName = "pending_changes";

/// The main thread and the worker both write the version list, and the worker may get to its snapshot late.
class VersionListFile {
public:
    /// For the main thread, at the moment it takes a snapshot.
    std::uint64_t nextSerial() { return ++taken_; }

    void writeUnlessStale(const std::string& path, ByteView snapshot, std::uint64_t serial) {
        const std::lock_guard lock(mutex_);
        if (serial > written_) {
            replaceFile(path, snapshot);
            written_ = serial;
        }
    }

    void remove(const std::string& path) {
        const std::lock_guard lock(mutex_);
        written_ = taken_;
        removeFile(path);
    }

private:
    std::mutex mutex_;
    std::uint64_t taken_ = 0;
    std::uint64_t written_ = 0;
};

std::string versionListPath() {
    return AssetFileManager::downloadPath + AssetFileManager::VERSION_CONFIG;
}

/// Takes the snapshot now, and writes it on the worker.
Routine saveOnWorker(std::string taskName, bool packed, bool& saved) {
    VersionListFile& file = processWide<VersionListFile>();
    const Bytes snapshot = AssetBundleUpdator::GetVersionsData();
    const Action save = [&file, path = versionListPath(), snapshot, serial = file.nextSerial(), packed] {
        file.writeUnlessStale(path, packed ? LZMA::Compress(snapshot) : snapshot, serial);
    };
    const auto task = std::make_shared<MyTask>(std::move(taskName), save);
    co_await task->Excute();
    saved = task->state == MyTaskState::Done;
}

}  // namespace

Bytes AssetBundleUpdator::GetVersionsData() {
    return encodeVersionPairs(AssetFileManager::versionsTable, "BIND", withheld_);
}

void AssetBundleUpdator::SaveVersions() {
    VersionListFile& file = processWide<VersionListFile>();
    file.writeUnlessStale(versionListPath(), GetVersionsData(), file.nextSerial());
}

Routine AssetBundleUpdator::SaveVersionsAsync() {
    // A failure is logged by the worker; the next save makes it good.
    bool saved = false;
    co_await saveOnWorker("SaveFileAsync", true, saved);
}

Routine AssetBundleUpdator::saveVersionsOnWorker(bool& saved) {
    co_await saveOnWorker("SaveVersions", false, saved);
}

void AssetBundleUpdator::forgetVersions() {
    AssetFileManager::versionsTable.clear();
    processWide<VersionListFile>().remove(versionListPath());
}

void AssetBundleUpdator::SavePendingChanges() {
    ByteStream stream;
    stream.writeInt(pendingChanges.size());
    for (int index = 0; index < pendingChanges.size(); ++index) {
        stream.writeString(pendingChanges[index]);
        stream.writeString(pendingChangeFiles[index]);
        stream.writeString(pendingChangeDatas[index]);
    }
    replaceFile(AssetFileManager::downloadPath + pendingChangesName, stream.toArray());
}

void AssetBundleUpdator::LoadPendingChanges() {
    pendingChanges.clear();
    pendingChangeFiles.clear();
    pendingChangeDatas.clear();
    const Bytes data = AssetFileManager::LoadDownloadFile(pendingChangesName);
    if (!data) {
        return;
    }
    ByteStream stream(data);
    for (int left = readCount(stream); left > 0; --left) {
        // The lists stay of one length when the file ends within an entry.
        const std::string change = stream.readString();
        const std::string file = stream.readString();
        pendingChangeDatas.add(stream.readString());
        pendingChangeFiles.add(file);
        pendingChanges.add(change);
    }
}

}  // namespace hollin
