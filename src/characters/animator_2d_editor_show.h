#pragma once

#include "characters/anim_2d_data.h"
#include "engine/ui/immediate_gui.h"

namespace hollin {

class C_Animator2D;

/// The art tool's overlay for a 2D role: a button for each clip, and the camera's zoom. A scene without the main
/// object is a preview, and it switches the preview mode on there.
class C_Animator2D_EditorShow final : public GuiComponent {
public:
    void onGUI() override;

    Handle<C_Animator2D> animator2D;
    GUIStyle gUIStyle{.fontSize = 40};
    std::vector<std::shared_ptr<AnimClip2D>> cli2ds;

private:
    void onStart() override;

    void showState() const;
    void showClipButtons() const;
    void showZoom() const;
};

}  // namespace hollin
