#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "resources/version_record.h"

namespace hollin {

class Bundle;
class PackageFile;

/// Finds and reads data files by their relative names: in the download folder first, then in the built-in folder, which
/// on Android lies inside the application's package. A missing file reads as null.
///
/// A routine's reference parameters are locals of the routine that awaits it.
class AssetFileManager {
public:
    struct LoadFileRequest {
        explicit LoadFileRequest(std::string fileName) : name(std::move(fileName)) {}

        std::string name;
        Bytes data;
    };

    static inline const std::string VERSION_CONFIG = "versions2.xml";
    static inline const std::string DEPENDS_CONFIG = "depends.xml";

    /// The local version list is there but cannot be read.
    static inline bool loadError = false;

    /// Both roots end in "/".
    static inline std::string builtinPath;
    static inline std::string downloadPath;
    static inline std::string luaPath;

    /// The MD5 under which the server listed each file that the client holds.
    static inline VersionTable versionsTable;

    /// The server's MD5 of each optional resource, by file name.
    static inline VersionTable optionalsTable;

    static inline int totalLoadBytes = 0;

    static void InitPathInfo();

    /// The download copy when there is one, else the built-in path, whether that exists or not.
    static std::string FindFile(const std::string& name);

    /// `FindFile` in the form that the bundle loader takes.
    static std::string findBundleFile(const std::string& name);

    static bool IsFileExists(const std::string& name);
    static bool IsVersionExists();

    /// Only from the download folder, and as it is stored.
    static Bytes LoadDownloadFile(const std::string& name);

    /// Both unwrap either container.
    static Bytes LoadFileSync(const std::string& name);
    static Bytes LoadAbsoluteFileSync(const std::string& path);

    /// Unpacks only an LZMA container, on the worker. An entry of the package is also copied to the download folder.
    /// A name that would leave the folders is logged and gives no data.
    static Routine LoadFileAsync(LoadFileRequest& request);

    static Routine LoadVersions();
    static Routine LoadPackageFile(std::string name, std::shared_ptr<PackageFile> package);

    /// Both take the name of the bundle, not of its file, and give null after three attempts.
    static std::shared_ptr<Bundle> LoadSingleAssetBundleSync(const std::string& name, int size = 0);
    static Routine LoadSingleAssetBundle(std::string name, std::shared_ptr<Bundle>& result);

    static bool IsZEKLZ(const Bytes& data);
    static bool IsCsZip(const Bytes& data);
    static bool IsZipFile(const std::string& name);
    static std::string PathToURL(const std::string& path);

    /// Negative for a missing entry of the package; a missing plain file is an IoError.
    static std::int64_t GetFileLength(const std::string& path);

    /// Counts loaded bytes, and hands freed memory back to the system after every 3 MiB.
    static void CheckGC(int loadedBytes);
};

}  // namespace hollin
