#pragma once

#include <filesystem>
#include <string>

namespace hollin {

/// The path to hand to the system. The system would stop reading a path at a NUL, and so act on another file: such a
/// path names none.
inline std::filesystem::path nativePath(const std::string& path) {
    return path.find('\0') == std::string::npos ? std::filesystem::path(path) : std::filesystem::path();
}

}  // namespace hollin
