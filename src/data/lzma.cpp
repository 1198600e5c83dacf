#include "data/lzma.h"

#include "data/big_endian.h"
#include "data/lzma_library.h"
#include "data/size_limits.h"

namespace hollin {

using namespace LzmaLibrary;

bool LZMA::isContainer(ByteView data) {
    return data.size() >= headerSize && textOf(data).starts_with(magic);
}

std::int64_t LZMA::unpackedLength(ByteView container) {
    return loadBigEndian<std::uint32_t>(container, magic.size());
}

Bytes LZMA::Compress(ByteView source) {
    constexpr int attempts = 3;
    std::size_t capacity = std::max<std::size_t>(1000, source.size() / 2);
    int result = outputTooSmall;
    for (int attempt = 0; attempt < attempts && result == outputTooSmall; ++attempt, capacity *= 2) {
        std::vector<std::uint8_t> output(capacity);
        result = lzma_compress(source, output.data(), capacity);
        if (result == done) {
            return copyOf(ByteView(output).first(capacity));
        }
    }
    return nullptr;
}

Bytes LZMA::Decompress(ByteView source) {
    const std::int64_t length = unpackedLength(source);
    if (length > largestPayload) {
        return nullptr;
    }
    const Bytes output = Bytes::ofLength(length);
    return lzma_decompress(source, output) == done ? output : nullptr;
}

void LZMA::SetCompressLevel(unsigned level) {
    lzma_set_compress_level(level);
}

bool LZMA::CompressFile(const std::string& infile, const std::string& outfile) {
    return lzma_compress_file(infile, outfile) == done;
}

bool LZMA::DecompressFile(const std::string& infile, const std::string& outfile) {
    return lzma_decompress_file(infile, outfile) == done;
}

bool LZMA::DiffFile(const std::string& oldfile, const std::string& newfile, const std::string& patchfile) {
    return bsdiff(oldfile, newfile, patchfile) == done;
}

bool LZMA::PatchFile(const std::string& oldfile, const std::string& patchfile, const std::string& newfile) {
    return bspatch(oldfile, patchfile, newfile) == done;
}

void LZMA::EncOrDec(const Bytes& buf) {
    enc_or_dec(buf, 0);
}

Bytes LZMA::LoadFileFromAPK(const std::string& apkpath, const std::string& name) {
    const int length = getFileLengthFromZip(apkpath, name);
    if (length < 0) {
        return nullptr;
    }
    const Bytes data = Bytes::ofLength(length);
    return length == 0 || getFileDataFromZip(apkpath, name, data) == done ? data : nullptr;
}

bool LZMA::FileExistsInAPK(const std::string& apkpath, const std::string& name) {
    return getFileLengthFromZip(apkpath, name) > 0;
}

int LZMA::GetFileLengthInAPK(const std::string& apkpath, const std::string& name) {
    return getFileLengthFromZip(apkpath, name);
}

}  // namespace hollin
