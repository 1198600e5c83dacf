/*
 * Registers the atlas, its textures and its sprites with the binding registry, under the names
 * given as strings. Member pointers tie each entry to its C++ member, so renaming a member breaks
 * the build, while the registered string stays as it is until changed by hand.
 */
#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "patches/my_atlas.h"

namespace hollin {

void describePatchAtlases(Registry& registry) {
    // The constructor takes a shared pointer, so a bound object shares ownership of its texture.
    registry.object<MyTexture>("MyTexture")
        .constructor<std::shared_ptr<Texture2D>>("texture")
        .property<&MyTexture::texture2d>("texture2d")
        .property<&MyTexture::fname>("fname")
        .property<&MyTexture::canRelease>("canRelease")
        .function<&MyTexture::Destroy>("Destroy");

    // The names in a parameter list follow the order of the C++ parameters: here one string, then
    // four integers.
    registry.object<MySprite>("MySprite")
        .constructor<std::string, int, int, int, int>("name, x, y, width, height")
        .property<&MySprite::name>("name")
        .property<&MySprite::texture>("texture")
        .property<&MySprite::x>("x")
        .property<&MySprite::y>("y")
        .property<&MySprite::width>("width")
        .property<&MySprite::height>("height")
        .property<&MySprite::scale>("scale")
        .property<&MySprite::border>("border")
        .property<&MySprite::sprite>("sprite")
        .function<&MySprite::CompareTo>("CompareTo", "other");

    using Text = const std::string&;
    // `ReleaseSprite` and `HasSprite` are each registered twice under one name, with different
    // parameters. The lambdas choose the overload by their argument types, since a bare pointer to
    // an overloaded member would be ambiguous.
    registry.object<MyAtlas>("MyAtlas")
        .constructor<>()
        .property<&MyAtlas::textureList>("textureList")
        .property<&MyAtlas::spriteDic>("spriteDic")
        .property<&MyAtlas::spriteList>("spriteList")
        .property<&MyAtlas::refTagSet>("refTagSet")
        .property<&MyAtlas::gcTime>("gcTime")
        .property<&MyAtlas::atlasPath>("atlasPath")
        .property<&MyAtlas::offsetX>("offsetX")
        .property<&MyAtlas::offsetY>("offsetY")
        .property<&MyAtlas::frameSpeed>("frameSpeed")
        .property<&MyAtlas::scale>("scale")
        .function<refusingNil<&MyAtlas::CreateAtlas>>(
            "CreateAtlas",
            "atlasPath, textureData, lines, headSize, width, height, format, spriteScale, sprites, sorted")
        .function<&MyAtlas::Destroy>("Destroy")
        .function<[](MyAtlas& self, const Sprite& sprite) { self.ReleaseSprite(sprite); }>("ReleaseSprite", "sprite")
        .function<[](MyAtlas& self, Text path, Text name) { self.ReleaseSprite(path, name); }>("ReleaseSprite",
                                                                                               "path, name")
        .function<[](MyAtlas& self, Text name) { return self.HasSprite(name); }>("HasSprite", "name")
        .function<[](MyAtlas& self, const Sprite& sprite) { return self.HasSprite(sprite); }>("HasSprite", "sprite");
}

}  // namespace hollin
