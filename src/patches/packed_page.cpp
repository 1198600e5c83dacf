#include "patches/packed_page.h"

#include "base/text.h"
#include "patches/shelf_packer.h"

namespace hollin {
namespace {

/// Keeps filtering from mixing neighbours.
constexpr int spacing = 2;

void paint(PackedPage& page, const OrderedMap<std::string, Picture>& pictures) {
    int width = 0;
    int height = 0;
    for (const auto& [name, block] : page.blocks) {
        width = std::max(width, block.x + block.width);
        height = std::max(height, block.y + block.height);
    }
    page.picture = Picture::filled(width, height, Color32::from(Color::clear()));
    for (const auto& [name, block] : page.blocks) {
        page.picture.paste(block, pictures.at(name).pixels);
    }
}

}  // namespace

std::vector<PackedPage> PackedPage::pack(const OrderedMap<std::string, Picture>& pictures, int size) {
    ShelfPacker packer(size, spacing);
    std::vector<PackedPage> pages;
    for (const auto& [name, picture] : pictures) {
        if (!packer.accepts(picture.width, picture.height)) {
            throw ArgumentError(concat("the picture ", excerptOf(name), " is larger than a page of ", size, " pixels"));
        }
        const auto [block, opensPage] = packer.place(picture.width, picture.height);
        if (opensPage || pages.empty()) {
            pages.emplace_back();
        }
        pages.back().blocks.add(name, block);
    }
    for (PackedPage& page : pages) {
        paint(page, pictures);
    }
    return pages;
}

}  // namespace hollin
