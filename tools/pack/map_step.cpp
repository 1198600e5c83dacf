/*
 * Turns folders of map sources into pictures, packs of walk files and an index for each pack.
 * packMap checks one map's description, serves its pictures and notes which blocks have none.
 * servePack then joins the walk files of a group of maps and records where each one starts. Plain
 * maps share one pack, while custom maps get one for each top folder.
 */
#include <map>

#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "engine/assets/authored_value.h"
#include "engine/render/texture_2d.h"
#include "pack/steps.h"
#include "world/map_pack.h"
#include "world/navigation/walk_file.h"
#include "world/view/map_texture_file.h"

namespace hollin::pack {
namespace {

constexpr const char* descriptionName = "map.json";

/// A walk file counts the blocks without a picture in 15 bits, and a map may have no picture at all.
constexpr int mostBlocks = 32767;

/// A folder with a map's description and its pictures.
struct MapFolder {
    std::string name() const { return fileNameOf(path); }

    std::string path;
    std::string textureBase;  ///< In the server folder.
};

Vector2 readPoint(const AuthoredValue& value) {
    float numbers[2];
    value.readNumbers(numbers);
    return {numbers[0], numbers[1]};
}

WalkFile::Outline readOutline(const AuthoredValue& value) {
    WalkFile::Outline outline;
    for (const AuthoredValue& point : value.elements()) {
        outline.push_back(readPoint(point));
    }
    if (outline.size() < 3) {
        value.fail("at least three points");
    }
    return outline;
}

WalkFile::Triangle readTriangle(const AuthoredValue& value) {
    const WalkFile::Outline corners = readOutline(value);
    if (corners.size() != 3) {
        value.fail("three points");
    }
    return {corners[0], corners[1], corners[2]};
}

// An absent list gives no items, so a map may leave out its obstacles. The items keep the order of
// the list, which lets readDescription print an index as a path into the JSON.
template <class T>
std::vector<T> readAll(const std::optional<AuthoredValue>& list, T (*read)(const AuthoredValue&)) {
    std::vector<T> items;
    if (list) {
        std::ranges::transform(list->elements(), std::back_inserter(items), read);
    }
    return items;
}

WalkFile readDescription(const Source& source, const std::string& file) {
    const AuthoredFile parsed(source.pathOf(file), textOf(source.read(file)));
    const AuthoredValue root = parsed.root();
    WalkFile walk;
    walk.rowCount = root["width"].asInt();
    walk.colCount = root["height"].asInt();
    // Dividing avoids the int overflow that multiplying two large sizes could cause, and colCount
    // is known to be positive before it divides. With 163 columns 32767 / 163 is 201, so 200 rows
    // pass (32600 blocks); with 164 it is 199, and 200 rows fail (32800 blocks).
    if (walk.rowCount < 1 || walk.colCount < 1 || walk.rowCount > mostBlocks / walk.colCount) {
        source.fail(file, concat("a map has from 1 to ", mostBlocks, " blocks"));
    }
    walk.canPassPoint = readPoint(root["walkable"]);
    walk.obstacles = readAll(root.find("obstacles"), readOutline);
    walk.triangles = readAll(root["triangles"], readTriangle);
    walk.halfTransparent = readAll(root.find("halfTransparent"), readOutline);
    if (const std::optional<int> obstacle = walk.findSelfCrossingObstacle()) {
        source.fail(file, concat("/obstacles[", *obstacle,
                                 "] crosses itself: an obstacle's outline goes once around its inside"));
    }
    if (const std::optional<WalkFile::Overlap> overlap = walk.findTriangleInObstacle()) {
        source.fail(file, concat("/triangles[", overlap->triangle, "] covers part of the inside of /obstacles[",
                                 overlap->obstacle, "]: the triangles are the walkable ground"));
    }
    walk.linkTriangles();
    return walk;
}

/// A JPEG would only grow as raw pixels, so it goes into a bundle as it is. The file has more than `leastSize` bytes.
Bytes textureFile(const Source& source, const std::string& file, const std::string& name, int leastSize) {
    const Bytes content = source.read(file);
    std::shared_ptr<Texture2D> texture;
    // A JPEG is decoded too, though its bytes are served unchanged, so that a broken picture fails
    // here under its file's name. The code below uses the texture without a null check and relies
    // on fail not returning.
    try {
        texture = std::make_shared<Texture2D>(Picture::decode(content), TextureFormat::RGB24);
    } catch (const Error& error) {
        source.fail(file, error.what());
    }
    const bool isJpeg = equalsIgnoringCase(extensionOf(file), ".jpg");
    const Bytes packed = isJpeg ? zipped({{name + ".jpg", content}}) : compressed(encodeMapTexture(*texture));
    if (packed.size() > leastSize) {
        return packed;
    }
    // The packed form is too small, so the encoded texture goes out bare, with zero bytes added if
    // it is still short. For a leastSize of 100, an encoding of 80 bytes grows to 101 and one of
    // 500 stays as it is.
    std::vector<std::uint8_t> padded = encodeMapTexture(*texture).snapshot();
    padded.resize(std::max<std::size_t>(padded.size(), leastSize + 1));
    return padded;
}

/// Serves the map's pictures, and gives its walk file.
Bytes packMap(const Source& source, const MapFolder& map, Release& release) {
    WalkFile walk = readDescription(source, joinPath(map.path, descriptionName));
    const int blockCount = walk.rowCount * walk.colCount;
    // Each block counts as black until a picture for it turns up below. In a map of 4 blocks with
    // 1.jpg and 3.png, blocks 2 and 4 remain.
    for (int number = 1; number <= blockCount; ++number) {
        walk.blackBlocks.push_back(number);
    }
    const std::string mapid = toLower(map.name());
    const auto serve = [&](const std::string& file, const std::string& name, int leastSize) {
        release.serve(concat(map.textureBase, GameConfig::Platform(), "/", mapid, "/", name),
                      textureFile(source, joinPath(map.path, file), name, leastSize));
    };
    for (const std::string& file : source.files(map.path)) {
        const std::string stem = withoutExtension(file);
        // A name that is no number becomes 0, which lies outside the range and falls through to
        // the other cases. 1.jpg and 1.png both claim block 1, and the second fails in
        // Release::serve because the served name is the same.
        const int number = tryParseInt(stem).value_or(0);
        if (number >= 1 && number <= blockCount) {
            serve(file, concat(mapid, "_", number), 0);
            std::erase(walk.blackBlocks, number);
        } else if (stem == "mini") {
            serve(file, "mini_" + mapid, largestFalseMiniMap);
        } else if (file != descriptionName) {
            source.fail(joinPath(map.path, file), concat("neither the mini-map nor a block from 1 to ", blockCount));
        }
    }
    // This has to follow the loop, since blackBlocks is complete only then.
    return walk.write();
}

void servePack(const Source& source, const std::vector<MapFolder>& maps, const std::string& base, const MapPack& pack,
               Release& release) {
    ByteStream walkFiles;
    MapIndex index;
    for (const MapFolder& map : maps) {
        const Bytes walkFile = packMap(source, map, release);
        // The start is the stream's size before the append, so the entry must be made first: walk
        // files of 100 and 40 bytes are entered as (0, 100) and (100, 40).
        if (!index.maps.tryAdd(map.name(), std::make_shared<MapDesc>(walkFiles.size(), walkFile.size()))) {
            source.fail(map.path, "its pack already has a map of this name");
        }
        walkFiles.append(walkFile);
    }
    // The hash covers the joined walk files before compression, not the container that is served.
    index.packMd5 = SimpleMD5::md5(walkFiles.written());
    release.serve(base + pack.servedPack(), compressed(walkFiles.written()));
    release.serve(base + pack.servedIndex(), index.encode());
}

/// The folders that lie exactly `depth` levels below `root`, each as the names that lead to it.
std::vector<std::vector<std::string>> foldersAt(const Source& source, const std::string& root, std::size_t depth) {
    std::vector<std::vector<std::string>> found;
    for (const std::string& folder : source.folders(root)) {
        found.push_back(split(folder, "/"));
    }
    std::erase_if(found, [&](const auto& names) { return names.size() != depth; });
    return found;
}

}  // namespace

void packMaps(const Source& source, Release& release) {
    std::vector<MapFolder> maps;
    for (const std::vector<std::string>& names : foldersAt(source, "maps", 1)) {
        maps.push_back({"maps/" + names[0], "mapres/"});
    }
    if (!maps.empty()) {
        servePack(source, maps, "mapdata/", MapPack::system(), release);
    }
}

void packCustomMaps(const Source& source, Release& release) {
    std::map<std::string, std::vector<MapFolder>> packs;
    // The four names are the pack, two folders of the picture path, and the map.
    // custommaps/p/a/b/m goes into pack p, with its pictures under mapres/a/b/.
    for (const std::vector<std::string>& names : foldersAt(source, "custommaps", 4)) {
        const MapFolder map{"custommaps/" + join(names, "/"), concat("mapres/", names[1], "/", names[2], "/")};
        if (map.name() != toLower(map.name())) {
            source.fail(map.path, "the client finds a custom map's pictures only under a lower-case name");
        }
        packs[names[0]].push_back(map);
    }
    for (const auto& [customPath, maps] : packs) {
        servePack(source, maps, "mapdata2/", MapPack::custom(customPath), release);
    }
}

}  // namespace hollin::pack
