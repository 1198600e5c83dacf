/*
 * Draws the preview overlay in immediate mode: onStart takes the list of clips once, and onGUI
 * lays everything out again on each call. The main object's absence turns the shared preview flag
 * on; once that object exists, an overlay that still finds the flag on clears it and destroys
 * itself. The clip rows set the layout, and the zoom controls hang below the last of them.
 */
#include "characters/animator_2d_editor_show.h"

#include "base/numbers.h"
#include "characters/animator_2d.h"
#include "core/game_main.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

float topOfRow(std::size_t row) {
    // Row 0 starts at 145 and row 2 at 275. Buttons are 60 high, so 5 stays free between rows.
    return 145 + 65 * static_cast<float>(row);
}

}  // namespace

void C_Animator2D_EditorShow::onStart() {
    animator2D = sceneObject().getComponent<C_Animator2D>();
    cli2ds = required(animator2D->o_animator, "the animation data").o_clip2Ds.snapshot();
    // Nulls go here, once, because showClipButtons dereferences each row unchecked.
    std::erase(cli2ds, nullptr);
}

void C_Animator2D_EditorShow::onGUI() {
    if (!GameMain::instance) {
        C_Animator2D::o_isEditor = true;
    } else if (std::exchange(C_Animator2D::o_isEditor, false)) {
        // Nothing of this object may be touched after destroyNow, hence the immediate return.
        destroyNow(this);
        return;
    }
    if (animator2D) {
        showState();
        showClipButtons();
        showZoom();
    }
}

void C_Animator2D_EditorShow::showState() const {
    if (const auto& clip = animator2D->lastClip2D) {
        const std::string text = formatText("{0}....方向={1}", clip->name(), animator2D->last_directionType);
        GUI::label({5, 5, 300, 40}, text, gUIStyle);
    }
    GUI::label({5, 65, 300, 40}, "当前图片编号..." + animator2D->spriteName.value_or(""), gUIStyle);
}

void C_Animator2D_EditorShow::showClipButtons() const {
    for (std::size_t row = 0; row < cli2ds.size(); ++row) {
        const std::string clipName = cli2ds[row]->name();
        if (GUI::button({5, topOfRow(row), 250, 60}, clipName, gUIStyle) && animator2D->IsName(clipName)) {
            animator2D->SetInteger(clipName, 1);
        }
    }
}

void C_Animator2D_EditorShow::showZoom() const {
    const Handle<Camera> camera = Camera::main();
    if (!camera) {
        return;
    }
    // The row after the last clip: with three clips top is 340, the text field sits at 390 and the
    // slider at 470.
    const float top = topOfRow(cli2ds.size());
    float& size = camera->orthographicSize;
    // Text that does not parse as a number leaves the size as it was.
    size = tryParseFloat(GUI::textField({5, top + 50, 200, 60}, toText(size), gUIStyle)).value_or(size);
    size = GUI::horizontalSlider({5, top + 130, 200, 60}, size, 1, 12);
}

}  // namespace hollin
