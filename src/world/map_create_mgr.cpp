/*
 * Shows a map and keeps the cameras within it. `ShowMap` loads the walk data and the mini-map,
 * places the click box and then works out the camera limits. From then on `onLateUpdate` moves the
 * two camera parents to the positions those limits give, and a changed screen size renews the
 * plane. `onStart` has to run before `ShowMap`, since `fitMainCamera` uses the `MainCamera` it
 * sets.
 */
#include "world/map_create_mgr.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "characters/camera_grey_image_effect.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "diagnostics/slog.h"
#include "engine/host/clock.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "util/object_util.h"
#include "world/navigation/g_map_data.h"
#include "world/view/map_planes.h"
#include "world/view/map_util.h"

namespace hollin {
namespace {

constexpr Vector3 clickBoxSize{1000, 1000, 1};
constexpr int usualPortraitCameraSize = 10;

/// How far the mini-map's view may pass the map's top and bottom.
constexpr float miniMapOverhang = 4;

float screenAspect() {
    return Screen::size().x / Screen::size().y;
}

}  // namespace

bool MapCreateMgr::IsPortrait() {
    return GameConfig::getConfig("screentype") == "1";
}

bool MapCreateMgr::IsBigAspectRatio() {
    return screenAspect() > 2.2f;
}

bool MapCreateMgr::IsPortraitBigAspectRatio() {
    return Screen::height() / Screen::width() > 2;
}

void MapCreateMgr::setResName(std::string name) {
    // Compared before the name is replaced. Setting the same name again does not lower the flag;
    // while it is up, `onLateUpdate` uses index 0.
    isInit = isInit || name != resName_;
    resName_ = std::move(name);
}

float MapCreateMgr::GetCameraYOffSet() const {
    // A number under `cameraY` wins. Otherwise a height of 1920 gives -2.5 and one of 2400 gives
    // -2.
    return tryParseFloat(GameConfig::getConfig("cameraY")).value_or(Screen::height() <= 1920 ? -2.5f : -2.0f);
}

bool MapCreateMgr::checkHalfTrans2(Vector2 point, float w, float h) const {
    return std::ranges::any_of(required(mapNav, "the map").halfTransparentPolygons, [&](const GPolygonEx& area) {
        // The outline test misses a rectangle wholly inside the area; the first test catches it,
        // since `point` is then inside too.
        return area.inPolygon(point) || area.intersects(Rect{point.x, point.y, w, h});
    });
}

void MapCreateMgr::onCreate() {
    mInstance = this;
    // Like the cameras that it moves, it must outlast the scenes that the game loads.
    sceneObject().keepAcrossScenes();
}

void MapCreateMgr::onStart() {
    MainCamera = GameMain::instance->mainCamera;
    MainCamera->orthographicSize = orthographicSize;
    mainGreyEffect = ObjectUtil::AddMissingComponent<CameraGreyImageEffect>(MainCamera->sceneObject());
    mainGreyEffect->setEnabled(false);
}

bool MapCreateMgr::ShowMap() {
    try {
        ShowMap2();
        return true;
    } catch (const std::exception& error) {
        // A failure ends `ShowMap2` midway, and what its earlier steps changed stays changed.
        SLog::error(concat(error.what(), "\n", stackOf(error)));
        return false;
    }
}

void MapCreateMgr::ShowMap2() {
    InitMapAspect();
    SLog::debug(concat("ShowMap t1=", Time::realtimeSinceStartup()));
    csTrans = GameMain::roleTrans ? GameMain::roleTrans->position() : Vector3();
    cameraParent->transform().setPosition(csTrans);

    const std::string name = required(GameMain::mapRes, "GameMain.mapRes");
    loadWalkData(name);
    loadMiniMap(toLower(name));
    mapTexRequests.clear();
    mapTexRequestSet.clear();
    placeClickBox();
    GetMapBoxPosList(mapNav);
    SLog::debug(concat("ShowMap t2=", Time::realtimeSinceStartup()));

    fitMainCamera();
    ResetMiniMap();
}

void MapCreateMgr::loadWalkData(const std::string& name) {
    const float start = Time::realtimeSinceStartup();
    mapNav = GMapData::load(name, getMapData(name));
    // Refers to the list inside the record instead of copying it, so `clear` below empties the
    // shared record's own list.
    blackBlocks = {mapNav, &mapNav->blackBlocks};
    if (mapNav == GMapData::superMap()) {
        // All maps without data share this record, but not what their servers lack.
        blackBlocks->clear();
    }
    SLog::debug(concat("GMapData load time=", Time::realtimeSinceStartup() - start));
}

void MapCreateMgr::placeClickBox() {
    // Removes the box of an earlier call, which would otherwise stay beside the new one.
    ObjectUtil::DestroyChildren(*mapParentPos);
    mapParentPos->setPosition({0, mapPlaneHeight, 0});

    const Handle<SceneObject> box = SceneObject::create("Box");
    box->setTag("mappoint");
    box->setLayer(Layers::indexOf("mappoint"));
    box->transform().setParent(mapParentPos);
    box->transform().setLocalRotation({});
    // Half the size, so that a collider centred on the box spans 0 to 1000 from the parent in x
    // and y.
    box->transform().setLocalPosition(clickBoxSize / 2);
    box->addComponent<BoxCollider>()->setSize(clickBoxSize);
}

void MapCreateMgr::fitMainCamera() {
    float offset = 0;
    if (IsPortrait()) {
        const std::string size = GameConfig::getConfig("shucamsize");
        MainCamera->orthographicSize = static_cast<float>(size.empty() ? usualPortraitCameraSize : parseInt(size));
        offset = MainCamera->transform().localPosition().y;
    }
    const float halfHeight = MainCamera->orthographicSize;
    const float halfWidth = screenAspect() * halfHeight;
    // The centre stays half a view away from each border. At aspect 2 and size 10, a map of 100 by
    // 60 allows x from 20 to 80 and z from 10 to 50; an offset of -2 shifts the z range to 12 and
    // 52.
    mainBounds_ = {halfWidth, mapWidth - halfWidth, halfHeight - offset, mapHeight - halfHeight - offset};
}

void MapCreateMgr::ResetMiniMap() {
    const float half = miniMapCamera->orthographicSize;
    // Uses the same half for both directions, as for a square view. At size 5, a map of 100 by 60
    // allows x from 5 to 95 and z from 1 to 59.
    miniBounds_ = {half, mapWidth - half, half - miniMapOverhang, mapHeight - half + miniMapOverhang};
}

Vector3 MapCreateMgr::CameraBounds::nearestToRole() const {
    return MapUtil::Instance().CameraPosLimit(minX, maxX, minZ, maxZ);
}

void MapCreateMgr::onLateUpdate() {
    CheckScreenChange();
    const int coreIndex = isInit ? 0 : CalculateNeedShowMapBox2();
    if (cameraParent) {
        csTrans = mainBounds_.nearestToRole();
        cameraParent->transform().setPosition(csTrans);
    }
    if (miniMapParent) {
        miniMapParent->transform().setPosition(miniBounds_.nearestToRole());
    }
    freeOneFarBlock(coreIndex);
}

void MapCreateMgr::CheckScreenChange() {
    // Stores the new size and compares it with the old one in one step. When none was stored
    // before, nothing is rebuilt.
    const std::optional<Vector2> before = std::exchange(screenSize_, Screen::size());
    if (before && before != screenSize_) {
        InitMapAspect();
        plane_ = Map_multiTexAB3::S_Caratade(mapParentPos);
        GetMapBoxPosList(mapNav);
    }
}

}  // namespace hollin
