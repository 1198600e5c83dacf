/*
 * Parses an atlas page from a byte stream that holds a text block followed by texture bytes, and
 * masks or unmasks the start of such a file. `read` does not call `toggleMask`, so it needs bytes
 * that are already unmasked.
 */
#include "patches/atlas_page.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "build_settings.h"
#include "data/byte_stream.h"
#include "patches/my_patch_manager.h"

namespace hollin {
namespace {

constexpr std::size_t _encryptLength = 1024;
constexpr std::string_view constKey = BuildSettings::atlasKey;
static_assert(constKey.size() == 16, "HOLLIN_ATLAS_KEY must have 16 characters");

/// The fields were added in groups, and older files end after any group.
void readAnimationFields(const Array<std::string>& fields, AtlasPage& page) {
    if (fields.size() > 7) {
        page.offset = {static_cast<float>(parseInt(fields[7])), static_cast<float>(parseInt(fields[8]))};
        page.frameSpeed = parseInt(fields[9]);
        page.atlasScale = parseFloat(fields[10]);
    }
    if (fields.size() > 11) {
        page.spriteScale = parseFloat(fields[11]);
    }
    if (fields.size() > 12) {
        // Replaces the whole-number offset from fields 7 and 8 with a fractional one.
        page.offset = {parseFloat(fields[12]), parseFloat(fields[13])};
    }
}

}  // namespace

AtlasPage AtlasPage::read(const Bytes& file) {
    ByteStream stream(file);
    AtlasPage page;
    // The stream is read in file order, so the text must come before the texture. Its first line
    // holds the page's own fields.
    page.lines = split(stream.readBigString(), MyPatchManager::retSplitChar);
    page.textureData = stream.readBytes();

    const Array<std::string> fields = split(page.lines[0], MyPatchManager::splitChar);
    page.width = parseInt(fields[0]);
    page.height = parseInt(fields[1]);
    page.headSize = parseInt(fields[2]);
    page.format = parseInt(fields[3]);
    page.atlasPath = fields[4];
    page.number = parseInt(fields[5]);
    page.canRelease = fields[6] == "1";
    readAnimationFields(fields, page);
    return page;
}

void AtlasPage::toggleMask(std::span<std::uint8_t> file) {
    for (std::size_t i = 0; i < std::min(file.size(), _encryptLength); ++i) {
        // XOR undoes itself, so the same call masks and unmasks. The key repeats every 16 bytes,
        // and bytes from 1024 on stay unchanged.
        file[i] ^= static_cast<std::uint8_t>(constKey[i % constKey.size()]);
    }
}

std::string AtlasPage::key() const {
    // Path "ui/main" with number 2 gives "ui/main-2".
    return concat(atlasPath, "-", number);
}

}  // namespace hollin
