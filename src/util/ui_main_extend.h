#pragma once

#include <memory>

#include "base/sequences.h"
#include "engine/scene/component.h"

namespace hollin {

class Image;
class Sprite;
class Text;

/// Small animations of panels and controls.
class UI_Main_Extend {
public:
    /// Set the callback right after the animation was asked for.
    struct C_Event {
        Action d_EndEvent;
    };

    class C_循环播放表情 final : public Component {
    public:
        /// Switches the object off and on again, which ends all its routines.
        void S_停止事件();

        /// Gets the index of each sprite when its turn is over.
        Callback<void(int)> d_EndEvent;

    private:
        friend class UI_Main_Extend;

        Routine showInTurn(Handle<Image> image, Array<std::shared_ptr<Sprite>> sprites, float scale);
    };

    /// Both activate the panel and animate its child "view" for 1.5 times `animtionTime`: out of the button, or back
    /// into it, after which the panel is inactive. While one runs on a panel, further calls do nothing. Their events
    /// never fire, and neither does that of a call without a panel or a "view", which is logged.
    static std::shared_ptr<C_Event> S_AnimtionOpenView(Handle<Transform> uiRoot, Handle<Transform> openButton,
                                                       float animtionTime);
    static std::shared_ptr<C_Event> S_AnimtionCloseView(Handle<Transform> uiRoot, Handle<Transform> openButton,
                                                        float animtionTime);

    /// Counts the text to `endValue` in 30 steps, the first inside this call. It runs on `mono`, and ends without the
    /// end event when the text is destroyed first.
    static void S_TextChange(Text& text, Component& mono, float startValue, float endValue, Action endEvent);

    /// Shows the sprites in turn, each with a pulse. Without any, it logs an error and gives no component.
    static Handle<C_循环播放表情> S_循环播放表情(Image& z表情图, Array<std::shared_ptr<Sprite>> z表情表,
                                                 float z缩放比例);
};

}  // namespace hollin
