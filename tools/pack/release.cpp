/*
 * Collects the files of a run in memory and writes them out at the end. Each addition goes through
 * addOnce, which refuses unsafe and repeated names, so such errors appear before writeTo touches
 * the disk. The application folder is made to match the collected files, whereas the server folder
 * only gains or updates files.
 */
#include "pack/release.h"

#include "base/files.h"
#include "base/paths.h"
#include "core/game_config.h"
#include "data/lzma.h"
#include "data/size_limits.h"
#include "data/zip_writer.h"
#include "engine/host/application.h"

namespace hollin::pack {
namespace {

constexpr int zipLevel = 6;

std::string shippedFolderOf(RuntimePlatform platform) {
    if (platform == RuntimePlatform::Android) {
        return "assets/";
    }
    return platform == RuntimePlatform::IPhonePlayer ? "Raw/" : "StreamingAssets/";
}

void addOnce(Files& files, const std::string& name, Bytes content) {
    if (!isSafeName(name)) {
        throw FormatError(name + ": the name leads out of its folder");
    }
    if (!files.tryAdd(name, std::move(content))) {
        throw FormatError(name + ": two sources give a file of this name");
    }
}

void writeFiles(const std::string& folder, const Files& files) {
    for (const auto& [name, content] : files) {
        const std::string path = joinPath(folder, name);
        // Files that already have the right content are left alone, so a repeated run with the
        // same input rewrites nothing.
        if (!fileExists(path) || !std::ranges::equal(readFile(path), content)) {
            replaceFile(path, content);
        }
    }
}

// The sign is a config.txt exactly one folder down, as in app/Raw/config.txt.
bool holdsPackedApplication(const std::string& folder) {
    return std::ranges::any_of(listFolders(folder), [&](const std::string& shipped) {
        return fileExists(concat(folder, "/", shipped, "/config.txt"));
    });
}

void replaceApplicationFolder(const std::string& folder, const Files& files) {
    const std::vector<std::string> present = listFiles(folder, Depth::Recursive);
    // Stale files are deleted below, so a folder with foreign content must be refused before
    // anything changes. An empty folder passes.
    if (!present.empty() && !holdsPackedApplication(folder)) {
        throw IoError(folder + ": the folder holds something other than a packed application");
    }
    writeFiles(folder, files);
    // `present` was listed before writing, and new files are in place before old ones go.
    for (const std::string& name : present) {
        if (!files.contains(name)) {
            removeFile(joinPath(folder, name));
        }
    }
}

}  // namespace

void Release::ship(const std::string& name, Bytes content) {
    addOnce(application_, shippedFolderOf(Application::platform()) + name, std::move(content));
}

void Release::addResource(const std::string& name, Bytes content) {
    addOnce(application_, "Resources/" + name, std::move(content));
}

void Release::serve(const std::string& path, Bytes content) {
    addOnce(server_, path, std::move(content));
}

// The application and the server folder store the file under prefixed paths, while `updated_`
// keeps the bare name.
void Release::shipAndServe(const std::string& name, Bytes content) {
    ship(name, content);
    serve(updatePathOf(name), content);
    updated_.add(name, content);
}

std::string Release::updatePathOf(const std::string& name) {
    return concat(GameConfig::ProjName, "/", GameConfig::Platform(), "/", name);
}

void Release::writeTo(const std::string& folder) const {
    if (Application::platform() == RuntimePlatform::Android) {
        replaceFile(joinPath(folder, "app.zip"), zipped(application_));
    } else {
        replaceApplicationFolder(joinPath(folder, "app"), application_);
    }
    writeFiles(joinPath(folder, "server"), server_);
}

Bytes compressed(ByteView content) {
    // Content over the limit is not compressed at all. It gives the same null as a failed
    // compression, so both end in the error below.
    const Bytes container = std::ssize(content) <= largestPayload ? LZMA::Compress(content) : nullptr;
    if (!container) {
        throw FormatError(concat("cannot put ", content.size(), " bytes into a container"));
    }
    return container;
}

Bytes zipped(const Files& files) {
    std::vector<ZipEntry> entries;
    // Entries follow the order of `files`, and the level is fixed.
    for (const auto& [name, content] : files) {
        entries.push_back({name, content});
    }
    return zipEntries(entries, zipLevel);
}

}  // namespace hollin::pack
