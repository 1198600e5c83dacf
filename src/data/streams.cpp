/*
 * Implements sequential streams over an array in memory and over a file, each with one position
 * that reads and writes share. At the end of the content a read comes back short or empty instead
 * of failing.
 */
#include "data/streams.h"

#include "base/file.h"
#include "base/files.h"
#include "base/text.h"

namespace hollin {
namespace {

[[noreturn]] void throwClosed() {
    throw StateError("the stream is closed");
}

}  // namespace

void MemoryStream::rewind() {
    checkOpen();
    position_ = 0;
}

void MemoryStream::checkOpen() const {
    if (isClosed_) {
        throwClosed();
    }
}

std::vector<std::uint8_t> MemoryStream::read(std::size_t count) {
    checkOpen();
    // The position never passes the end, because reads are clamped and writes grow the content
    // first, so this range is valid.
    const ByteView rest = ByteView(content_).subspan(position_);
    const ByteView bytes = rest.first(std::min(count, rest.size()));
    position_ += bytes.size();
    return {bytes.begin(), bytes.end()};
}

void MemoryStream::write(ByteView bytes) {
    checkOpen();
    if (!isWritable_) {
        throw StateError("the stream can only be read");
    }
    std::vector<std::uint8_t>& content = content_.sharedObject()->items;
    // Writing replaces bytes from the position on and grows the content only past its end: 3 bytes
    // at position 2 of 10 leave the length at 10.
    content.resize(std::max(content.size(), position_ + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), content.begin() + position_);
    position_ += bytes.size();
}

FileStream::FileStream(std::string path) : path_(std::move(path)) {
    if (!fileExists(path_)) {
        throw IoError("there is no file " + quotedExcerptOf(path_));
    }
    // This mode neither creates nor truncates the file.
    file_.reset(std::fopen(path_.c_str(), "r+b"));
    if (!file_) {
        throwSystemError("open", path_);
    }
    // Without a buffer, reads and writes may alternate freely and a failed write shows at once.
    std::setbuf(file_.get(), nullptr);
}

void FileStream::rewind() {
    // Also clears the file's error mark, which would otherwise make a later read throw.
    std::rewind(openFile());
}

std::FILE* FileStream::openFile() const {
    if (!file_) {
        throwClosed();
    }
    return file_.get();
}

std::vector<std::uint8_t> FileStream::read(std::size_t count) {
    // The count may be a damaged length field, so memory is taken as the data arrives.
    std::FILE* file = openFile();
    std::vector<std::uint8_t> bytes;
    std::uint8_t piece[1 << 14];
    // Ends when the count is reached, as fread is then asked for nothing, at the end of the file,
    // or on an error, which ferror tells apart below.
    while (const std::size_t got = std::fread(piece, 1, std::min(sizeof piece, count - bytes.size()), file)) {
        bytes.insert(bytes.end(), piece, piece + got);
    }
    if (std::ferror(file)) {
        throwSystemError("read", path_);
    }
    return bytes;
}

void FileStream::write(ByteView bytes) {
    std::FILE* file = openFile();
    // The bytes go out as one element, so a partial write counts as a failure. Empty input is
    // skipped because fwrite would return 0 for it.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file) != 1) {
        throwSystemError("write", path_);
    }
}

}  // namespace hollin
