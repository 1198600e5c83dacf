#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"

namespace hollin {

/// Unwraps what was downloaded or stored, and extracts zip archives.
class ZipUtil {
public:
    /// The magic of the zip container, which goes on with a 32-bit code page and an archive.
    static constexpr std::string_view HEAD = "QVCSZIP";

    static bool isContainer(ByteView data) { return textOf(data).starts_with(HEAD); }

    /// The content of a "ZEKLZ" or a "QVCSZIP" container; any other array comes back as it is. Damage gives null for
    /// the first kind and an error for the second.
    static Bytes UnCompress(const Bytes& data, std::string_view name = {});

    /// Replaces the folder by the content of a plain archive, and gives the names of the files. An entry that would
    /// land outside the folder is skipped. After an error, the files written so far stay.
    static std::vector<std::string> Unzip(ByteView zipData, const std::string& unzipPath);

    static int ReadInt(ByteView bytes, int startPos);
    static void WriteInt(const Bytes& bytes, int startPos, int value);
};

}  // namespace hollin
