/*
 * Downloads a picture for an image and plays it if it is a GIF. `Init` resets everything and
 * starts the download, whose bytes go to `Show`; for a GIF that fills `mFrames`, which `onUpdate`
 * steps through by elapsed time. A still picture leaves `mFrames` empty, so nothing is played.
 */
#include "patches/gif_texture.h"

#include "base/text.h"
#include "engine/host/clock.h"
#include "engine/render/gif.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "resources/fetch.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void GifTexture::Init(const std::string& url, int, int) {
    // Has to come first: it stops the previous download and resets `isGif`.
    Clear();
    if (!url.empty()) {
        isGif = toLower(url).ends_with("gif");
        download_ = startRoutine(download(url));
    }
}

Routine GifTexture::Show(Bytes bytes) {
    if (!isGif) {
        image->setSprite(GetSprite(Texture2D::decode(bytes)));
        co_return;
    }
    for (GifFrame& frame : decodeGif(bytes)) {
        const auto texture = std::make_shared<Texture2D>(std::move(frame.picture));
        texture->setWrapMode(TextureWrapMode::Clamp);
        // Delays are kept in seconds to match `mTime`: 100 milliseconds become 0.1.
        mFrames.push_back({GetSprite(texture), static_cast<float>(frame.delayMilliseconds) / 1000});
    }
    co_await endOfFrame();
    showCurrentFrame();
}

std::shared_ptr<Sprite> GifTexture::GetSprite(const std::shared_ptr<Texture2D>& texture) const {
    return isPresent(texture) ? Sprite::ofWhole(texture, {0, 0}) : nullptr;
}

void GifTexture::Clear() {
    download_.stop();
    dropFrames();
    isGif = false;
    mCurFrame = 0;
    mTime = 0;
    image->setSprite(LuaHelper::getSprite("gongyong", "prop_wenhao"));
}

void GifTexture::onCreate() {
    if (!image) {
        image = sceneObject().getComponent<Image>();
    }
}

void GifTexture::onUpdate() {
    if (mFrames.empty()) {
        return;
    }
    mTime += Time::deltaTime();
    // Moves at most one frame per update and drops the surplus time. With three frames, index 2 is
    // followed by (2 + 1) % 3 = 0.
    if (mTime >= mFrames[mCurFrame].delay) {
        mCurFrame = (mCurFrame + 1) % mFrames.size();
        mTime = 0;
        showCurrentFrame();
    }
}

Routine GifTexture::download(std::string url) {
    // The same address twice gives `fetchFirst` a second try.
    const std::vector<std::string> twice(2, url);
    Fetched fetched;
    co_await fetchFirst(twice, fetched);
    if (fetched.ok()) {
        co_await Show(fetched.reply.data);
    }
}

void GifTexture::dropFrames() {
    // Each frame has its own texture. The list is emptied before they are destroyed.
    for (const Frame& frame : std::exchange(mFrames, {})) {
        destroyNow(frame.sprite->texture().get());
    }
}

void GifTexture::showCurrentFrame() const {
    if (image && !mFrames.empty()) {
        image->setSprite(mFrames[mCurFrame].sprite);
    }
}

}  // namespace hollin
