#pragma once

#include <string>
#include <string_view>

// Paths are UTF-8 texts with "/" between their parts. Nothing here touches the disk.

namespace hollin {

/// The one check for a name that came from a server, a list or an archive: not empty, not absolute, no NUL, and no
/// ".." segment with either separator.
bool isSafeName(std::string_view name);

/// `folder` and `name` with exactly one "/" between them.
std::string joinPath(std::string_view folder, std::string_view name);

/// `joinPath` for a name from outside. Throws an ArgumentError when the name is not safe.
std::string joinSafeName(std::string_view folder, std::string_view name);

/// "a/b" for "a/b/c.txt"; "" when there is no folder.
std::string folderOf(std::string_view path);

/// "c.txt" for "a/b/c.txt".
std::string fileNameOf(std::string_view path);

/// ".txt" for "a/b/c.txt"; "" when the file name has no dot.
std::string extensionOf(std::string_view path);

/// "a/b/c" for "a/b/c.txt".
std::string withoutExtension(std::string_view path);

}  // namespace hollin
