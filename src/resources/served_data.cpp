#include "resources/served_data.h"

#include "base/format.h"
#include "base/paths.h"
#include "base/text.h"
#include "data/async_util.h"
#include "data/byte_stream.h"
#include "data/zip_util.h"
#include "resources/asset_file_manager.h"

namespace hollin {

Bytes unwrapped(const Bytes& data, const std::string& name) {
    Bytes content = ZipUtil::UnCompress(data, name);
    if (!content) {
        throw FormatError("cannot unpack " + excerptOf(name));
    }
    return content;
}

Routine unpackOnWorker(Bytes& data) {
    if (AssetFileManager::IsZEKLZ(data)) {
        const auto result = Array<Any>::ofLength(1);
        co_await AsyncUtil::LZMADecompressAsync(data, result);
        data = AsyncUtil::bytesIn(result[0]);
    }
}

void requireSafeName(const std::string& name) {
    if (!isSafeName(name)) {
        throw FormatError("unsafe name " + quotedExcerptOf(name));
    }
}

std::string readSafeName(ByteStream& stream) {
    std::string name = stream.readString();
    requireSafeName(name);
    return name;
}

int readCount(ByteStream& stream) {
    const int count = stream.readInt();
    if (count < 0) {
        throw FormatError(concat("count=", count));
    }
    return count;
}

}  // namespace hollin
