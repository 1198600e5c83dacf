/*
 * Owns one POSIX descriptor and does blocking reads and writes of bytes on it. The constructor
 * lets only regular files through, and afterwards reading, writing and seeking share the
 * descriptor's one position. Failed system calls end in `throwSystemError`, which reads `errno`
 * and so must come before any call that could change it.
 */
#include "base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "base/format.h"
#include "base/text.h"

namespace hollin {
namespace {

int flagsOf(File::Mode mode) {
    switch (mode) {
        case File::Mode::Create:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case File::Mode::Append:
            return O_WRONLY | O_CREAT | O_APPEND;
        default:
            return O_RDONLY;
    }
}

}  // namespace

void throwSystemError(std::string_view action, std::string_view path) {
    // Fetched before the message is put together, as that work may change `errno`.
    const std::string reason = std::generic_category().message(errno);
    throw IoError(concat("cannot ", action, " ", quotedExcerptOf(path), ": ", reason));
}

File::File(std::string path, Mode mode) : path_(std::move(path)) {
    // `c_str()` would end at the NUL, so "a\0b" would open "a".
    if (path_.find('\0') != std::string::npos) {
        throw IoError("a path holds a NUL character");
    }
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    descriptor_ = ::open(path_.c_str(), flagsOf(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor_ < 0) {
        throwSystemError("open", path_);
    }
    struct stat status {};
    // A folder can be opened for reading, so it is turned away here. The destructor does not run
    // when a constructor throws, hence the `close` by hand.
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor_);
        throw IoError(concat(quotedExcerptOf(path_), " is not a file"));
    }
}

// The -1 left in `other` keeps its destructor from closing the descriptor a second time.
File::File(File&& other) noexcept : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

File::~File() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::int64_t File::size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        throwSystemError("measure", path_);
    }
    return status.st_size;
}

// In Append mode this does not move writes: O_APPEND sends each one to the end.
void File::seek(std::int64_t position) {
    if (::lseek(descriptor_, position, SEEK_SET) < 0) {
        throwSystemError("seek in", path_);
    }
}

std::size_t File::read(std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    // One call may give less than asked, so only a count of 0 means the end of the file. A signal
    // (EINTR) just repeats the call.
    while (filled < buffer.size()) {
        const ssize_t count = ::read(descriptor_, buffer.data() + filled, buffer.size() - filled);
        if (count == 0) {
            break;
        }
        if (count > 0) {
            filled += count;
        } else if (errno != EINTR) {
            throwSystemError("read", path_);
        }
    }
    return filled;
}

void File::write(ByteView bytes) {
    // The system may take only a part: of 10 bytes with 4 taken, the next round offers the other
    // 6. A failure can therefore leave the front part written.
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes = bytes.subspan(count);
        } else if (errno != EINTR) {
            throwSystemError("write", path_);
        }
    }
}

void File::sync() {
    if (::fsync(descriptor_) != 0) {
        throwSystemError("flush", path_);
    }
}

}  // namespace hollin
