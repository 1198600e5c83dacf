/*
 * Selects files by extension or name prefix and writes two lines for each one that is selected.
 */
#include "resources/file_list.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/paths.h"
#include "base/text.h"

namespace hollin {
namespace {

constexpr std::array listedExtensions = {".asset", ".mat",   ".prefab", ".mp3",       ".spriteatlas",
                                         ".wav",   ".bytes", ".mp4",    ".controller"};

}  // namespace

bool isInFileList(const std::string& file) {
    // Lower-casing comes first, so "T2D_Icon.png" passes by its prefix although .png is not
    // listed.
    const std::string name = toLower(fileNameOf(file));
    const std::string extension = extensionOf(name);
    return std::ranges::count(listedExtensions, extension) > 0 || (name.starts_with("t2d_") && extension != ".meta");
}

std::string fileListOf(const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& file : files) {
        const std::string path = withoutExtension(file);
        // An empty line would end the list.
        if (isInFileList(file) && !fileNameOf(path).empty()) {
            // "Prefab/Door.prefab" adds the line "Door" and then "Prefab/Door"; a reader depends
            // on these pairs staying in step.
            text += concat(fileNameOf(path), "\n", path, "\n");
        }
    }
    return text;
}

}  // namespace hollin
