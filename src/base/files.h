#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

// Whole files and folders, from any thread. Every failure is an IoError that names the path.

namespace hollin {

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
std::int64_t fileSize(const std::string& path);

/// Absolute, without "." and ".." parts, and without a closing "/".
std::string absolutePath(const std::string& path);

/// Whether `path` is `folder` or lies below it, both taken as `absolutePath` gives them: ".." climbs out before the
/// test, and "/cache2" does not lie in "/cache". An empty path or one with a NUL lies nowhere, and nothing lies in an
/// empty folder.
bool liesInFolder(const std::string& path, const std::string& folder);

Bytes readFile(const std::string& path);
std::string readTextFile(const std::string& path);

/// The one way to write a whole file. Whenever the process or the power dies, the path holds the old content or the
/// new; on return the new is on the disk. Missing folders are made.
void replaceFile(const std::string& path, ByteView content);
void replaceFile(const std::string& path, std::string_view text);

/// Moves a file that is already synced over `to`, and returns once the move is on the disk.
void renameDurably(const std::string& from, const std::string& to);

/// Returns once the folder's list of names is on the disk.
void syncFolder(const std::string& path);

void makeFolders(const std::string& path);

/// Says whether there was such a file.
bool removeFile(const std::string& path);

/// Removes a folder with all it holds. A symbolic link is removed, never followed.
void removeTree(const std::string& path);

enum class Depth { Shallow, Recursive };

/// The files of a folder, relative to it and sorted; none when it does not exist.
std::vector<std::string> listFiles(const std::string& folder, Depth depth = Depth::Shallow);

/// The same for its folders.
std::vector<std::string> listFolders(const std::string& folder, Depth depth = Depth::Shallow);

}  // namespace hollin
