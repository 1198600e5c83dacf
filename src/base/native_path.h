#pragma once

#include <filesystem>
#include <string>

namespace hollin {

/// The path to hand to the system. The system would stop reading a path at a NUL, and so act on another file: such a
/// path names none.
inline std::filesystem::path nativePath(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        return {};
    }
#ifdef _WIN32
    // Windows would read a narrow path in the machine's code page, where the client's texts are UTF-8.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

}  // namespace hollin
