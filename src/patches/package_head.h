#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"

namespace hollin {

/// For each sprite, the pages that hold it, as "<atlas path>-<page number>".
using SpriteTable = OrderedMap<std::string, std::vector<std::string>>;

/// A head that cannot be used, with the status that says why.
class HeadError : public FormatError {
public:
    HeadError(int status, int version);

    int status;
    int version;  ///< The version that the head shows, which the message names too.
};

/// The beginning of a package's packed file, which says where the rest lies.
struct PackageHead {
    /// The client fetches this many bytes, and no more, to read a head.
    static constexpr int largestSize = 20481;

    struct File {
        std::string name;  ///< Not yet checked for safety.
        std::string md5;
        int start = 0;  ///< From the end of the head.
        int size = 0;
    };

    /// Reads all of it, or throws a HeadError.
    static PackageHead read(const Bytes& beginning, const std::string& password);

    /// The AES key of a version 1 head.
    static std::string keyOf(const std::string& password);

    int version = 0;
    int size = 0;
    std::vector<File> files;
    SpriteTable sprites;
};

}  // namespace hollin
