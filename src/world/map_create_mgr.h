#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "base/vectors.h"
#include "engine/scene/component.h"
#include "world/map_desc.h"
#include "world/view/block_window.h"

namespace hollin {

class Camera;
class CameraGreyImageEffect;
class GMapData;
class Map_multiTexAB3;
struct Fetched;
struct MapIndex;
class MapPack;

/// The map view. It shows the map that `GameMain::mapRes` names as a window of blocks around the camera, fetches and
/// frees their textures, and keeps the cameras on the main role and within the map.
///
/// A block's index counts from 0 at the top left, row by row; its number, which names its file, is one more. Downloads
/// run on the main object.
class MapCreateMgr : public Component {
public:
    using MiniMapCallback = Callback<void(std::shared_ptr<Texture2D>)>;

    /// True exactly while a map view exists.
    static inline Handle<MapCreateMgr> mInstance;

    static inline float mapBoxsize = 6.6f;

    /// The primary and the secondary base of the map-data update that ran last.
    static inline std::string resURL;
    static inline std::string resURL2;

    /// The folders of the system's maps and of custom ones, below the cache root.
    static inline const std::string mapdataPath = "maps/";
    static inline const std::string mapdataPathCustom = "mapscustom/";

    /// The maps of the system pack, by their exact names. The hot update fills it.
    static inline Map<std::string, std::shared_ptr<MapDesc>> sysMapNameDic;

    /// The scripts' picture for blocks that are not loaded, and the tile that is made of it on first use.
    static inline std::shared_ptr<Texture2D> customDefaultTex;
    static inline std::shared_ptr<MapBlock> customDefaultTex2;

    // Set in the scene or by the scripts. The parents are turned so that their z axes point down.
    Handle<Transform> mapParentPos;
    Handle<SceneObject> cameraParent;
    Handle<Camera> miniMapCamera;
    Handle<SceneObject> miniMapParent;
    float orthographicSize = 6.5f;

    // The scripts' own slots.
    Handle<Transform> mapPolyParent;
    Handle<SceneObject> m_navMeshMap;

    Handle<Camera> MainCamera;
    Handle<CameraGreyImageEffect> mainGreyEffect;

    // The map that is shown.
    std::shared_ptr<GMapData> mapNav;
    std::shared_ptr<Texture2D> miniMap;
    float mapWidth = 0;
    float mapHeight = 0;
    bool isSuperMap = false;  ///< While it is set, the window stays as it is.
    std::vector<int> createInt;

    // Custom maps, and the outcome of the last update of their pack.
    OrderedMap<std::string, std::shared_ptr<MapDesc>> customMapNameDic;
    std::string custommappath;
    int updateStatus = 0;
    std::string errorMsg;

    // map_create_mgr.cpp

    static bool IsPortrait();
    static bool IsBigAspectRatio();
    static bool IsPortraitBigAspectRatio();
    static Vector3 tov3(Vector2 v, float y) { return {v.x, y, v.y}; }

    /// Another name stops the window until the next map is set up.
    const std::string& resName() const { return resName_; }
    void setResName(std::string name);

    /// A failure is logged and gives false; the steps before it stay done.
    bool ShowMap();

    float GetCameraYOffSet() const;
    void ResetMiniMap();

    /// Whether a half-transparent area holds the point, or crosses the rectangle that has it as its lower left corner.
    bool checkHalfTrans2(Vector2 point, float w, float h) const;

    // map_create_mgr_window.cpp

    /// Made anew when it is gone; absent when its shaders are missing.
    Handle<Map_multiTexAB3> map_MultiTexAB();

    /// Fills `createInt` with the indices of the 5 by 5 blocks around one.
    void StartCaluBox(int index);

    // map_create_mgr_packs.cpp

    /// The map's walk file, from the custom pack or else the system's; null for a map that neither has.
    Bytes getMapData(const std::string& name) const;
    bool isSysMap(const std::string& name) const { return sysMapNameDic->contains(name); }

    /// Replaces the custom maps by those of the lines "platform/creator/name,base URL". An update gives them slices.
    void SetCustomMapRes(const std::string& text);
    void reloadMapDepends();

    /// Ends with `updateStatus` 100 for a new pack or below 0 for a failure, and leaves it alone for a current pack.
    void DoCheckCustomMapDataUpdate();
    Routine CheckCustomMapDataUpdate();

    // map_create_mgr_textures.cpp

    /// Stands in for a block that is not loaded.
    static std::shared_ptr<MapBlock> defaultTex();

    /// Null for a file that does not decode.
    static std::shared_ptr<Texture2D> getTex(const std::string& textureName, const Bytes& bytes);

    /// Both look the name up as it is. The folder is absent when a name in it could lead out of the cache.
    std::string getMapUrl(const std::string& name) const;
    std::optional<std::string> getMapLocalPath(const std::string& name) const;

    /// Blocks are fetched one at a time, the latest request first.
    void requestMapTexture(const std::string& mapid, const std::string& textureName, int texIndex);

    /// Fetches `miniMap`. A useless answer to try 0 is asked for once more.
    Routine downloadMiniMapTexture(std::string mapid, float wait, int tryCount);

    /// Gives `function` the mini-map of any map, at once when it is cached. It is not called when there is none.
    void SetTexture(const std::string& name, MiniMapCallback function);

private:
    struct MapTexRequest {
        std::string mapid;  ///< The map's name in lower case.
        std::string textureName;
        int texIndex = 0;  ///< The block's number.
    };

    /// Where a camera's parent may go.
    struct CameraBounds {
        float minX = 0;
        float maxX = 0;
        float minZ = 0;
        float maxZ = 0;

        Vector3 nearestToRole() const;
    };

    /// No real core index is expected to equal it, so the window is rebuilt.
    static constexpr int noCoreIndex = -10;

    static inline std::shared_ptr<MapBlock> _defaultTex;
    static inline std::unordered_set<std::string> mapTexRequestSet;  ///< The names that are queued or being fetched.

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void ShowMap2();
    void loadWalkData(const std::string& name);
    void placeClickBox();
    void fitMainCamera();
    void CheckScreenChange();

    void InitMapAspect();
    /// The plane, for a step that cannot go on without it. Its absence is logged with the shader that it lacks.
    Map_multiTexAB3& requiredPlane();
    void GetMapBoxPosList(const std::shared_ptr<GMapData>& data);
    int CalculateNeedShowMapBox2();
    int GetMapTexCoreIndex(Vector3 position) const;
    void SetMapBox2(int coreIndex);
    std::shared_ptr<MapBlock> blockNumbered(int number);
    std::shared_ptr<MapBlock> addBlock(int number, std::shared_ptr<Texture2D> texture);
    void freeOneFarBlock(int coreIndex);

    Routine CheckUpdateCustomMapdataMd5(MapPack pack, std::string localMd5);
    void takeSlices(const MapIndex& index);
    void reportFailure(const Fetched& fetched);

    bool isShown(const std::string& mapid) const;
    std::string urlOf(const std::string& mapid, const std::string& file) const;
    std::shared_ptr<Texture2D> readCachedTexture(const std::string& mapid, const std::string& file) const;
    void loadMiniMap(const std::string& mapid);
    Routine runRequests();
    Routine downloadMapTexture(MapTexRequest request, int tryCount);
    Routine downloadMiniMapFor(std::string mapid, MiniMapCallback function);

    std::string resName_;
    int row = -1;  ///< The blocks in one row of the map that is shown.
    /// The walk data's own set, once there is any.
    std::shared_ptr<std::unordered_set<int>> blackBlocks = std::make_shared<std::unordered_set<int>>();

    Vector3 csTrans;  ///< Where the camera's parent was left; the window follows it a frame later.
    CameraBounds mainBounds_;
    CameraBounds miniBounds_;
    std::optional<Vector2> screenSize_;

    bool isInit = true;  ///< While it is set, frames leave the window alone.
    BlockWindow window_;
    int lastMapCoreIndex = noCoreIndex;
    Handle<Map_multiTexAB3> plane_;
    /// Since the window was last sized, so that each map shown, and each new screen size, names the missing shader
    /// once.
    bool isMissingShaderLogged_ = false;
    std::vector<std::shared_ptr<MapBlock>> texture2Ds;      ///< By slot.
    OrderedMap<int, std::shared_ptr<MapBlock>> textureDic;  ///< By number.
    std::shared_ptr<MapBlock> _blackTex;

    std::deque<MapTexRequest> mapTexRequests;  ///< The newest first.
    RoutineHandle requestRunner_;
};

}  // namespace hollin
