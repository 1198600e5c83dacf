/*
 * Gives the pack steps their view of a game's source folder. Names are joined to the root in
 * `pathOf`, for access and for error messages alike, and the two listings also filter out hidden
 * names.
 */
#include "pack/source.h"

#include <array>

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/text.h"
#include "engine/assets/authored_value.h"

namespace hollin::pack {
namespace {

constexpr std::array jsonKinds = {".prefab", ".scene", ".mat", ".spriteatlas", ".controller"};

std::vector<std::string> withoutHidden(std::vector<std::string> names) {
    // The added "/" lets one search find a dot at the start of any path part: ".git/a" becomes
    // "/.git/a" and goes, "a.png" stays.
    std::erase_if(names, [](const std::string& name) { return contains("/" + name, "/."); });
    return names;
}

}  // namespace

std::vector<std::string> Source::files(const std::string& folder) const {
    return withoutHidden(listFiles(pathOf(folder), Depth::Recursive));
}

std::vector<std::string> Source::folders(const std::string& folder) const {
    return withoutHidden(listFolders(pathOf(folder), Depth::Recursive));
}

bool Source::has(const std::string& name) const {
    return fileExists(pathOf(name));
}

Bytes Source::read(const std::string& name) const {
    return readFile(pathOf(name));
}

Bytes Source::readAsset(const std::string& name) const {
    const Bytes content = read(name);
    if (std::ranges::count(jsonKinds, toLower(extensionOf(name))) > 0) {
        // Built only for the parse; the object is dropped and the caller gets the bytes as read.
        const AuthoredFile parsed(pathOf(name), textOf(content));
    }
    return content;
}

std::vector<std::string> Source::readLines(const std::string& name) const {
    std::vector<std::string> lines;
    for (const std::string& line : split(textOf(read(name)), "\n")) {
        const std::string_view text = trim(line);
        // Tested after the trim, so an indented "#" line goes too, while "a # b" stays whole.
        if (!text.empty() && !text.starts_with('#')) {
            lines.emplace_back(text);
        }
    }
    return lines;
}

std::string Source::pathOf(const std::string& name) const {
    return joinPath(root_, name);
}

// Only an `Error` is caught and reported under the file's path; other exceptions pass through
// unchanged.
void Source::blaming(const std::string& name, const Action& work) const {
    try {
        work();
    } catch (const Error& error) {
        fail(name, error.what());
    }
}

void Source::fail(const std::string& name, const std::string& reason) const {
    throw FormatError(concat(pathOf(name), ": ", reason));
}

}  // namespace hollin::pack
