#pragma once

#include <string>

#include "base/bytes.h"

namespace hollin {

/// Makes and unpacks "ZEKLZ" containers, and reads single entries of the application's package. Any thread may call it.
class LZMA {
public:
    static constexpr std::string_view LIBNAME = "lzma";

    static bool isContainer(ByteView data);

    /// What the header says. Throws an IndexError when there is no whole header.
    static std::int64_t unpackedLength(ByteView container);

    /// Null on failure.
    static Bytes Compress(ByteView source);

    /// Null when the container is damaged, or claims more than `largestPayload`.
    static Bytes Decompress(ByteView source);

    /// For all the compressions that follow.
    static void SetCompressLevel(unsigned level);

    /// These say whether the last named file was written.
    static bool CompressFile(const std::string& infile, const std::string& outfile);
    static bool DecompressFile(const std::string& infile, const std::string& outfile);
    static bool DiffFile(const std::string& oldfile, const std::string& newfile, const std::string& patchfile);
    static bool PatchFile(const std::string& oldfile, const std::string& patchfile, const std::string& newfile);

    /// Scrambles or unscrambles in place.
    static void EncOrDec(const Bytes& buf);

    /// Null when the entry is missing or cannot be read.
    static Bytes LoadFileFromAPK(const std::string& apkpath, const std::string& name);

    /// An empty entry counts as missing.
    static bool FileExistsInAPK(const std::string& apkpath, const std::string& name);

    /// Negative when the entry is missing.
    static int GetFileLengthInAPK(const std::string& apkpath, const std::string& name);
};

}  // namespace hollin
