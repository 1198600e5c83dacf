/*
 * Tests, joins and takes apart path texts without keeping any state. joinSafeName runs isSafeName
 * and then hands the name to joinPath, which checks nothing itself. The name test knows both
 * separators, while joining and splitting know only "/".
 */
#include "base/paths.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

namespace hollin {
namespace {

constexpr std::string_view separators = "/\\";

bool isAbsolute(std::string_view name) {
    const bool hasDrive = name.size() > 1 && name[1] == ':';
    return hasDrive || name.find_first_of(separators) == 0;
}

}  // namespace

bool isSafeName(std::string_view name) {
    if (name.empty() || isAbsolute(name) || name.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::vector<std::string> segments = splitAtAny(name, separators);
    // Only a whole segment counts: "a..b" passes, "a\..\b" does not.
    return std::find(segments.begin(), segments.end(), "..") == segments.end();
}

std::string joinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    name.remove_prefix(name.starts_with('/') ? 1 : 0);
    return concat(folder, folder.ends_with('/') ? "" : "/", name);
}

std::string joinSafeName(std::string_view folder, std::string_view name) {
    // The check comes first, for joinPath can drop a leading "/" and so hide that the name was
    // absolute.
    if (!isSafeName(name)) {
        throw ArgumentError("unsafe file name " + quotedExcerptOf(name));
    }
    return joinPath(folder, name);
}

std::string folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // "/c.txt" has its slash at 0, and the minimum of 1 keeps "/" as its folder.
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string fileNameOf(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string extensionOf(std::string_view path) {
    const std::string name = fileNameOf(path);
    // Searching the file name alone keeps the dot of "a.b/c" out.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

std::string withoutExtension(std::string_view path) {
    return std::string(path.substr(0, path.size() - extensionOf(path).size()));
}

}  // namespace hollin
