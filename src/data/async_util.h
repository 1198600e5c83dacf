#pragma once

#include <optional>
#include <string>

#include "base/any.h"
#include "base/bytes.h"
#include "engine/scene/routine.h"

namespace hollin {

/// File work on the background worker, as routines to wait for. Each leaves its outcome in element 0 of `result`; after
/// a failure, which is logged, that keeps what the caller put there. Leave the arguments alone until the routine ends.
class AsyncUtil {
public:
    /// The outcome is the unpacked `Bytes` (see `bytesIn`), or absent when the container is damaged.
    static Routine LZMADecompressAsync(Bytes data, Array<Any> result);
    static Routine LZMADecompressFileAsync(std::string infile, std::string outfile, Array<bool> result);

    /// The outcome is the file's `Bytes`. A missing file is not logged.
    static Routine LoadFileAsync(std::string path, Array<Any> result);

    /// Writes `data` inside a "ZEKLZ" container, and makes the folders of `path`.
    static Routine SaveFileAsync(std::string path, Bytes data, Array<bool> result);

    /// A missing file is not logged.
    static Routine MD5FileAsync(std::string path, Array<std::optional<std::string>> result);

    /// The bytes that an outcome holds; null when it holds none.
    static Bytes bytesIn(const Any& outcome);
};

}  // namespace hollin
