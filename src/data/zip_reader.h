#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/callback.h"
#include "data/code_page.h"

namespace hollin {

/// Reads a zip archive in memory from its first entry to its last, without its directory. Entries may be stored or
/// deflated, with their sizes before or after their data; each is held against its CRC. Damage is a FormatError.
class ZipReader {
public:
    using Sink = Callback<void(ByteView piece)>;

    /// The data of all entries, one after another. It may not exceed `largestPayload`.
    static Bytes concatenate(ByteView archive, int codePage = utf8CodePage);

    /// `codePage` is that of the entry names. The archive must outlive the reader.
    explicit ZipReader(ByteView archive, int codePage = utf8CodePage) : rest_(archive), codePage_(codePage) {}

    /// Moves to the next entry and gives its name; none after the last.
    std::optional<std::string> nextEntry();

    /// Hands over the data of the current entry, piece by piece.
    void readData(const Sink& sink);

private:
    struct Sums {
        std::uint64_t crc = 0;
        std::uint64_t packedSize = 0;
        std::uint64_t size = 0;

        bool operator==(const Sums&) const = default;
    };

    ByteView take(std::uint64_t count);
    std::uint64_t takeNumber(int width);
    void readExtraFields(ByteView fields);
    void readDescriptor();
    std::size_t findStoredLength() const;
    void inflateInto(const Sink& sink);

    ByteView rest_;
    int codePage_;
    int method_ = 0;
    Sums stated_;
    bool hasDescriptor_ = false;
    bool hasWideSizes_ = false;
    bool isDataUnread_ = false;
};

}  // namespace hollin
