/*
 * Registers the map view and its helper types under the names that scripts use. One entry point
 * creates the class description and hands it to three helpers, which add the cameras, the shown
 * map and the packs. Members are given as template arguments, so the compiler notices when one is
 * renamed, but the strings are what scripts depend on and nothing here checks them.
 */
#include "binding/registry.h"
#include "characters/camera_grey_image_effect.h"
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "world/map_create_mgr.h"
#include "world/navigation/g_map_data.h"
#include "world/view/map_planes.h"

namespace hollin {
namespace {

using View = MapCreateMgr;

/// Scripts ask the view for what needs no view to answer.
template <bool (*question)()>
bool askedOfView(View&) {
    // The question is a template argument, so each one gets a function of its own that takes a
    // view as a property getter does. The view itself is ignored.
    return question();
}

void describeCameras(ClassBuilder<View> type) {
    type.field<&View::mapParentPos>("mapParentPos")
        .field<&View::mapPolyParent>("mapPolyParent")
        .field<&View::cameraParent>("cameraParent")
        .field<&View::miniMapCamera>("miniMapCamera")
        .field<&View::miniMapParent>("miniMapParent")
        .field<&View::m_navMeshMap>("m_navMeshMap")
        .stored<&View::orthographicSize>("orthographicSize")
        .property<&View::MainCamera>("MainCamera")
        .property<&View::mainGreyEffect>("mainGreyEffect")
        .property<&askedOfView<View::IsPortrait>>("IsPortrait")
        .property<&askedOfView<View::IsBigAspectRatio>>("IsBigAspectRatio")
        .property<&askedOfView<View::IsPortraitBigAspectRatio>>("IsPortraitBigAspectRatio")
        .function<&View::GetCameraYOffSet>("GetCameraYOffSet")
        .function<&View::ResetMiniMap>("ResetMiniMap");
}

// A write to resName runs setResName and not a plain assignment. The second string of a function
// names its parameters in order, with "function(texture)" standing for a callback. It is only
// text, so it must be changed by hand together with the signature.
void describeShownMap(ClassBuilder<View> type) {
    type.staticProperty<&View::mapBoxsize>("mapBoxsize")
        .staticProperty<&View::customDefaultTex>("customDefaultTex")
        .staticProperty<&View::customDefaultTex2>("customDefaultTex2")
        .property<&View::resName, &View::setResName>("resName")
        .property<&View::mapNav>("mapNav")
        .property<&View::mapWidth>("mapWidth")
        .property<&View::mapHeight>("mapHeight")
        .property<&View::miniMap>("miniMap")
        .field<&View::isSuperMap>("isSuperMap")
        .function<&View::ShowMap>("ShowMap")
        .function<&View::StartCaluBox>("StartCaluBox", "index")
        .function<&View::checkHalfTrans2>("checkHalfTrans2", "point, w, h")
        .function<&View::downloadMiniMapTexture>("downloadMiniMapTexture", "mapid, wait, tryCount")
        .function<&View::SetTexture>("SetTexture", "mapName, function(texture)");
}

void describePacks(ClassBuilder<View> type) {
    // These are the two bases that MapPack::download tries for a pack, in this order.
    type.staticProperty<&View::resURL>("resURL")
        .staticProperty<&View::resURL2>("resURL2")
        .property<&View::custommappath>("custommappath")
        .property<&View::updateStatus>("updateStatus")
        .property<&View::errorMsg>("errorMsg")
        .function<&View::getMapData>("getMapData", "name")
        .function<&View::isSysMap>("isSysMap", "name")
        .function<&View::SetCustomMapRes>("SetCustomMapRes", "text")
        .function<&View::reloadMapDepends>("reloadMapDepends")
        .function<&View::DoCheckCustomMapDataUpdate>("DoCheckCustomMapDataUpdate");
}

}  // namespace

void describeMapView(Registry& registry) {
    registry.object<MapBlock>("MapBlock")
        .constructor<>()
        .property<&MapBlock::tex>("tex")
        .property<&MapBlock::col>("col")
        .property<&MapBlock::row>("row")
        .property<&MapBlock::lastUsedTime>("lastUsedTime");
    registry.component<Map_multiTexAB3>("Map_multiTexAB3");
    registry.component<Map_multiTexAB4>("Map_multiTexAB4");

    // The lambda reads mInstance whenever it is called, so scripts get the view of that moment and
    // not the one that existed at registration.
    const ClassBuilder<View> view =
        registry.component<View>("MapCreateMgr").staticProperty<[] { return View::mInstance; }>("Instance");
    // The helpers take the builder by value and return nothing, so what they add must reach the
    // registry through the copy. Keeping state in the builder alone would lose it.
    describeCameras(view);
    describeShownMap(view);
    describePacks(view);
}

}  // namespace hollin
