#pragma once

#include <string>

#include "base/bytes.h"

// The entries of the compression library, over liblzma and libzip. They report by result code and throw nothing; any
// thread may call them. The rest of the client goes through the class `LZMA`.

namespace hollin::LzmaLibrary {

inline constexpr int done = 0;
inline constexpr int failed = 1;
inline constexpr int outputTooSmall = 9;

/// A container is this magic, the unpacked length in 32 bits, and a standard .lzma stream.
inline constexpr std::string_view magic = "ZEKLZ";
inline constexpr std::size_t headerSize = magic.size() + 4;

/// On success `capacity` has become the size of the container.
int lzma_compress(ByteView input, std::uint8_t* output, std::size_t& capacity);

/// Succeeds when the stream fills `output` exactly.
int lzma_decompress(ByteView container, std::span<std::uint8_t> output);

int lzma_compress_file(const std::string& input, const std::string& output);
int lzma_decompress_file(const std::string& input, const std::string& output);

/// From 0 to 9.
void lzma_set_compress_level(unsigned level);

/// A patch holds the MD5 of the old file, the lengths of the beginning and the end that both files share, and what
/// lies between them in the new one.
int bsdiff(const std::string& oldPath, const std::string& newPath, const std::string& patchPath);
int bspatch(const std::string& oldPath, const std::string& patchPath, const std::string& newPath);

/// Scrambles bytes by their position in a stream, and the same call undoes it. It keeps no secret.
int enc_or_dec(std::span<std::uint8_t> bytes, unsigned startInStream);

/// Negative when the archive or the entry is missing.
int getFileLengthFromZip(const std::string& archive, const std::string& entry);
int getFileDataFromZip(const std::string& archive, const std::string& entry, std::span<std::uint8_t> output);

}  // namespace hollin::LzmaLibrary
