/*
 * Serves art patches, sound packages, icons and sprite-atlas patches. Sounds, icons and atlas
 * patches come with a list of the MD5 sums of what was served, while an art patch package contains
 * its own index. Each list is served after the files it describes.
 */
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/util.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "engine/render/picture.h"
#include "pack/bundle_folder.h"
#include "pack/patch_package.h"
#include "pack/steps.h"
#include "patches/my_patch.h"

namespace hollin::pack {
namespace {

void packSounds(const Source& source, const std::string& folder, Release& release) {
    Files sounds;
    OrderedMap<std::string, std::string> fileOfName;
    for (const std::string& file : source.files(folder)) {
        // Names are compared without folder and extension, so a/hit.wav and b/hit.ogg clash
        // although their paths in the zip differ.
        if (!fileOfName.tryAdd(withoutExtension(fileNameOf(file)), file)) {
            source.fail(joinPath(folder, file), "another sound of the package has this name");
        }
        sounds.add(file, source.read(joinPath(folder, file)));
    }
    const Bytes archive = zipped(sounds);
    release.serve(folder + ".zip", archive);
    release.serve(folder + ".txt",
                  bytesOf(concat("version=", SimpleMD5::md5(archive), "\nsize=", archive.size(), "\n")));
}

}  // namespace

void packArtPatches(const Source& source, Release& release) {
    // What lies beside the packages, such as a video, is served as it is.
    for (const std::string& file : source.files("patches")) {
        // A path with a slash belongs to a package and is handled by the loop below.
        if (!contains(file, "/")) {
            release.serve("patches/" + file, source.read("patches/" + file));
        }
    }
    for (const std::string& name : source.folders("patches")) {
        const std::string folder = "patches/" + name;
        // Folders inside a package, such as its atlases, are read when the package itself is
        // packed.
        if (contains(name, "/")) {
            continue;
        }
        if (name.ends_with(MyPatch::AUDIO_PATCH_NAME)) {
            packSounds(source, folder, release);
        } else {
            release.serve(concat(folder, "/", GameConfig::Platform(), ".unz"), packedFileOf(source, folder));
        }
    }
}

void packIcons(const Source& source, Release& release) {
    VersionTable versions;
    for (const std::string& file : source.files("icons")) {
        const std::string path = "icons/" + file;
        const Bytes icon = source.read(path);
        // The signature is tested as well as the extension, because the decoder also takes JPEG
        // files and would accept a renamed one.
        if (!file.ends_with(".png") || !textOf(icon).starts_with("\x89PNG")) {
            source.fail(path, "an icon must be a PNG file");
        }
        // The picture is thrown away; decoding it makes a damaged icon fail here.
        source.blaming(path, [&] { Picture::decode(icon); });
        release.serve(path, icon);
        versions.add(withoutExtension(file), SimpleMD5::md5(icon));
    }
    ByteStream list;
    list.writeInt(versions.size());
    // The hash codes stand between the count and the name and MD5 pairs, one for each icon in the
    // order of `versions`.
    for (const auto& [name, md5] : versions) {
        list.writeInt(Util::HashCode(name));
    }
    list.append(encodeVersionPairs(versions));
    if (!versions.empty()) {
        release.serve("icons/__info.unz", compressed(list.written()));
    }
}

void packAtlasPatches(const Source& source, Release& release) {
    const std::string platform = GameConfig::Platform();
    std::string list;
    for (const BundleFolder& bundle : BundleFolder::findAll(source, "atlas-patches")) {
        if (!bundle.dependencies.empty()) {
            source.fail(bundle.dependencyFile(), "a sprite-atlas patch cannot have dependencies");
        }
        const Bytes content = zipped(bundle.assets);
        release.serve(concat(platform, "/res/", bundle.name, ".unz"), content);
        // One line for each patch: a bundle "axe" whose zip has 512 bytes gives "axe|", its MD5,
        // and "|512".
        list += concat(bundle.name, "|", SimpleMD5::md5(content), "|", content.size(), "\n");
    }
    if (!list.empty()) {
        release.serve(concat(platform, "/patch_", platform, ".txt"), bytesOf(list));
    }
}

}  // namespace hollin::pack
