#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/bytes.h"

namespace hollin {

/// An open regular file, for what is too large to read or write at once. Every failure is an IoError that names it.
class File {
public:
    enum class Mode {
        Read,
        Create,  ///< Writes from the start of a new or emptied file.
        Append,
    };

    File(std::string path, Mode mode);
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;
    ~File();

    std::int64_t size() const;
    void seek(std::int64_t position);

    /// Fills `buffer`, or as much of it as the file still has, and gives the count.
    std::size_t read(std::span<std::uint8_t> buffer);

    void write(ByteView bytes);

    /// Returns once everything written is on the disk.
    void sync();

private:
    std::string path_;
    int descriptor_ = -1;
};

/// Throws an IoError for the system call that just failed.
[[noreturn]] void throwSystemError(std::string_view action, std::string_view path);

}  // namespace hollin
