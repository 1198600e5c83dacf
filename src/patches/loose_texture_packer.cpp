#include "patches/loose_texture_packer.h"

#include "base/files.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "patches/packed_page.h"

namespace hollin {
namespace {

OrderedMap<std::string, std::shared_ptr<Sprite>> spritesOf(const OrderedMap<std::string, Picture>& pictures) {
    OrderedMap<std::string, std::shared_ptr<Sprite>> sprites;
    for (PackedPage& page : PackedPage::pack(pictures)) {
        const auto texture = std::make_shared<Texture2D>(std::move(page.picture));
        texture->setWrapMode(TextureWrapMode::Clamp);
        for (const auto& [name, block] : page.blocks) {
            sprites.add(name, Sprite::create(texture, block.toRect()));
            sprites.at(name)->setName(name);
        }
    }
    return sprites;
}

}  // namespace

// It runs on the main object, which outlives a packer whose object the scripts destroy meanwhile: it then ends, and
// whoever waits for it sees it cut short.
Routine LooseTexturePacker::process(OrderedMap<std::string, std::string> spriteNames) {
    const Handle<LooseTexturePacker> self = this;
    try {
        OrderedMap<std::string, Picture> pictures;
        for (const auto& [path, name] : spriteNames) {
            pictures.tryAdd(name, Picture::decode(readFile(path)));
            co_await nextFrame();
            if (!self) {
                co_return;
            }
        }
        sprites_ = spritesOf(pictures);
    } catch (const Error& error) {
        Log::exception(error);
        onFailed(error.what());
        co_return;
    }
    onCompleted();
}

std::shared_ptr<Sprite> LooseTexturePacker::spriteNamed(const std::string& name) const {
    return sprites_.contains(name) ? sprites_.at(name) : nullptr;
}

}  // namespace hollin
