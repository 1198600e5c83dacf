/*
 * Registers the types of this module with the script binding registry under the quoted names,
 * which are what scripts write. One entry point passes the same registry to five describers: the
 * two forward-declared ones, then the three in the unnamed namespace. Each describer chains calls
 * on the entry of one type, so the order within a chain matters wherever a call such as `note` or
 * `defaults` refers to the function or property before it.
 */
#include "binding/registry.h"
#include "engine/render/sprite_atlas.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"
#include "patches/assign_texture.h"
#include "patches/atlas_name.h"
#include "patches/const_height.h"
#include "patches/dynamic_atlas.h"
#include "patches/font_list.h"
#include "patches/gif_texture.h"
#include "patches/loose_texture_packer.h"
#include "patches/my_animator.h"
#include "patches/my_atlas.h"
#include "patches/patch_atlas.h"
#include "patches/patch_res_updator.h"

namespace hollin {

// Both declarations stand outside the unnamed namespace because they need external linkage. A
// definition with other parameters would be a separate overload, and the calls in describePatches
// would then fail only at link time.
void describePatchAtlases(Registry& registry);
void describePatchPackages(Registry& registry);

namespace {

void describeViews(Registry& registry) {
    // The string is the script's name for the member. Renaming the C++ member leaves scripts alone
    // as long as the string stays the same.
    registry.component<AtlasName>("AtlasName").field<&AtlasName::atlasName>("atlasName");
    registry.component<FontList>("FontList").field<&FontList::fonts>("fonts");

    // `Init` is overloaded, so its address alone does not say which function is meant. Each
    // captureless lambda settles that by its parameters: one takes a finished atlas, the other a
    // name and the layer flag.
    registry.component<MyAnimator>("MyAnimator")
        .property<&MyAnimator::myAtlas>("myAtlas")
        .function<[](MyAnimator& self, std::shared_ptr<MyAtlas> atlas) { self.Init(std::move(atlas)); }>("Init",
                                                                                                         "atlas")
        .function<[](MyAnimator& self, const std::string& name, bool isUILayer) { self.Init(name, isUILayer); }>(
            "Init", "name, isUILayer")
        .function<&MyAnimator::Play>("Play", "isUILayer");

    // `Show` returns a routine. For a GIF it suspends until the end of the frame before it sets
    // the first picture, so a script cannot count on the image right after the call.
    registry.component<GifTexture>("GifTexture")
        .field<&GifTexture::image>("image")
        .function<&GifTexture::Init>("Init", "url, width, height")
        .function<&GifTexture::Show>("Show", "bytes")
        .function<&GifTexture::GetSprite>("GetSprite", "texture")
        .function<&GifTexture::Clear>("Clear");

    registry.component<AssignTexture>("AssignTexture")
        .field<&AssignTexture::image>("image")
        .field<&AssignTexture::textureName>("textureName")
        .field<&AssignTexture::clearSpriteOnDestory>("clearSpriteOnDestory")
        .field<&AssignTexture::width>("width")
        .field<&AssignTexture::height>("height")
        .function<&AssignTexture::SetFullBg>("SetFullBg");

    // No members are listed here: ConstHeight does its work in onUpdate and declares nothing
    // public.
    registry.component<ConstHeight>("ConstHeight");
    registry.component<LooseTexturePacker>("LooseTexturePacker");
}

void describeIcons(Registry& registry) {
    // The two defaults fill the trailing parameters of RequestSprite, so a call with only a name
    // means (name, nullptr, nullptr) and loads the icon without telling anyone. Requests move on
    // only while the script keeps calling `Update`; `CheckUpdate` runs as a routine and reports
    // through `updateStatus` and `errorMsg`.
    registry.object<DynamicAtlas>("DynamicAtlas")
        .constructor<std::string, int, int>("folder, size, space")
        .property<&DynamicAtlas::downloadUrl_1>("downloadUrl_1")
        .property<&DynamicAtlas::downloadUrl_2>("downloadUrl_2")
        .property<&DynamicAtlas::updateStatus>("updateStatus")
        .property<&DynamicAtlas::errorMsg>("errorMsg")
        .property<&DynamicAtlas::dataPath>("dataPath")
        .function<&DynamicAtlas::CheckUpdate>("CheckUpdate")
        .function<&DynamicAtlas::Contains>("Contains", "name")
        .function<&DynamicAtlas::RequestSprite>("RequestSprite", "name, callback, action(sprite)")
        .defaults(nullptr, nullptr)
        .function<&DynamicAtlas::GetSprite>("GetSprite", "name")
        .function<&DynamicAtlas::Update>("Update")
        .function<&DynamicAtlas::Clear>("Clear")
        .function<&DynamicAtlas::SaveVersion>("SaveVersion");
}

void describeBundlePatches(Registry& registry) {
    registry.object<PatchAtlas>("PatchAtlas")
        .constructor<>()
        .function<&PatchAtlas::GetSprite>("GetSprite", "name")
        .note("By the sprite's name, from the first loaded sprite-atlas patch that has it.")
        .function<&PatchAtlas::GetSprites>("GetSprites", "name")
        .note("Every sprite of the loaded patches; the text is not read.")
        .function<&PatchAtlas::AddAtlas>("AddAtlas", "atlas")
        .function<&PatchAtlas::Clear>("Clear");

    // The entry is made with `statics`, since there is one shared state and no instance to
    // construct. The calls build on each other: CheckUpdate makes the selection, DoDownload or
    // DoDownload2 fetches it, and loadAtlas loads what the check asked for. The first and the last
    // return at once, so a script has to watch `updateStatus` between the steps.
    registry.statics<PatchResUpdator>("PatchResUpdator")
        .staticProperty<&PatchResUpdator::updateStatus>("updateStatus")
        .note("0 while a run goes on, 100 when it ended well, negative after a failure, with `errorMsg`.")
        .staticProperty<&PatchResUpdator::errorMsg>("errorMsg")
        .staticProperty<&PatchResUpdator::downloadUrl_1>("downloadUrl_1")
        .staticProperty<&PatchResUpdator::downloadUrl_2>("downloadUrl_2")
        .staticProperty<&PatchResUpdator::sumSize>("sumSize")
        .staticProperty<&PatchResUpdator::downloadSize>("downloadSize")
        .staticProperty<&PatchResUpdator::patchAtlas>("patchAtlas")
        .function<&PatchResUpdator::CheckUpdate>("CheckUpdate", "patchNames")
        .note(
            "Takes a line for each wanted patch, its name first, and returns at once; the run selects those whose "
            "listed MD5 differs from the stored one.")
        .function<&PatchResUpdator::DoDownload>("DoDownload")
        .note("Fetches what the last check selected, and returns at once.")
        .function<&PatchResUpdator::DoDownload2>("DoDownload2")
        .note("The same as a routine, which the script starts.")
        .function<&PatchResUpdator::loadAtlas>("loadAtlas")
        .note("Loads the patches that the last check asked for into `PatchAtlas`, one a frame, and returns at once.")
        .function<&PatchResUpdator::complete>("complete", "errMsg")
        .note("Ends a run: 100 without a message, else -1 with it.")
        .function<&PatchResUpdator::init>("init")
        .note("Forgets the stored versions and the selection, and sets the status to 0.")
        .function<&PatchResUpdator::loadVersion>("loadVersion")
        .function<&PatchResUpdator::saveVersion>("saveVersion");
}

}  // namespace

// A new describer has to be called here, or its types stay unknown to the scripts; those in the
// unnamed namespace cannot be reached from another source file.
void describePatches(Registry& registry) {
    describePatchAtlases(registry);
    describePatchPackages(registry);
    describeViews(registry);
    describeIcons(registry);
    describeBundlePatches(registry);
}

}  // namespace hollin
