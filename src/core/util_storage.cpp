#include <filesystem>

#include "base/file.h"
#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/util.h"
#include "data/lzma.h"
#include "data/tool_utils.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/log.h"
#include "engine/host/stored_settings.h"

namespace hollin {
namespace {

constexpr std::int64_t mebibyte = 1024 * 1024;

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code ignored;
    return std::filesystem::equivalent(first, second, ignored);
}

}  // namespace

int Util::GetInt(const std::string& key) {
    return StoredSettings::getInt(GetKey(key));
}

std::string Util::GetString(const std::string& key) {
    return StoredSettings::getString(GetKey(key));
}

bool Util::HasKey(const std::string& key) {
    return StoredSettings::hasKey(GetKey(key));
}

void Util::SetInt(const std::string& key, int value) {
    StoredSettings::setInt(GetKey(key), value);
}

void Util::SetString(const std::string& key, const std::string& value) {
    StoredSettings::setString(GetKey(key), value);
}

void Util::RemoveData(const std::string& key) {
    StoredSettings::deleteKey(GetKey(key));
}

std::string Util::GetFileText(const std::string& path) {
    if (!fileExists(path)) {
        throw IoError("there is no file " + excerptOf(path));
    }
    return ToolUtils::ReadAllText(path);
}

Routine Util::copyFileAsync(std::string srcPath, std::string destPath, int zise, Array<bool> result) {
    if (zise < 1) {
        throw ArgumentError("the block size of a copy must be at least 1");
    }
    if (isSameFile(srcPath, destPath)) {
        throw ArgumentError("cannot copy " + excerptOf(srcPath) + " onto itself");
    }
    makeFolders(GetPathDirectory(destPath));
    File source(srcPath, File::Mode::Read);
    File destination(destPath, File::Mode::Create);
    // One byte more than the file is room enough to see its end, whatever size was asked for.
    std::vector<std::uint8_t> block(std::min(zise * mebibyte, source.size() + 1));
    std::size_t count = 0;
    do {
        count = source.read(block);
        destination.write(ByteView(block).first(count));
        co_await nextFrame();
    } while (count == block.size());
    destination.sync();
    result[0] = true;
    Log::info(concat("拷贝完成....", srcPath, "....", destPath));
}

int Util::getZipFileLength(const std::string& fileName) {
    const Bytes content = readFile(fileName);
    LZMA::SetCompressLevel(1);
    const Bytes packed = LZMA::Compress(content);
    return packed ? packed.size() : 0;
}

bool Util::isTexture(std::string_view name) {
    const std::string lowerName = toLower(name);
    return std::ranges::any_of(std::array{".psd", ".tga", ".png", ".jpg", ".dds", ".bmp", ".tif", ".gif"},
                               [&](const char* extension) { return lowerName.ends_with(extension); });
}

std::string Util::GetRelativeAssetPath(std::string_view fullPath) {
    const std::string path = replaceAll(fullPath, "\\", "/");
    const std::size_t assets = path.find("/Assets/");
    return assets == std::string::npos ? path : path.substr(assets + 1);
}

std::string Util::GetPathDirectory(std::string_view path) {
    if (!contains(path, "/")) {
        throw ArgumentError(concat("the path ", quotedExcerptOf(path), " names no folder"));
    }
    return std::string(path.substr(0, path.rfind('/')));
}

std::string Util::GetRelativePath(std::string_view pathA, std::string_view pathB) {
    const std::vector<std::string> from = split(pathA, "\\");
    const std::vector<std::string> to = split(pathB, "\\");
    const auto [restOfFrom, restOfTo] = std::ranges::mismatch(from, to);
    std::string path;
    for (auto foldersLeft = from.end() - restOfFrom - 1; foldersLeft > 0; --foldersLeft) {
        path += "../";
    }
    return path + join({restOfTo, to.end()}, "/");
}

std::string Util::filterIP(std::string_view url) {
    constexpr std::size_t pastScheme = 9;
    const std::size_t path = url.find('/', pastScheme);
    return std::string(path == std::string_view::npos ? url : url.substr(path));
}

std::int64_t Util::GetTime() {
    return Time::unixMilliseconds();
}

bool Util::NetAvailable() {
    return Device::reachability() != NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return Device::reachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace hollin
