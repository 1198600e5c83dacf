/*
 * Adds the files below "resources" and "files" to the release, and for the former also a list,
 * which requires short names to be unambiguous.
 */
#include "base/paths.h"
#include "base/text.h"
#include "pack/steps.h"
#include "resources/file_list.h"

namespace hollin::pack {

void packResources(const Source& source, Release& release) {
    const std::vector<std::string> files = source.files("resources");
    OrderedMap<std::string, std::string> pathOfName;
    for (const std::string& file : files) {
        release.addResource(file, source.readAsset("resources/" + file));
        if (!isInFileList(file)) {
            continue;
        }
        const std::string path = withoutExtension(file);
        const std::string name = toLower(fileNameOf(path));
        // "ui/Hud.png" and "ui/Hud.txt" share the path "ui/Hud" and may stand together;
        // "a/Hud.png" and "b/hud.png" share only the name "hud" and are refused.
        if (!pathOfName.tryAdd(name, path) && pathOfName.at(name) != path) {
            source.fail("resources/" + file, "its short name is also that of " + pathOfName.at(name));
        }
    }
    if (!files.empty()) {
        release.addResource("filelist.txt", bytesOf(fileListOf(files)));
    }
}

void packPlainFiles(const Source& source, Release& release) {
    for (const std::string& file : source.files("files")) {
        release.shipAndServe(file, source.read("files/" + file));
    }
}

}  // namespace hollin::pack
