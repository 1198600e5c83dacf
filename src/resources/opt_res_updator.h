#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/bytes.h"
#include "data/array_holders.h"
#include "engine/scene/routine.h"

namespace hollin {

/// Fetches a batch of optional resources that the scripts choose. They poll `updateStatus`, and `downloadSize` against
/// `sumSize`.
class OptResUpdator {
public:
    enum Status : int {
        Started = 0,
        ListRegistered = 10,
        Downloading = 20,
        Done = 100,
        NotWritten = -1,  ///< Also the status before the first batch.
        WrongMd5 = -2,
        NotDownloaded = -3,
        NoList = -4,
        RecordNotSaved = -5,
    };

    static inline int updateStatus = -1;
    static inline std::string errorMsg;
    static inline int sumSize = 0;
    static inline int downloadSize = 0;

    /// What the last batch was given.
    static inline Array<std::optional<std::string>> optNames;
    static inline Array<int> optSizes;

    /// What it has to fetch of that, with the listed MD5 texts.
    static inline std::vector<std::string> downloadFiles;
    static inline std::vector<std::optional<std::string>> downloadm5dFiles;

    static void DoDownload(const StringArray& names, const IntArray& sizes);

    /// The batch.
    static Routine DoDownload2();

    /// One resource from `downloadUrl`, and from `optUrl_2` when that base was `optUrl_1` and gave nothing. Without
    /// `localMd5` any content is taken. A failure is left in `updateStatus` and `errorMsg`; success changes neither.
    static Routine DoDownload2(std::string downloadUrl, std::optional<std::string> name,
                               std::optional<std::string> localMd5);

private:
    static Status store(const std::string& name, const std::optional<std::string>& md5, const Bytes& data);
    static void select();
    static Status saveRecord();

    /// The resources that the list lacks and that this run of the application has fetched.
    static inline std::unordered_set<std::string> fetchedUnlisted_;
};

}  // namespace hollin
