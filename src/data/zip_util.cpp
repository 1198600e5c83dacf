/*
 * Tells wrapped data apart by their magic and hands them to the matching decoder, and unpacks
 * plain archives into a folder. Unzip drives a ZipReader entry by entry, syncing each file as it
 * is written and the folders once at the end.
 */
#include "data/zip_util.h"

#include "base/file.h"
#include "base/files.h"
#include "base/paths.h"
#include "data/big_endian.h"
#include "data/lzma.h"
#include "data/zip_reader.h"

namespace hollin {
namespace {

void extractFile(ZipReader& reader, const std::string& folder, const std::string& name) {
    // An archive need not list its folders, so they are made from the file's name: "a/b/c.txt"
    // makes "a/b".
    for (const char separator : {'\\', '/'}) {
        if (const std::size_t last = name.rfind(separator); last != std::string::npos) {
            makeFolders(joinPath(folder, name.substr(0, last)));
        }
    }
    File file(joinPath(folder, name), File::Mode::Create);
    reader.readData([&](ByteView piece) { file.write(piece); });
    file.sync();
}

}  // namespace

Bytes ZipUtil::UnCompress(const Bytes& data, std::string_view) {
    if (LZMA::isContainer(data)) {
        return LZMA::Decompress(data);
    }
    if (isContainer(data)) {
        // The magic takes 7 bytes and the code page 4, so the archive starts at byte 11.
        const int codePage = ReadInt(data, HEAD.size());
        return ZipReader::concatenate(ByteView(data).subspan(HEAD.size() + sizeof codePage), codePage);
    }
    return data;
}

std::vector<std::string> ZipUtil::Unzip(ByteView zipData, const std::string& unzipPath) {
    // Refused before removeTree, which deletes whatever the path names.
    if (unzipPath.empty()) {
        throw ArgumentError("no folder to unzip into");
    }
    removeTree(unzipPath);
    makeFolders(unzipPath);

    std::vector<std::string> names;
    ZipReader reader(zipData);
    while (const std::optional<std::string> name = reader.nextEntry()) {
        if (!isSafeName(*name)) {
            // The next call of nextEntry passes over the data of the skipped entry, and a wrong
            // checksum there still ends the extraction.
            continue;
        }
        // A name that ends in a slash stands for a folder, which is made but left out of the
        // result.
        if (name->ends_with('/')) {
            makeFolders(joinPath(unzipPath, *name));
        } else {
            extractFile(reader, unzipPath, *name);
            names.push_back(*name);
        }
    }
    // Callers go on to write a marker that vouches for these files.
    for (const std::string& folder : listFolders(unzipPath, Depth::Recursive)) {
        syncFolder(joinPath(unzipPath, folder));
    }
    syncFolder(unzipPath);
    return names;
}

int ZipUtil::ReadInt(ByteView bytes, int startPos) {
    return loadBigEndian<int>(bytes, startPos);
}

void ZipUtil::WriteInt(const Bytes& bytes, int startPos, int value) {
    storeBigEndian(bytes, startPos, value);
}

}  // namespace hollin
