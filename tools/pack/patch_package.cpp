/*
 * Builds the file of an art patch package: a head with the compressed index, then the contents of
 * the listed files back to back. readContents gathers pages and interface texts, writeHead
 * describes them, and packedFileOf puts the parts together. The password affects two places, the
 * mask on the pages and the encryption of the index, so it is read before any atlas.
 */
#include "pack/patch_package.h"

#include "base/paths.h"
#include "base/text.h"
#include "data/aes_utils.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "pack/patch_atlas_folder.h"
#include "pack/release.h"
#include "patches/atlas_page.h"
#include "patches/package_head.h"

namespace hollin::pack {
namespace {

constexpr const char* passwordFile = "password.txt";
constexpr const char* interfaceFolder = "uidata";
constexpr std::string_view atlasEnding = ".atlas";

// The order of `files` is part of the format: the index computes offsets in it, and packedFileOf
// appends the contents in it.
struct Contents {
    std::string password;  ///< Empty for a package of version 0.
    Files files;
    std::vector<std::pair<std::string, std::string>> pageOfSprite;
};

std::string readPassword(const Source& source, const std::string& file) {
    const std::string password(source.has(file) ? trim(textOf(source.read(file))) : "");
    // Without the file the password is empty and the package is plain. A file that is there but
    // blank is refused instead of being taken for that case.
    if (source.has(file) && (password.empty() || password.find_first_of(",\n") != std::string::npos)) {
        source.fail(file, "a password is one line without commas");
    }
    return password;
}

void addAtlas(const Source& source, const std::string& folder, const std::string& atlasPath, Contents& contents) {
    // A "|" would break the page header, which contains the atlas path as one of its fields.
    if (fileNameOf(atlasPath).empty() || contains(fileNameOf(atlasPath), ".") || contains(atlasPath, "|")) {
        source.fail(folder, "this cannot be the name of an atlas");
    }
    for (const PatchPage& page : pagesOfAtlas(source, folder, atlasPath)) {
        if (!contents.password.empty()) {
            // Masked before it is added, so that the MD5 in the index is that of the bytes in the
            // package.
            AtlasPage::toggleMask(page.file);
        }
        // Files are listed without their folders, so a/hero.atlas and b/hero.atlas both give
        // "hero-0" and clash. The sprite list below keeps the whole page key.
        if (!contents.files.tryAdd(fileNameOf(page.key), page.file)) {
            source.fail(folder, "another atlas of the package has this name");
        }
        for (const std::string& sprite : page.sprites) {
            contents.pageOfSprite.emplace_back(sprite, page.key);
        }
    }
}

void addInterfaceTexts(const Source& source, const std::string& folder, Contents& contents) {
    Files texts;
    for (const std::string& file : source.files(folder)) {
        // The extension is dropped, so a.txt and a.json count as the same text.
        if (!texts.tryAdd(withoutExtension(file), source.read(joinPath(folder, file)))) {
            source.fail(joinPath(folder, file), "another interface text has this name");
        }
    }
    ByteStream table;
    table.writeInt(texts.size());
    for (const auto& [name, text] : texts) {
        table.writeBigString(name);
        table.writeBigString(textOf(text));
    }
    if (!texts.empty()) {
        contents.files.add(interfaceFolder, compressed(table.written()));
    }
}

Contents readContents(const Source& source, const std::string& folder) {
    for (const std::string& file : source.files(folder)) {
        const bool isInterfaceText = file.starts_with(concat(interfaceFolder, "/"));
        // A file must lie directly in its atlas folder: one in x.atlas/sub has a folder that does
        // not end in ".atlas" and is refused.
        if (file != passwordFile && !isInterfaceText && !folderOf(file).ends_with(atlasEnding)) {
            source.fail(joinPath(folder, file), "the file lies neither in uidata nor in a folder NAME.atlas");
        }
    }
    Contents contents{readPassword(source, joinPath(folder, passwordFile))};
    for (const std::string& inner : source.folders(folder)) {
        if (inner.ends_with(atlasEnding)) {
            addAtlas(source, joinPath(folder, inner), toLower(withoutExtension(inner)), contents);
        }
    }
    addInterfaceTexts(source, joinPath(folder, interfaceFolder), contents);
    return contents;
}

void writeIndex(const Contents& contents, ByteStream& index) {
    index.writeInt(contents.files.size());
    // Offsets count from the end of the head, not from the start of the package. Files of 100 and
    // 40 bytes start at 0 and 100.
    int start = 0;
    for (const auto& [name, content] : contents.files) {
        index.writeString(name);
        index.writeString(SimpleMD5::md5(content));
        index.writeInt(start);
        index.writeInt(content.size());
        start += content.size();
    }
    index.writeInt(static_cast<int>(contents.pageOfSprite.size()));
    for (const auto& [sprite, page] : contents.pageOfSprite) {
        index.writeString(sprite);
        index.writeString(page);
    }
}

// The two versions mark themselves in different places. A plain package has a short 0 inside the
// compressed index and starts with the blob's size; one with a password starts with a byte 1 ahead
// of that size. Encryption follows compression, since encrypted bytes hardly shrink.
void writeHead(const Contents& contents, ByteStream& packed) {
    const bool isPlain = contents.password.empty();
    ByteStream index;
    if (isPlain) {
        index.writeShort(0);
    }
    writeIndex(contents, index);
    Bytes blob = compressed(index.written());
    if (!isPlain) {
        blob = AESUtils::Encrypt(blob, PackageHead::keyOf(contents.password));
        packed.writeByte(1);
    }
    packed.writeInt(blob.size());
    packed.append(blob);
}

}  // namespace

Bytes packedFileOf(const Source& source, const std::string& folder) {
    const Contents contents = readContents(source, folder);
    ByteStream packed;
    writeHead(contents, packed);
    // At this point the stream holds just the head, so the limit applies to the index and not to
    // the contents.
    if (packed.size() > PackageHead::largestSize) {
        source.fail(folder, "the package lists more than the client reads of it; split it");
    }
    for (const auto& [name, content] : contents.files) {
        packed.append(content);
    }
    return packed.toArray();
}

}  // namespace hollin::pack
