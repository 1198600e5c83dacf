/*
 * Turns the bytes of a map picture into a texture and back. Decoding first takes off any wrapping
 * and then chooses by the leading magic: raw pixels are read field by field, and anything else is
 * opened as a bundle. Encoding writes the raw form only.
 */
#include "world/view/map_texture_file.h"

#include "base/text.h"
#include "data/byte_stream.h"
#include "engine/assets/bundle.h"
#include "engine/render/texture_2d.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr std::string_view rawMagic = "qvmp";

std::shared_ptr<Texture2D> decodeRaw(const std::string& name, const Bytes& content) {
    ByteStream stream(content);
    // The magic is followed by one more byte, which the encoder writes as 0.
    stream.skilBytes(static_cast<int>(rawMagic.size()) + 1);
    const TextureFormat format = textureFormatOf(stream.readInt());
    const int width = stream.readInt();
    const int height = stream.readInt();
    // The pixels may start further on in the data. A negative start counts as 0, and one beyond
    // the end is caught by the range check before the data is cut.
    const int sourceIndex = std::max(stream.readInt(), 0);
    const ByteView data = stream.take(readCount(stream));
    checkRange(0, sourceIndex, data.size());

    const auto texture = std::make_shared<Texture2D>(width, height, format);
    texture->setName(name);
    texture->loadRawData(data.subspan(sourceIndex));
    texture->setFilterMode(FilterMode::Point);
    texture->setWrapMode(TextureWrapMode::Repeat);
    texture->apply(Readable::Drop);
    return texture;
}

/// The bundle is never listed as loaded, so it answers no other file's references and ends with this call.
std::shared_ptr<Texture2D> decodeBundled(const std::string& name, const Bytes& content) {
    const auto texture = std::make_shared<Bundle>(ZipArchive(content, name))->load<Texture2D>(name);
    if (!texture) {
        throw FormatError("the bundle has no texture " + excerptOf(name));
    }
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> decodeMapTexture(const std::string& name, const Bytes& file) {
    const Bytes content = unwrapped(file, name);
    return textOf(content).starts_with(rawMagic) ? decodeRaw(name, content) : decodeBundled(name, content);
}

Bytes encodeMapTexture(Texture2D& texture) {
    const Bytes pixels = texture.rawData();
    ByteStream stream;
    stream.append(viewOf(rawMagic));
    stream.writeByte(0);
    // The order must match what decodeRaw reads: format, width, height, start of the pixels, and
    // their byte count.
    for (const int field : {static_cast<int>(texture.format()), texture.width(), texture.height(), 0, pixels.size()}) {
        stream.writeInt(field);
    }
    stream.append(pixels);
    return stream.toArray();
}

}  // namespace hollin
