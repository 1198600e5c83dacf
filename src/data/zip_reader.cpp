/*
 * Walks an archive from front to back through one shrinking view, rest_, from which take cuts off
 * what has been read. nextEntry parses a header into stated_; readData then unpacks the data, adds
 * up what it finds and compares the two. A header begins only where the data before it end, so
 * nextEntry first finishes an entry that was left unread. Short-lived readers on a part of the
 * view look ahead or parse a field without moving the main one.
 */
#include "data/zip_reader.h"

#define ZLIB_CONST
#include <zlib.h>

#include "base/format.h"
#include "base/scope_exit.h"
#include "data/size_limits.h"
#include "data/zip_format.h"

namespace hollin {
namespace {

using namespace ZipFormat;

constexpr int encryptedFlag = 1 << 0;
constexpr int descriptorFlag = 1 << 3;
constexpr int utf8NameFlag = 1 << 11;
constexpr int wideSizesField = 1;

[[noreturn]] void fail(std::string_view reason) {
    throw FormatError(concat("bad zip archive: ", reason));
}

}  // namespace

Bytes ZipReader::concatenate(ByteView archive, int codePage) {
    std::vector<std::uint8_t> content;
    const Sink collect = [&](ByteView piece) {
        // Checked before the piece is added, so a small archive that unpacks to a huge size stops
        // at the limit.
        if (content.size() + piece.size() > largestPayload) {
            fail(concat("it holds more than ", largestPayload, " bytes"));
        }
        content.insert(content.end(), piece.begin(), piece.end());
    };
    for (ZipReader reader(archive, codePage); reader.nextEntry();) {
        reader.readData(collect);
    }
    return content;
}

std::optional<std::string> ZipReader::nextEntry() {
    readData(nullptr);
    // The temporary reader has its own view, so rest_ still starts at the signature afterwards.
    const std::uint64_t signature = ZipReader(rest_).takeNumber(4);
    if (signature == directorySignature || signature == endSignature) {
        return std::nullopt;
    }
    if (signature != entrySignature) {
        fail("no entry starts where one should");
    }
    take(6);  // The signature and the version.
    const std::uint64_t flags = takeNumber(2);
    method_ = static_cast<int>(takeNumber(2));
    take(4);  // The time and the date.
    // A braced list is evaluated from left to right, so this takes the CRC, the packed size and
    // the full size in the order of the header. The extra fields may replace both sizes and must
    // be read after it.
    stated_ = {takeNumber(4), takeNumber(4), takeNumber(4)};
    const std::uint64_t nameLength = takeNumber(2);
    const std::uint64_t extraLength = takeNumber(2);
    const ByteView name = take(nameLength);
    readExtraFields(take(extraLength));

    if ((flags & encryptedFlag) || (method_ != stored && method_ != deflated)) {
        fail("an entry is encrypted, or packed by an unknown method");
    }
    hasDescriptor_ = flags & descriptorFlag;
    isDataUnread_ = true;
    return decodeCodePage(textOf(name), flags & utf8NameFlag ? utf8CodePage : codePage_);
}

void ZipReader::readData(const Sink& sink) {
    // Cleared before anything is read, so a second call for the same entry, or a call before the
    // first entry, hands over nothing.
    if (!std::exchange(isDataUnread_, false)) {
        return;
    }
    Sums found;
    const Sink checking = [&](ByteView piece) {
        found.crc = crc32_z(found.crc, piece.data(), piece.size());
        found.size += piece.size();
        // The sink gets its pieces before the sums are compared, so a caller may already hold data
        // of an entry that then fails.
        sink(piece);
    };
    const std::size_t before = rest_.size();
    if (method_ == deflated) {
        inflateInto(checking);
    } else {
        checking(take(hasDescriptor_ ? findStoredLength() : stated_.packedSize));
    }
    // Measured before the descriptor is read, or the descriptor's bytes would count as packed
    // data.
    found.packedSize = before - rest_.size();
    if (hasDescriptor_) {
        readDescriptor();
    }
    if (found != stated_) {
        fail("an entry does not match its checksum or its size");
    }
}

ByteView ZipReader::take(std::uint64_t count) {
    if (count > rest_.size()) {
        fail("it is cut short");
    }
    return std::exchange(rest_, rest_.subspan(count)).first(count);
}

std::uint64_t ZipReader::takeNumber(int width) {
    const ByteView bytes = take(width);
    std::uint64_t number = 0;
    // Goes from the last byte to the first, which is the highest: 50 4B 03 04 gives 0x04034B50.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | *byte;
    }
    return number;
}

void ZipReader::readExtraFields(ByteView fields) {
    hasWideSizes_ = false;
    // Tools that align entries pad this area with zeros, which need not make up whole fields.
    for (ZipReader extra(fields); extra.rest_.size() >= 4;) {
        const std::uint64_t kind = extra.takeNumber(2);
        const std::uint64_t length = extra.takeNumber(2);
        // A length that runs past the area is cut to what is left instead of failing the archive.
        ZipReader field(extra.take(std::min<std::uint64_t>(length, extra.rest_.size())));
        if (kind == wideSizesField && length >= 16) {
            // The full size comes first here, whereas the header and the descriptor put the packed
            // size first.
            stated_.size = field.takeNumber(8);
            stated_.packedSize = field.takeNumber(8);
            hasWideSizes_ = true;
        }
    }
}

void ZipReader::readDescriptor() {
    // A descriptor may come with or without its signature, so it is skipped only if it is there.
    if (ZipReader(rest_).takeNumber(4) == descriptorSignature) {
        take(4);
    }
    const int width = hasWideSizes_ ? 8 : 4;
    stated_ = {takeNumber(4), takeNumber(width), takeNumber(width)};
}

/// Stored data shows no end of its own. It reaches to the first descriptor that states its own distance from here.
std::size_t ZipReader::findStoredLength() const {
    constexpr std::string_view mark = "PK\7\10";
    const std::string_view text = textOf(rest_);
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
        ZipReader candidate(rest_.subspan(at));
        candidate.take(8);
        // The packed size follows the signature and the CRC. After 5 bytes of data it states 5,
        // which matches; the same mark inside the data, at offset 2, is passed over unless a 2
        // stands there. Of an 8-byte size, this reads the low half.
        if (candidate.takeNumber(4) == at) {
            return at;
        }
    }
    fail("it is cut short");
}

void ZipReader::inflateInto(const Sink& sink) {
    z_stream stream{};
    // Negative window bits select raw deflate data, without the zlib header and checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit release([&] { inflateEnd(&stream); });
    stream.next_in = rest_.data();
    stream.avail_in = static_cast<uInt>(rest_.size());
    for (int status = Z_OK; status != Z_STREAM_END;) {
        std::uint8_t piece[1 << 15];
        stream.next_out = piece;
        stream.avail_out = sizeof piece;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            // Input that ends too early makes no progress, which zlib reports without a message.
            fail(stream.msg ? stream.msg : "it is cut short");
        }
        sink(ByteView(piece, stream.next_out));
    }
    // The input was offered up to the end of the archive, since deflated data mark their own end;
    // total_in tells how much belonged to this entry.
    take(stream.total_in);
}

}  // namespace hollin
