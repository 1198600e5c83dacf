#include "base/files.h"

#include <system_error>

#include "base/native_path.h"

// Apart from the rest of the files, which need POSIX, so that the Windows side of the desktop tools can ask too.

namespace hollin {

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(nativePath(path), ignored);
}

bool folderExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(nativePath(path), ignored);
}

}  // namespace hollin
