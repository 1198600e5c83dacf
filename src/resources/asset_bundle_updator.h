#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/any.h"
#include "base/bytes.h"
#include "binding/lua_reference.h"
#include "engine/scene/routine.h"

namespace hollin {

/// The hot update. The scripts run the check, the download and the apply step one after another, and poll
/// `updateStatus`. It also fetches single bundles on demand, and the list of optional resources.
///
/// The process may be killed at any moment. A file is therefore whole and on the disk before the list, index or marker
/// that vouches for it, and whatever is not vouched for is fetched or unpacked again.
///
/// A routine's reference parameters are locals of the routine that awaits it.
class AssetBundleUpdator {
public:
    /// -1 before any run, 0 during one, 1 after success, -2 after a failure, -3 after a wrong MD5. The map-data update
    /// alone leaves 100 after a new pack and -1 after a failure.
    static inline int updateStatus = -1;
    static inline std::string updateErrorMessage;

    /// As given to the last check.
    static inline std::string downloadURL;
    static inline std::string altDownloadURL;
    static inline std::string downloadProjectName;
    static inline std::string downloadModel;

    static inline std::string serverUpdateTime;

    /// "update" or "delete", with the file and its MD5; null except from a check until the end of its download.
    static inline Array<std::string> ops;
    static inline Array<std::string> opPaths;
    static inline Array<std::string> opMd5s;

    static inline int updateTotalSize = 0;
    static inline int updateFinishSize = 0;

    static inline List<std::string> pendingChanges;
    static inline List<std::string> pendingChangeFiles;
    static inline List<std::string> pendingChangeDatas;
    static inline int totalChanges = 0;

    /// On-demand downloads: the entries that are not saved yet, and the names in flight.
    static inline int versionChangeCount = 0;
    static inline std::unordered_set<std::string> downloadingAssetBundles;

    /// The bases of the optional-resource server.
    static inline std::string optUrl_1;
    static inline std::string optUrl_2;

    // update_check.cpp

    /// Without a callback, the end of the check is reported as the event -211.
    static void CheckUpdateAsync(std::string url, std::string url2, std::string projectName, std::string model,
                                 LuaFunction callback);
    static void CheckUpdateAsync2(std::string url, std::string url2, std::string projectName, std::string model);
    static Routine CheckUpdate(std::string url, std::string url2, std::string projectName, std::string model,
                               LuaFunction callback);

    /// Turns the unwrapped server list into the operations. A malformed list throws and changes nothing.
    static void compareWithServer(const Bytes& list);

    /// The size that the server's list of the last check gives for a file it lists as changed.
    static std::optional<std::int64_t> listedSizeOf(const std::string& path);

    static int getUpdateCount() { return ops ? ops.size() : 0; }
    static int getUpdateTotalSize() { return updateTotalSize; }
    static int getUpdateFinishSize() { return updateFinishSize; }

    // update_lists.cpp

    /// Leaves out the entries that the download run withholds.
    static Bytes GetVersionsData();
    static void SaveVersions();

    /// Compresses and writes on the worker, unless a newer list has been written by then.
    static Routine SaveVersionsAsync();

    /// Writes the list as it stands now, bare, on the worker, unless a newer list has been written by then. `saved` is
    /// false when the write failed.
    static Routine saveVersionsOnWorker(bool& saved);

    /// Empties the version list and deletes its file. A save that is under way does not bring it back.
    static void forgetVersions();

    static void SavePendingChanges();
    static void LoadPendingChanges();
    static int getPendingChanges() { return pendingChanges.size(); }
    static int getTotalChanges() { return totalChanges; }

    // update_download.cpp

    static void DoDownloadAsync();
    static Routine DoDownload();

    /// Fetches, verifies, stores and records the file of one operation, with a second try on the secondary base.
    static Routine DoDownload2(int index, bool& stored);

    /// For the download run, just before it replaces the file at `path`. Its first call saves the version list once
    /// without the entry of any listed file that the run replaces, and the saves of the run leave those entries out
    /// until each file is replaced: so a kill leaves none of them listed with the digest of other bytes, at the cost of
    /// one save per run rather than one per file. False when the list could not be saved; the file must then stay as
    /// it is.
    static bool unlistReplacedFile(const std::string& path);

    /// Forgets and deletes a file that could not be written.
    static void onUpdateFailed(const std::string& file, const std::string& dataFile);

    // update_map_data.cpp

    /// Ends with the status 1 whatever happens to the map data; a failure leaves its message.
    static void DoApplyChangesAsync();
    static Routine DoApplyChanges();

    static void CheckMapDataUpdateTest();
    static Routine CheckMapDataUpdate();

    // update_on_demand.cpp

    /// Sets `output[0]` to the name once the file is there. Requests for one name share a download.
    static Routine DownloadRemoteAssetBundle(std::string name, Array<Any> output);

    /// Stores `data` in the download folder on the worker, unpacked if it is an LZMA container.
    static Routine doFileUpdateAsync(std::string path, Bytes data, bool& stored);

    static Routine CheckSaveVersions();

    // update_optional_list.cpp

    /// Reports as the event -112, with "" or the error.
    static void doRequestOptionalDesc(const std::string& optUrl, std::string prefix);
    static Routine requestOptionalDesc(std::string prefix);

    /// Registers each listed resource as a bundle below `prefix`. A malformed list throws and changes nothing.
    static void handleOptionalsData(const std::string& prefix, const Bytes& data);

    /// Fetches and registers the list. `error` is empty after success.
    static Routine fetchOptionalList(std::string prefix, std::string& error);

    static bool hasOptionalList() { return hasOptionalList_; }

private:
    static void resetForCheck();
    static void clearOperations();

    // update_download.cpp

    /// The run's first replacement: withholds the entries of the listed files that it replaces, and saves the list.
    static bool withholdReplacedEntries();

    /// At the end of the run: lists again the files that it did not replace, whose bytes are still those listed.
    static void listWithheldEntries();

    /// What follows a base in the URL of a file.
    static std::string serverPathOf(const std::string& file);

    static inline bool hasOptionalList_ = false;
    static inline std::unordered_map<std::string, std::int64_t> listedSizes_;

    /// The entries that no save lists, and whether the download run has begun to replace files.
    static inline std::unordered_set<std::string> withheld_;
    static inline bool replacing_ = false;
};

}  // namespace hollin
