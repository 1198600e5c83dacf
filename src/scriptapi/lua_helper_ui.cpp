/*
 * Places rectangles by preset, reads layout settings, switches off navigation between controls,
 * finds the objects under a screen point and passes on text events. Placement is driven by a table
 * with one row per mode, which SetAchorPos applies field by field. Functions that test their
 * object handle return early, with 0, -1 or no effect, when it is missing. Those that work on the
 * event system or the main camera rely on there being one.
 */
#include "core/game_config.h"
#include "core/game_main.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "scriptapi/lua_helper.h"
#include "ui/irregular_image_raycast_filter.h"
#include "ui/say_ok_tool.h"

namespace hollin {
namespace {

// An absent `pivot` keeps the one the rectangle has, and an absent `upperAnchor` makes both
// anchors the same point. In mode 1 a rectangle of 200 by 100 gets the position (100, -50) from
// the upper left corner, so that with a centred pivot its edges just meet that corner from inside.
struct AnchorPreset {
    Vector2 anchor;
    Vector2 inset;  ///< The anchored position, in fractions of the size delta.
    std::optional<Vector2> pivot;
    std::optional<Vector2> upperAnchor;
    bool coversUiRoot = false;
};

/// By mode, from 1.
const AnchorPreset anchorPresets[] = {
    {.anchor = {0, 1}, .inset = {0.5f, -0.5f}},
    {.anchor = {0.5f, 1}, .inset = {0, -0.5f}},
    {.anchor = {1, 1}, .inset = {-0.5f, -0.5f}},
    {.anchor = {0, 0.5f}, .pivot = Vector2{0, 0.5f}},
    {.anchor = {0.5f, 0.5f}},
    {.anchor = {1, 0.5f}, .pivot = Vector2{1, 0.5f}},
    {.anchor = {0, 0}, .inset = {0.5f, 0.5f}},
    {.anchor = {0.5f, 0}, .inset = {0, 0.5f}},
    {.anchor = {1, 0}, .inset = {-0.5f, 0.5f}},
    {.anchor = {0.5f, 0.5f}, .pivot = Vector2{0.5f, 0.5f}, .coversUiRoot = true},
    {.anchor = {0.5f, 0}, .upperAnchor = Vector2{0.5f, 0.5f}},
};

}  // namespace

void LuaHelper::SetAchorPos(RectTransform& rect, int mode) {
    // The upper bound follows the length of the table, so a row added at its end becomes the next
    // mode without a change here. Other modes leave the rectangle untouched.
    if (mode < 1 || mode > std::ssize(anchorPresets)) {
        return;
    }
    const AnchorPreset& preset = anchorPresets[mode - 1];
    if (preset.coversUiRoot) {
        rect.setSizeDelta(GameMain::uiRoot().as<RectTransform>()->rect().size());
    }
    rect.setAnchors(preset.anchor, preset.upperAnchor.value_or(preset.anchor));
    rect.setPivot(preset.pivot.value_or(rect.pivot()));
    // The inset is multiplied by the size delta as it stands now, so a later change of size does
    // not move the rectangle. Any earlier z is reset to 0.
    rect.setAnchoredPosition3D(withZ(scaled(rect.sizeDelta(), preset.inset), 0));
}

// Axis 0 is horizontal and 1 vertical. A disabled fitter counts as a missing one, and both give
// -1, as does any other axis.
int LuaHelper::GetSizeFitter(Handle<ContentSizeFitter> fitter, int axis) {
    if (!fitter || !fitter->enabled() || (axis != 0 && axis != 1)) {
        return -1;
    }
    return static_cast<int>(axis == 0 ? fitter->horizontalFit() : fitter->verticalFit());
}

// The result counts the controls found, including those whose navigation was off already. 0 stands
// for a missing object as well as for one without controls.
int LuaHelper::clearUINavgation(Handle<SceneObject> object) {
    if (!object) {
        return 0;
    }
    const std::vector<Handle<Selectable>> controls = object->getComponentsInChildren<Selectable>();
    for (const Handle<Selectable>& control : controls) {
        control->navigation = {.mode = Navigation::Mode::None};
    }
    return static_cast<int>(controls.size());
}

void LuaHelper::setSendNavigationEvents(bool send) {
    // The flag is set on the event system that is current now; another one that takes its place
    // later has its own.
    required(EventSystem::current(), "the event system").sendNavigationEvents = send;
}

void LuaHelper::GetTransformsByScreenPoint(Any self, Vector2 point, int type, LuaFunction function) {
    constexpr int topmostOnly = 1;
    const std::vector<RaycastResult> hits = EventSystem::raycastAll(point);
    // With no hit the script's function is not called at all, so it never sees an empty array.
    if (hits.empty()) {
        return;
    }
    const auto objects = Array<Handle<SceneObject>>::ofLength(std::ssize(hits));
    // The array has one element per hit even if only the first is wanted: with three hits and type
    // 1 its length is 3, and elements 1 and 2 stay unfilled.
    const int filled = type == topmostOnly ? 1 : objects.size();
    for (int index = 0; index < filled; ++index) {
        objects[index] = hits[index].sceneObject;
    }
    function(self, objects);
}

void LuaHelper::DispatchEvent(int componentType, const std::string& markUp, Handle<SceneObject> view,
                              Handle<Transform> listParent, int serialId) {
    // An Error ends here in the log, so the calling script runs on. Exceptions of other types
    // still pass through.
    try {
        SayOKTool::HandleSayOKEvent(componentType, markUp, std::move(view), std::move(listParent), serialId);
    } catch (const Error& failure) {
        Log::error(fullTextOf(failure));
    }
}

void LuaHelper::AddIrregularImageComp(Handle<SceneObject> object) {
    constexpr int firstApiWithShapes = 120;
    // The object is tested before its image is looked up. An existing filter is reused, so
    // repeated calls do not stack filters.
    if (GameConfig::apiVersion >= firstApiWithShapes && object && object->getComponent<Image>()) {
        object->getOrAddComponent<IrregularImageRaycastFilter>();
    }
}

// The margin widens the screen on all four sides: at a width of 1920, x may lie between -500 and
// 2420, both excluded. Only x and y are compared, not the depth.
bool LuaHelper::inScreen(Vector3 worldPoint) {
    constexpr float margin = 500;
    const Vector3 point = Camera::main()->worldToScreenPoint(worldPoint);
    const Vector2 screen = Screen::size();
    return point.x > -margin && point.y > -margin && point.x < screen.x + margin && point.y < screen.y + margin;
}

}  // namespace hollin
