#pragma once

#include <string>

#include "base/sequences.h"
#include "binding/lua_reference.h"
#include "engine/scene/component.h"

namespace hollin {

class Image;
class RectTransform;

/// The start view. It runs the start script, which updates the game and then calls `GameMain.DoStart`, and forwards
/// its own lifecycle to that script's globals. The script destroys the view when it is done with it.
class UI_GameStart : public Component {
public:
    static inline Handle<UI_GameStart> instance;

    Handle<Image> sliderBg;
    Handle<Image> sliderFg;
    Handle<RectTransform> sliderBgRt;
    Handle<RectTransform> sliderFgRt;

    /// Loose pictures that replace those of the bar, when the game has them.
    std::string bgName = "progressback.png";
    std::string fgName = "progressfront.png";

    /// The arguments of "UI_GameStart_Awake".
    std::vector<Handle<Component>> viewComponents;
    Handle<SceneObject> waitingGo;

    /// Calls "UI_GameStart_Event"; without a start view the event is dropped.
    static void sendEvent(int code, const Any& arg);

private:
    void onCreate() override;
    void onStart() override { startCall(); }
    void onUpdate() override;
    void onDestroy() override;

    void layOutBar();

    static inline LuaFunction eventCall;

    LuaFunction awakeCall;
    LuaFunction startCall;
    LuaFunction updateCall;
    LuaFunction destroyCall;
};

}  // namespace hollin
