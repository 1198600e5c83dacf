/*
 * Keeps a package's records on disk and in memory: the file versions, the table of which pages
 * hold a sprite, and the interface texts. LoadVersion and SaveVersion move the version table
 * between the two. LoadFromLocal then brings in the texts, the sprite table and the stored pages,
 * and it takes the page names from the version table, so that has to be filled first.
 */
#include "patches/my_patch.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/byte_stream.h"
#include "data/tool_utils.h"
#include "engine/host/log.h"
#include "patches/my_atlas.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr const char* versionsFile = "__md5";
constexpr const char* spritesFile = "__sprites";
constexpr const char* interfaceFile = "uidata";
constexpr const char* audioVersionFile = "__audio.txt";

}  // namespace

MyPatch::MyPatch(std::string name)
    : patchName(std::move(name)), localPath(concat(GameConfig::cachePath(), "/res2d/", patchName, "/")) {
    if (!isSafeName(patchName)) {
        throw ArgumentError(concat("resName=", excerptOf(patchName), " is error"));
    }
}

void MyPatch::LoadVersion() {
    if (isAudio()) {
        // Without the file this is empty: the version that a check took from the server vouches for nothing yet.
        audioVersion = ToolUtils::ReadAllText(localPath + audioVersionFile);
    }
    if (!fileExists(pathOf(versionsFile))) {
        return;
    }
    // Both tables are emptied only once a file is known to exist; without one, they stay as they
    // were. An error while reading is logged and does not reach the caller.
    localVersions.clear();
    sprite2Atlas.clear();
    try {
        ByteStream stream(readFile(pathOf(versionsFile)));
        readVersionPairs(stream, localVersions);
    } catch (const Error& error) {
        Log::info(concat(pathOf(versionsFile), ": ", summaryOf(error)));
    }
}

void MyPatch::SaveVersion() const {
    // The file that a check trusts comes last.
    if (isAudio()) {
        replaceFile(pathOf(versionsFile), encodeVersionPairs(localVersions));
        replaceFile(localPath + audioVersionFile, audioVersion);
    } else {
        replaceFile(pathOf(spritesFile), encodeSpriteTable());
        replaceFile(pathOf(versionsFile), encodeVersionPairs(localVersions));
    }
}

bool MyPatch::LoadAllJsons() {
    if (!fileExists(pathOf(interfaceFile))) {
        return false;
    }
    ByteStream stream(unwrapped(readFile(pathOf(interfaceFile)), pathOf(interfaceFile)));
    // The texts gather here and replace the old ones only when all are read, so an error leaves
    // the former texts in place.
    OrderedMap<std::string, std::string> texts;
    for (int left = readCount(stream); left > 0; --left) {
        // The name needs a statement of its own: C++ does not fix the order in which two arguments
        // are evaluated, and the name comes first in the stream.
        const std::string name = stream.readBigString();
        texts.add(name, stream.readBigString());
    }
    jsonFiles = std::move(texts);
    return true;
}

std::optional<std::string> MyPatch::GetJson(const std::string& name) const {
    const std::string* text = jsonFiles.find(name);
    return text ? std::optional(*text) : std::nullopt;
}

void MyPatch::LoadFromLocal() {
    LoadAllJsons();
    // The table has to come before the pages, because reading it clears sprite2Atlas, and with it
    // the entries that loadStoredPages() adds.
    runGuarded([&] { loadSpriteTable(); });
    loadStoredPages();
}

void MyPatch::Destroy() {
    // The version table is kept, so LoadFromLocal() can find the stored pages again.
    ReleaseAtlas();
    sprite2Atlas.clear();
    jsonFiles.clear();
}

std::string MyPatch::pathOf(const std::string& fileName) const {
    // The file "shop-2" becomes "shop-2.unz" in the package's folder.
    return isSafeName(fileName) ? concat(localPath, fileName, ".unz") : "";
}

void MyPatch::loadStoredPages() {
    for (const std::string& fileName : localVersions.keys()) {
        std::shared_ptr<MyAtlas> atlas;
        if (fileName != interfaceFile) {
            // Each page has a guard of its own, so a damaged one leaves `atlas` null and the loop
            // goes on. No atlas is named, so a page of any atlas is accepted.
            runGuarded([&] { atlas = loadPage(fileName, std::nullopt); });
        }
        if (!atlas) {
            continue;
        }
        const std::string path = atlas->atlasPath.value_or("");
        for (const auto& [spriteName, sprite] : *atlas->spriteDic) {
            std::vector<std::string>& holders = sprite2Atlas[spriteName];
            // An atlas comes by once for each of its pages, with the sprites of the earlier ones
            // too, so its path may be listed already.
            if (std::ranges::count(holders, path) == 0) {
                holders.push_back(path);
            }
        }
    }
}

void MyPatch::loadSpriteTable() {
    if (!fileExists(pathOf(spritesFile))) {
        return;
    }
    sprite2Atlas.clear();
    ByteStream stream(readFile(pathOf(spritesFile)));
    // The layout is a count of sprites, then for each its name, a count of pages and the page
    // names. encodeSpriteTable() writes the same order, so the two have to change together.
    for (int spritesLeft = readCount(stream); spritesLeft > 0; --spritesLeft) {
        std::vector<std::string>& pages = sprite2Atlas[stream.readString()];
        for (int pagesLeft = readCount(stream); pagesLeft > 0; --pagesLeft) {
            pages.push_back(stream.readString());
        }
    }
}

Bytes MyPatch::encodeSpriteTable() const {
    ByteStream stream;
    stream.writeInt(sprite2Atlas.size());
    for (const auto& [spriteName, pages] : sprite2Atlas) {
        stream.writeString(spriteName);
        stream.writeInt(static_cast<int>(pages.size()));
        for (const std::string& page : pages) {
            stream.writeString(page);
        }
    }
    return stream.toArray();
}

}  // namespace hollin
