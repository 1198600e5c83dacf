/*
 * Turns requests for named icons into sprites. A request waits in a map until `Update` starts its
 * loading; the loading leaves a texture or a failure mark on it, and a later `Update` takes it off
 * the map, packs the texture and answers the listeners. Finished sprites stay in `spriteDic` and
 * are served at once.
 */
#include "patches/dynamic_atlas.h"

#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "engine/host/log.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace hollin {
namespace {

template <class Listener>
void addOnce(std::vector<Listener>& listeners, Listener listener) {
    if (listener && std::ranges::count(listeners, listener) == 0) {
        listeners.push_back(std::move(listener));
    }
}

}  // namespace

// `dataPath` is declared before `localPath` and so is already set when the path is built from it;
// `folder` has been moved from by then.
DynamicAtlas::DynamicAtlas(std::string folder, int size, int space)
    : dataPath(std::move(folder)),
      copyTextureSupport(Graphics::supportsCopyTexture),
      localPath(joinSafeName(GameConfig::cachePath(), dataPath)),
      packer(size, space) {
    versions();
    if (copyTextureSupport) {
        createTexture();
    }
}

void DynamicAtlas::RequestSprite(const std::string& name, LuaFunction callback, SpriteAction action) {
    if (const std::shared_ptr<Sprite> sprite = GetSprite(name)) {
        callback(ready, sprite);
        action(sprite);
        return;
    }
    // Requests for the same name share one entry, so two callers in one frame cause one load and
    // both get an answer.
    Request& request = waitingRequestDic[name];
    // A failed request has given its answers, and would give none to whoever joined it now.
    if (!request || request->loadFailed) {
        request = std::make_shared<WaitingRequest>();
        request->spriteName = name;
    }
    addOnce(request->luaCallbackList, std::move(callback));
    addOnce(request->actionList, std::move(action));
}

std::shared_ptr<Sprite> DynamicAtlas::GetSprite(const std::string& name) const {
    const auto found = spriteDic.find(name);
    return found != spriteDic.end() && isPresent(found->second) ? found->second : nullptr;
}

void DynamicAtlas::Update() {
    // A callback may drop the last reference to the atlas.
    const std::shared_ptr<DynamicAtlas> pinned = sharedOf(*this);
    // The request leaves the map before its listeners run, so one that asks for the same name
    // again gets a new request. A failed request has already answered, and `finish` returns early
    // for it.
    for (const Request& request : waitingRequestDic.values()) {
        if (isWaiting(request) && (request->loadFailed || request->texture)) {
            waitingRequestDic.remove(request->spriteName);
            finish(*request);
        }
    }
    // This pass comes second, so requests made by listeners in the first pass start in the same
    // frame. The exchange lets each request start only once.
    for (const Request& request : waitingRequestDic.values()) {
        if (isWaiting(request) && !std::exchange(request->loading, true)) {
            startLoading(request);
        }
    }
}

void DynamicAtlas::Clear() {
    for (const std::shared_ptr<Texture2D>& texture : textureList) {
        destroyNow(texture.get());
    }
    // Here each sprite has a texture of its own that `textureList` does not hold, so it is reached
    // through the sprite.
    if (!copyTextureSupport) {
        for (const auto& [name, sprite] : spriteDic) {
            destroyNow(sprite->texture().get());
        }
    }
    textureList.clear();
    spriteDic.clear();
    localVersions.reset();
    // A routine still loading keeps its request alive, but `isWaiting` no longer finds it, so its
    // texture is not packed.
    waitingRequestDic.clear();
}

void DynamicAtlas::WaitingRequest::answer(const char* code, const std::shared_ptr<Sprite>& sprite) {
    // Set before the callbacks run, so that a callback asking again after a failure gets a new
    // request.
    loadFailed = !sprite;
    // Both lists are emptied before the first callback runs, so a nested call cannot reach a
    // listener twice. After a failure the actions are dropped uncalled.
    const std::vector<SpriteAction> actions = std::exchange(actionList, {});
    for (const LuaFunction& callback : std::exchange(luaCallbackList, {})) {
        runGuarded([&] { callback(code, spriteName); });
    }
    if (sprite) {
        for (const SpriteAction& action : actions) {
            runGuarded([&] { action(sprite); });
        }
    }
}

// Compares the object and not just the name, since another request may have taken its place.
bool DynamicAtlas::isWaiting(const Request& request) const {
    const Request* current = waitingRequestDic.find(request->spriteName);
    return current && *current == request;
}

void DynamicAtlas::finish(WaitingRequest& request) {
    const std::shared_ptr<Texture2D> icon = std::exchange(request.texture, nullptr);
    if (!icon) {
        return;
    }
    const std::shared_ptr<Sprite> sprite = copyTextureSupport ? CreateSprite(*icon) : Sprite::ofWhole(icon, {0, 0});
    if (!sprite) {
        // Drops the cached copy, so the next request downloads the icon again.
        forget(request.spriteName);
        request.answer(unusable);
        return;
    }
    sprite->setName(request.spriteName);
    spriteDic[request.spriteName] = sprite;
    request.answer(ready, sprite);
}

std::shared_ptr<Sprite> DynamicAtlas::CreateSprite(Texture2D& icon) {
    // Pages are created as ARGB32, and only icons of that format are copied in. Any other gives
    // null, which `finish` answers with "8".
    if (icon.format() != TextureFormat::ARGB32) {
        Log::error(concat("dynamic texture ", excerptOf(icon.name()), "=", nameOf(icon.format())));
        return nullptr;
    }
    try {
        // After `Clear` there is no page left to fill, so the packer and the list start a new one
        // together.
        if (textureList.empty() || !isPresent(textureList.back())) {
            packer.startPage();
            createTexture();
        }
        const auto [block, opensPage] = packer.place(icon.width(), icon.height());
        // The new page must exist before the copy, because the block refers to the last texture in
        // the list.
        if (opensPage) {
            createTexture();
        }
        Graphics::copyTexture(icon, icon.area(), *textureList.back(), block.x, block.y);
        return Sprite::create(textureList.back(), block.toRect(), {0, 0});
    } catch (const Error& error) {
        Log::error(concat(excerptOf(icon.name()), ",", error.what()));
        return nullptr;
    }
}

void DynamicAtlas::createTexture() {
    Picture blank = Picture::filled(packer.pageSize(), packer.pageSize(), Color32::from(Color::clear()));
    const auto texture = std::make_shared<Texture2D>(std::move(blank), TextureFormat::ARGB32);
    // The number is the index the page is about to get: the first is "DynamicTexture-0", and
    // counting restarts after `Clear`.
    texture->setName(concat("DynamicTexture-", textureList.size()));
    textureList.push_back(texture);
}

}  // namespace hollin
