/*
 * Serves a zip file for each optional bundle and each audio clip; the bundles also get a list of
 * MD5 sums.
 */
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/simple_md5.h"
#include "pack/bundle_folder.h"
#include "pack/steps.h"
#include "resources/version_record.h"

namespace hollin::pack {

void packOptionalResources(const Source& source, Release& release) {
    const std::string folder = GameConfig::Platform() + "/optionalres/";
    VersionTable list;
    for (const BundleFolder& bundle : BundleFolder::findAll(source, "optional")) {
        if (!bundle.dependencies.empty()) {
            source.fail(bundle.dependencyFile(), "an optional resource cannot have dependencies");
        }
        // Some of the client's lookups lower-case the name and some do not.
        const std::string name = toLower(bundle.name);
        const Bytes content = zipped(bundle.assets);
        release.serve(concat(folder, name, ".unz"), content);
        // The sum is taken over the zip as served, under the same lower-case name as its path.
        list.add(name, SimpleMD5::md5(content));
    }
    if (!list.empty()) {
        release.serve(folder + "__md5.unz", compressed(encodeVersionPairs(list)));
    }
}

void packAudio(const Source& source, Release& release) {
    for (const std::string& file : source.files("audio")) {
        // The entry in the zip keeps its extension but the served path drops it, so two clips that
        // differ only in extension collide in Release::serve.
        const Files clip = {{file, source.read("audio/" + file)}};
        release.serve(concat("audio/", GameConfig::Platform(), "/", withoutExtension(file), ".unz"), zipped(clip));
    }
}

}  // namespace hollin::pack
