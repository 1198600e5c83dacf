#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

struct zip;

namespace hollin {

/// Reads the entries of a zip file by name: a bundle, or the application's package. One thread at a time may use it.
/// Damage is an IoError that names the archive.
class ZipArchive {
public:
    explicit ZipArchive(const std::string& path);
    ZipArchive(Bytes content, std::string name);

    /// The files, in the archive's order.
    std::vector<std::string> entryNames() const;

    /// The unpacked size; none when there is no such entry.
    std::optional<std::int64_t> sizeOf(const std::string& entry) const;

    /// Null when there is no such entry.
    Bytes read(const std::string& entry) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    [[noreturn]] void fail(const std::string& reason) const;

    std::string name_;
    Bytes content_;
    std::unique_ptr<zip, Closer> archive_;
};

}  // namespace hollin
