#include "data/lzma_library.h"

#include <lzma.h>

#include <atomic>

#include "base/files.h"
#include "base/scope_exit.h"
#include "data/big_endian.h"
#include "data/byte_stream.h"
#include "data/lzma.h"
#include "data/simple_md5.h"
#include "engine/assets/zip_archive.h"

namespace hollin::LzmaLibrary {
namespace {

/// A stream names the size of its own dictionary, so a damaged one could ask for 4 GiB.
constexpr std::uint64_t decoderMemoryLimit = 256 << 20;

std::atomic<unsigned> compressLevel = LZMA_PRESET_DEFAULT;

/// Runs the coder until the stream ends, fails or has no room left, and says which.
lzma_ret finishInto(lzma_stream& stream, std::span<std::uint8_t> output) {
    stream.next_out = output.data();
    stream.avail_out = output.size();
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK && stream.avail_out > 0) {
        status = lzma_code(&stream, LZMA_FINISH);
    }
    return status;
}

int resultOf(const auto& work) {
    try {
        work();
        return done;
    } catch (const Error&) {
        return failed;
    }
}

}  // namespace

int lzma_compress(ByteView input, std::uint8_t* output, std::size_t& capacity) {
    if (capacity < headerSize) {
        return outputTooSmall;
    }
    lzma_options_lzma options;
    lzma_lzma_preset(&options, compressLevel);
    // A dictionary larger than the input gains nothing, and costs both sides time and memory.
    options.dict_size = std::clamp<std::size_t>(input.size(), LZMA_DICT_SIZE_MIN, options.dict_size);

    lzma_stream stream = LZMA_STREAM_INIT;
    const ScopeExit release([&] { lzma_end(&stream); });
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) {
        return failed;
    }
    stream.next_in = input.data();
    stream.avail_in = input.size();
    const std::span container(output, capacity);
    const lzma_ret status = finishInto(stream, container.subspan(headerSize));
    if (status != LZMA_STREAM_END) {
        return status == LZMA_OK ? outputTooSmall : failed;
    }
    std::ranges::copy(magic, output);
    storeBigEndian(container, magic.size(), static_cast<std::uint32_t>(input.size()));
    capacity = headerSize + stream.total_out;
    return done;
}

int lzma_decompress(ByteView container, std::span<std::uint8_t> output) {
    if (container.size() <= headerSize) {
        return container.size() == headerSize && output.empty() ? done : failed;
    }
    lzma_stream stream = LZMA_STREAM_INIT;
    const ScopeExit release([&] { lzma_end(&stream); });
    if (lzma_alone_decoder(&stream, decoderMemoryLimit) != LZMA_OK) {
        return failed;
    }
    stream.next_in = container.data() + headerSize;
    stream.avail_in = container.size() - headerSize;
    lzma_ret status = finishInto(stream, output);
    if (status == LZMA_OK) {
        // The output is full. What is left must be the end mark and no further data.
        std::uint8_t surplus[1];
        status = finishInto(stream, surplus);
    }
    return status == LZMA_STREAM_END && stream.total_out == output.size() ? done : failed;
}

int lzma_compress_file(const std::string& input, const std::string& output) {
    return resultOf([&] { replaceFile(output, LZMA::Compress(readFile(input))); });
}

int lzma_decompress_file(const std::string& input, const std::string& output) {
    return resultOf([&] { replaceFile(output, LZMA::Decompress(readFile(input))); });
}

void lzma_set_compress_level(unsigned level) {
    compressLevel = std::min(level, 9u);
}

int bsdiff(const std::string& oldPath, const std::string& newPath, const std::string& patchPath) {
    return resultOf([&] {
        const Bytes oldFile = readFile(oldPath);
        const Bytes newFile = readFile(newPath);
        const int head = std::ranges::mismatch(oldFile, newFile).in1 - oldFile.begin();
        const ByteView oldRest = ByteView(oldFile).subspan(head);
        const ByteView newRest = ByteView(newFile).subspan(head);
        const auto ends = std::mismatch(oldRest.rbegin(), oldRest.rend(), newRest.rbegin(), newRest.rend());
        const int tail = ends.first - oldRest.rbegin();

        ByteStream patch;
        patch.writeString(SimpleMD5::md5(oldFile));
        patch.writeInt(head);
        patch.writeInt(tail);
        patch.append(newRest.first(newRest.size() - tail));
        replaceFile(patchPath, LZMA::Compress(patch.written()));
    });
}

int bspatch(const std::string& oldPath, const std::string& patchPath, const std::string& newPath) {
    return resultOf([&] {
        const Bytes oldFile = readFile(oldPath);
        ByteStream patch(LZMA::Decompress(readFile(patchPath)));
        if (patch.readString() != SimpleMD5::md5(oldFile)) {
            throw FormatError("the patch was made for another file");
        }
        const int head = patch.readInt();
        const int tail = std::max(patch.readInt(), 0);

        ByteStream newFile;
        newFile.write(oldFile, 0, head);
        newFile.append(patch.take(patch.size() - patch.getReaderIndex()));
        newFile.write(oldFile, oldFile.size() - tail, tail);
        replaceFile(newPath, newFile.written());
    });
}

int enc_or_dec(std::span<std::uint8_t> bytes, unsigned startInStream) {
    constexpr unsigned goldenRatio = 0x9e3779b9;
    for (std::uint8_t& byte : bytes) {
        byte ^= (++startInStream * goldenRatio) >> 24;
    }
    return done;
}

int getFileLengthFromZip(const std::string& archive, const std::string& entry) {
    std::int64_t length = -1;
    resultOf([&] { length = ZipArchive(archive).sizeOf(entry).value_or(-1); });
    return length >= 0 && length <= INT32_MAX ? static_cast<int>(length) : -1;
}

int getFileDataFromZip(const std::string& archive, const std::string& entry, std::span<std::uint8_t> output) {
    return resultOf([&] {
        const Bytes content = ZipArchive(archive).read(entry);
        if (content.size() != std::ssize(output)) {
            throw IoError("the entry has another length");
        }
        std::ranges::copy(content, output.begin());
    });
}

}  // namespace hollin::LzmaLibrary
