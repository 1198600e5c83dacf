#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "binding/lua_reference.h"
#include "patches/patch_request.h"
#include "patches/patch_run.h"
#include "patches/shelf_packer.h"
#include "resources/version_record.h"

namespace hollin {

class Sprite;
class Texture2D;

/// Serves the icons that are not built into the client: from the cache or the icon server, packed into large shared
/// textures. On a device that cannot copy between textures, each icon keeps its own.
class DynamicAtlas final : public AnyObject {
public:
    using SpriteAction = Callback<void(std::shared_ptr<Sprite>)>;

    /// `folder` lies in the cache. `size` is the side of the textures, and so also of the largest icon.
    DynamicAtlas(std::string folder, int size, int space);

    // dynamic_atlas.cpp

    /// The callback gets ("", sprite) at once for a packed icon. Otherwise it gets a code and the name later: "" when
    /// the icon is ready, "3" when it is too large, "7" when the server lacks it, and "8" for any other failure. The
    /// action runs only on success. Either may be empty, and may call back into the atlas.
    void RequestSprite(const std::string& name, LuaFunction callback, SpriteAction action);

    /// Null until the icon is packed.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

    /// Once a frame: packs what has arrived and starts loading what was asked for.
    void Update();

    /// Drops all textures, sprites and requests. The cached files stay.
    void Clear();

    // dynamic_atlas_files.cpp

    /// Fetches the server's list, and deletes the cached icons that differ from it.
    void CheckUpdate();

    /// Whether a check has seen a name of the same hash.
    bool Contains(const std::string& name) const;

    void SaveVersion();

    /// Takes the served icon list, LZMA-wrapped or not: the hashes of the names that the server holds, then a name and
    /// MD5 for each icon. Deletes the cached icons whose MD5 differs. A malformed list throws and changes nothing.
    PatchOutcome applyList(const Bytes& body);

    ServerUrl downloadUrl_1;
    ServerUrl downloadUrl_2;
    int updateStatus = PatchStatus::Running;
    std::string errorMsg;
    std::string dataPath;

private:
    struct WaitingRequest {
        /// Calls each callback once, and marks the request as failed when there is no sprite.
        void answer(const char* code, const std::shared_ptr<Sprite>& sprite = nullptr);

        std::string spriteName;
        std::shared_ptr<Texture2D> texture;
        bool loading = false;
        bool loadFailed = false;
        std::vector<LuaFunction> luaCallbackList;
        std::vector<SpriteAction> actionList;
    };
    using Request = std::shared_ptr<WaitingRequest>;

    static constexpr const char* ready = "";
    static constexpr const char* tooLarge = "3";
    static constexpr const char* missing = "7";
    static constexpr const char* unusable = "8";

    bool isWaiting(const Request& request) const;
    void finish(WaitingRequest& request);
    std::shared_ptr<Sprite> CreateSprite(Texture2D& icon);
    void createTexture();

    void startLoading(const Request& request);
    Routine requestRes(Request request);
    Routine requestResFromDisk(Request request);
    const char* decode(WaitingRequest& request, const Bytes& file) const;
    void cache(const std::string& name, const Bytes& file);
    void forget(const std::string& name);
    Routine CheckUpdate2();
    std::string fileOf(const std::string& name) const;
    std::string recordFile() const;
    VersionTable& versions();

    const bool copyTextureSupport;
    const std::string localPath;
    std::optional<VersionTable> localVersions;  ///< Read when it is next needed.
    std::unordered_set<int> nameHashs;

    ShelfPacker packer;
    std::vector<std::shared_ptr<Texture2D>> textureList;  ///< The last is being filled.
    std::unordered_map<std::string, std::shared_ptr<Sprite>> spriteDic;
    OrderedMap<std::string, Request> waitingRequestDic;
};

}  // namespace hollin
