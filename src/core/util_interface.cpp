#include "base/numbers.h"
#include "base/text.h"
#include "core/util.h"
#include "engine/scene/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/gui_button.h"

namespace hollin {
namespace {

constexpr Color linkColor{0.9490196f, 0.9607843f, 0.26666668f, 1};
constexpr Color pressedLinkColor{1, 0, 0, 1};

Text& addUnderline(Text& text) {
    SceneObject& clone = *instantiate(text.sceneObject(), &text.transform());
    clone.setName("Underline");
    destroyNow(clone.getComponent<Button>());
    destroyNow(clone.getComponent<GUIButton>());
    RectTransform& rect = RectTransform::of(clone);
    rect.setLocalScale(Vector3::one());
    rect.stretchOverParent();
    rect.setAnchoredPosition3D({0, 1, 0});
    return *clone.getComponent<Text>();
}

Action recolouring(GUIButton& button, Color color) {
    return Action(&button, [&button, color] {
        for (const Handle<Text>& text : button.sceneObject().getComponentsInChildren<Text>()) {
            text->setColor(color);
        }
    });
}

}  // namespace

Handle<Text> Util::CreateLink(Handle<Text> text, TextAnchor anchor, FontStyle) {
    if (!text) {
        return nullptr;
    }
    Text& underline = addUnderline(*text);
    underline.setColor(linkColor);
    underline.setAlignment(anchor);
    underline.setText("_");

    const float strokeWidth = underline.preferredWidth();
    int strokes = strokeWidth > 0 ? roundToInt(text->preferredWidth() / strokeWidth) : 0;
    // The brackets around a name stay bare.
    if (contains(text->text(), "【")) {
        RectTransform::of(underline.sceneObject()).setOffsetMin({21, 0});
    }
    strokes -= contains(text->text(), "】") ? 2 : 0;
    underline.setText(std::string(std::max(strokes, 1), '_'));
    return &underline;
}

void Util::TextGUIButtonClickEffect(Handle<GUIButton> button) {
    if (button) {
        button->buttonDownEvnet = recolouring(*button, pressedLinkColor);
        button->buttonUpEvent = recolouring(*button, linkColor);
    }
}

}  // namespace hollin
