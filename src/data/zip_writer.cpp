/*
 * Builds a whole archive in memory, in one pass over the entries. Each entry is deflated, then
 * described once, and that description goes both into the header before its data and into its line
 * of the directory. The two buffers grow side by side and are joined at the end, where the closing
 * record states where the directory starts.
 */
#include "data/zip_writer.h"

#define ZLIB_CONST
#include <zlib.h>

#include "base/scope_exit.h"
#include "data/zip_format.h"

namespace hollin {
namespace {

using namespace ZipFormat;
using Buffer = std::vector<std::uint8_t>;

constexpr int formatVersion = 20;
constexpr int utf8NameFlag = 0x800;
// The high half is the date, with 7 bits for the years since 1980, 4 for the month and 5 for the
// day: 0x0021 is year 0, month 1, day 1. A fixed time keeps the output the same from run to run.
constexpr std::uint32_t earliestTime = 0x0021'0000;  // 1 January 1980.

void putNumber(Buffer& buffer, std::uint64_t number, int width) {
    // Writes the low byte first: 0x04034B50 in 4 bytes gives 50 4B 03 04. Shifting by 8 at each
    // step also allows widths above 8, such as the ten zero bytes in a directory line.
    for (int i = 0; i < width; ++i, number >>= 8) {
        buffer.push_back(static_cast<std::uint8_t>(number));
    }
}

void putBytes(Buffer& buffer, ByteView bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

Buffer deflateAll(ByteView content, int level) {
    constexpr int defaultMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, defaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw IoError("cannot start the zip writer");
    }
    const ScopeExit release([&] { deflateEnd(&stream); });
    // deflateBound gives the most that the packed data can take, so a single call of deflate
    // finishes. It needs the initialized stream, whose settings it depends on.
    Buffer packed(deflateBound(&stream, content.size()));
    stream.next_in = content.data();
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw IoError("the zip writer failed");
    }
    packed.resize(stream.total_out);
    return packed;
}

/// The fields that an entry's header and its line of the directory have in common.
Buffer describeEntry(std::string_view name, ByteView content, ByteView packed) {
    Buffer fields;
    putNumber(fields, formatVersion, 2);
    // The flag marks the name as UTF-8, and ZipReader then ignores its own code page. "é" is C3 A9
    // and sets it; a plain ASCII name does not need it.
    putNumber(fields, std::ranges::any_of(viewOf(name), [](int byte) { return byte > 0x7F; }) ? utf8NameFlag : 0, 2);
    putNumber(fields, deflated, 2);
    putNumber(fields, earliestTime, 4);
    putNumber(fields, crc32_z(0, content.data(), content.size()), 4);
    putNumber(fields, packed.size(), 4);
    putNumber(fields, content.size(), 4);
    putNumber(fields, name.size(), 2);
    putNumber(fields, 0, 2);  // No extra fields.
    return fields;
}

}  // namespace

Bytes zipEntries(std::span<const ZipEntry> entries, int level) {
    Buffer archive;
    Buffer directory;
    for (const auto& [name, content] : entries) {
        const Buffer packed = deflateAll(content, level);
        const Buffer fields = describeEntry(name, content, packed);

        putNumber(directory, directorySignature, 4);
        putNumber(directory, formatVersion, 2);
        putBytes(directory, fields);
        putNumber(directory, 0, 10);  // No comment, the first disk, no attributes.
        // This is the offset of the entry's header, so the directory line must be made before the
        // header is added. If the first entry has a 1-byte name and 5 packed bytes, it takes 4 +
        // 26 + 1 + 5 = 36 bytes, and the second line states 36.
        putNumber(directory, archive.size(), 4);
        putBytes(directory, viewOf(name));

        putNumber(archive, entrySignature, 4);
        putBytes(archive, fields);
        putBytes(archive, viewOf(name));
        putBytes(archive, packed);
    }
    // The closing record has 2 bytes for the number of entries and 4 for each size and offset.
    if (entries.size() >= UINT16_MAX || archive.size() + directory.size() >= INT32_MAX) {
        throw IoError("too much for one zip archive");
    }

    // Taken before the directory is appended, which would move the end.
    const std::size_t directoryStart = archive.size();
    putBytes(archive, directory);
    putNumber(archive, endSignature, 4);
    putNumber(archive, 0, 4);  // One disk, with all the entries on it.
    // The number of entries on this disk, and then the number in all.
    putNumber(archive, entries.size(), 2);
    putNumber(archive, entries.size(), 2);
    putNumber(archive, directory.size(), 4);
    putNumber(archive, directoryStart, 4);
    putNumber(archive, 0, 2);  // No comment.
    return archive;
}

Bytes zipOneEntry(std::string_view name, ByteView content, int level) {
    const ZipEntry entry{name, content};
    return zipEntries({&entry, 1}, level);
}

}  // namespace hollin
