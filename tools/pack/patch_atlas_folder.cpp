/*
 * Packs the pictures of an atlas folder onto pages and writes each page as a text header, the
 * length of the compressed pixels, and those pixels. Pictures are read before the settings,
 * because a border is accepted only for a picture that exists. Lower-cased file names without
 * extension are the sprite names throughout, so borders and blocks find each other.
 */
#include "pack/patch_atlas_folder.h"

#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "data/byte_stream.h"
#include "engine/render/texture_2d.h"
#include "pack/release.h"
#include "patches/packed_page.h"

namespace hollin::pack {
namespace {

constexpr const char* settingsFile = "settings.txt";
// Both the header's format field and the conversion of the pixels use this value, so they cannot
// disagree.
constexpr TextureFormat pageFormat = TextureFormat::ARGB32;

using Pictures = OrderedMap<std::string, Picture>;

// The initial values apply to whatever settings.txt leaves out, or to everything if the folder has
// no such file.
struct Settings {
    void adopt(const std::string& key, const std::string& value, const Pictures& pictures);

    int pageSize = PackedPage::usualSize;
    bool release = false;
    int frameSpeed = 10;
    float scale = 1;
    float spriteScale = 1;
    Vector2 offset;
    OrderedMap<std::string, std::string> borders;
};

// Throws unless the text has exactly `count` parts: "1,2" passes for 2, and "1,2,3" does not.
std::vector<float> numbersOf(const std::string& value, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& number : split(value, ",")) {
        numbers.push_back(parseFloat(number));
    }
    if (numbers.size() != count) {
        throw FormatError(concat("\"", value, "\" is not ", count, " numbers"));
    }
    return numbers;
}

void Settings::adopt(const std::string& key, const std::string& value, const Pictures& pictures) {
    constexpr std::string_view borderPrefix = "border.";
    if (key == "pageSize") {
        pageSize = parseInt(value);
    } else if (key == "release") {
        release = value == "1";
    } else if (key == "frameSpeed") {
        frameSpeed = parseInt(value);
    } else if (key == "scale") {
        scale = parseFloat(value);
    } else if (key == "spriteScale" && parseFloat(value) > 0) {
        // A scale of zero or less does not enter this branch. It matches none of the later ones
        // either, and so ends in the error at the bottom.
        spriteScale = parseFloat(value);
    } else if (key == "offset") {
        const std::vector<float> numbers = numbersOf(value, 2);
        offset = {numbers[0], numbers[1]};
    } else if (key.starts_with(borderPrefix) && pictures.contains(toLower(key.substr(borderPrefix.size())))) {
        // Called only for its check; the border goes into the header as the text that was given.
        numbersOf(value, 4);
        borders.set(toLower(key.substr(borderPrefix.size())), value);
    } else {
        throw FormatError(concat("cannot set ", key, " to \"", value, "\""));
    }
}

Settings readSettings(const Source& source, const std::string& file, const Pictures& pictures) {
    Settings settings;
    for (const std::string& line : source.has(file) ? source.readLines(file) : std::vector<std::string>()) {
        // The first "=" divides the line, so a value may contain another one.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            source.fail(file, concat("\"", line, "\" is not KEY=VALUE"));
        }
        // The errors of adopt name a key and a value but no file, so the call is tied to the
        // settings file here.
        source.blaming(file, [&] { settings.adopt(line.substr(0, equals), line.substr(equals + 1), pictures); });
    }
    return settings;
}

Pictures readPictures(const Source& source, const std::string& folder) {
    Pictures pictures;
    for (const std::string& file : source.files(folder)) {
        const std::string path = joinPath(folder, file);
        // In the page header "|" divides the fields and a line break ends an entry, so either
        // would corrupt it. The slash refuses pictures in subfolders.
        if (file.find_first_of("|/\n") != std::string::npos) {
            source.fail(path, "this cannot be the name of a sprite");
        }
        if (file != settingsFile) {
            source.blaming(path,
                           [&] { pictures.add(toLower(withoutExtension(file)), Picture::decode(source.read(path))); });
        }
    }
    return pictures;
}

// The first line describes the page, and one line for each sprite follows. A sprite "axe" of 32 by
// 32 at (0, 64) without a border gives "axe|0|64|32|32|", where the last field is empty but its
// separator stays.
std::string headerOf(const PackedPage& page, const std::string& atlasPath, int number, const Settings& settings) {
    // The whole-number offsets are superseded by the last two fields.
    std::string header =
        formatText("{0}|{1}|0|{2}|{3}|{4}|{5}|0|0|{6}|{7}|{8}|{9}|{10}\n", page.picture.width, page.picture.height,
                   static_cast<int>(pageFormat), atlasPath, number, settings.release ? 1 : 0, settings.frameSpeed,
                   settings.scale, settings.spriteScale, settings.offset.x, settings.offset.y);
    for (const auto& [name, block] : page.blocks) {
        const std::string border = settings.borders.contains(name) ? settings.borders.at(name) : "";
        header += concat(name, "|", block.x, "|", block.y, "|", block.width, "|", block.height, "|", border, "\n");
    }
    return header;
}

}  // namespace

std::vector<PatchPage> pagesOfAtlas(const Source& source, const std::string& folder, const std::string& atlasPath) {
    const Pictures pictures = readPictures(source, folder);
    const Settings settings = readSettings(source, joinPath(folder, settingsFile), pictures);
    std::vector<PackedPage> packed;
    source.blaming(folder, [&] { packed = PackedPage::pack(pictures, settings.pageSize); });

    std::vector<PatchPage> pages;
    for (const PackedPage& page : packed) {
        // Taken before the page is added, so numbering starts at 0: the atlas "hero" gives
        // "hero-0", then "hero-1".
        const int number = static_cast<int>(pages.size());
        // Only the pixels go into a container: the client stores a file unwrapped, and this keeps it small.
        const Bytes pixels = compressed(Texture2D(page.picture, pageFormat).rawData());
        ByteStream file;
        file.writeBigString(headerOf(page, atlasPath, number, settings));
        file.writeInt(pixels.size());
        file.append(pixels);
        pages.push_back({concat(atlasPath, "-", number), page.blocks.keys(), file.toArray()});
    }
    return pages;
}

}  // namespace hollin::pack
