#include "data/async_util.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/util.h"
#include "data/lzma.h"
#include "data/my_task.h"
#include "data/size_limits.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

void makeFolderOf(const std::string& path) {
    if (!contains(path, "/")) {
        throw ArgumentError("the path " + quotedExcerptOf(path) + " names no folder");
    }
    makeFolders(folderOf(path));
}

Routine onWorker(std::string name, Action work) {
    const auto task = std::make_shared<MyTask>(std::move(name), std::move(work));
    return task->Excute();
}

}  // namespace

Routine AsyncUtil::LZMADecompressAsync(Bytes data, Array<Any> result) {
    if (LZMA::unpackedLength(data) <= largestPayload) {
        const Action work = [data, result] { result[0] = LZMA::Decompress(data); };
        co_await onWorker("LZMADecompressAsync", work);
    }
}

Routine AsyncUtil::LZMADecompressFileAsync(std::string infile, std::string outfile, Array<bool> result) {
    return onWorker("LZMADecompressFileAsync", [infile, outfile, result] {
        const Bytes content = LZMA::Decompress(readFile(infile));
        if (!content) {
            throw FormatError("cannot unpack " + quotedExcerptOf(infile));
        }
        makeFolderOf(outfile);
        replaceFile(outfile, content);
        result[0] = true;
    });
}

Routine AsyncUtil::LoadFileAsync(std::string path, Array<Any> result) {
    if (fileExists(path)) {
        const Action work = [path, result] { result[0] = readFile(path); };
        co_await onWorker("LoadFileAsync", work);
    }
}

Routine AsyncUtil::SaveFileAsync(std::string path, Bytes data, Array<bool> result) {
    makeFolderOf(path);
    const Action work = [path, data, result] {
        replaceFile(path, LZMA::Compress(data));
        result[0] = true;
    };
    co_await onWorker("SaveFileAsync", work);
}

Routine AsyncUtil::MD5FileAsync(std::string path, Array<std::optional<std::string>> result) {
    if (!fileExists(path)) {
        co_return;
    }
    const Action work = [path, result] {
        try {
            result[0] = Util::md5file(path);
        } catch (const Error& error) {
            Log::error(fullTextOf(error));
        }
    };
    co_await onWorker("MD5FileAsync", work);
}

Bytes AsyncUtil::bytesIn(const Any& outcome) {
    auto* storage = outcome.objectAs<Bytes::Storage>();
    return storage ? Bytes(sharedOf(*storage)) : nullptr;
}

}  // namespace hollin
