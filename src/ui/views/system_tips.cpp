/*
 * Runs one shared view that holds a message box, toasts and a wait spinner. Each part asks the
 * view to open in front before it shows anything, and gives up if that fails. Loading the view
 * hands each part its piece of the template, which the part hides until it is needed. Button
 * listeners and the spinner routine hold or check the view's lifetime, because the parts are
 * members of it.
 */
#include "ui/views/system_tips.h"

#include "engine/host/clock.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "util/ui_main_extend.h"

namespace hollin::UI02 {

void C_TipsView::S_Init(Handle<RectTransform> box) {
    root = std::move(box);
    content = view_.GetControl<Text>("view/content", root);
    title = view_.GetControl<Text>("view/title", root);
    // The callbacks are looked up at the click, not here, so one listener per button serves each
    // box that is opened later.
    cancelButton = wireButton("view/cancelButton", [this] { o_EndEvent(false); });
    confirmButton = wireButton("view/confirmButton", [this] { o_EndEvent(true); });
    confirm2Button = wireButton("view/confirm2Button", [this] { o_EndEvent2(); });
    root->sceneObject().setActive(false);
}

void C_TipsView::S_Open(const std::string& heading, const std::string& text, Action callback) {
    // The callback is replaced only once the box is showing; after a failed open the previous one
    // stays.
    if (show(heading, text, false)) {
        o_EndEvent2 = std::move(callback);
    }
}

void C_TipsView::S_Open2(const std::string& heading, const std::string& text, Callback<void(bool)> callback) {
    if (show(heading, text, true)) {
        o_EndEvent = std::move(callback);
    }
}

void C_TipsView::SetLanguage(const OrderedMap<std::string, std::string>& texts) const {
    const auto caption = [&](const Handle<Button>& button, const std::string& key) {
        // The caption is the Text on the button's first child, so the template must keep it in
        // that place. S_Init must have filled the handles before this runs.
        button->transform().child(0).sceneObject().getComponent<Text>()->setText(texts.at(key));
    };
    caption(cancelButton, "cancel");
    caption(confirmButton, "confirm");
    caption(confirm2Button, "confirm");
    title->setText(texts.at("systemHints"));
}

Handle<Button> C_TipsView::wireButton(std::string_view path, Action answer) const {
    const Handle<Button> button = view_.GetControl<Button>(path, root);
    // The answers capture the message box, which lives inside the view. Locking the weak pointer
    // skips a click that comes after the view is gone, and keeps the view alive while the answer
    // runs, even if the answer drops the last other reference.
    button->onClick.add([view = view_.weak_from_this(), box = root, answer] {
        if (const auto keptAlive = view.lock()) {
            // Closing starts before the answer, so if the answer opens another box, its opening
            // comes after this close.
            UI_Main_Extend::S_AnimtionCloseView(box, nullptr, UI_SystemTips::animationSeconds);
            answer();
        }
    });
    return button;
}

bool C_TipsView::show(const std::string& heading, const std::string& text, bool hasTwoButtons) {
    if (!view_.openInFront()) {
        return false;
    }
    UI_Main_Extend::S_AnimtionOpenView(root, nullptr, UI_SystemTips::animationSeconds);
    root->setAsLastSibling();
    title->setText(heading);
    content->setText(text);
    cancelButton->sceneObject().setActive(hasTwoButtons);
    confirmButton->sceneObject().setActive(hasTwoButtons);
    confirm2Button->sceneObject().setActive(!hasTwoButtons);
    return true;
}

void C_TipsWait::S_Init(Handle<RectTransform> spinner) {
    transform = std::move(spinner);
    text = view_.GetControl<Text>("text", transform);
    rotateImage = view_.GetControl<Transform>("rotateImage", transform);
    S_Close();
}

void C_TipsWait::S_Open(const std::string& title) {
    if (view_.openInFront()) {
        S_SetTitle(title);
        transform->sceneObject().setActive(true);
        // Must be set before the routine starts, since spin tests it on entry.
        isRotate = true;
        UI_SystemTips::mono()->startRoutine(spin(sharedOf(view_)));
    }
}

void C_TipsWait::S_Close() {
    isRotate = false;
    // A close may come before S_Init has filled the handle. Clearing the flag above ends the
    // running routines at their next check.
    if (transform) {
        transform->sceneObject().setActive(false);
    }
}

void C_TipsWait::S_SetTitle(const std::string& title) const {
    if (text) {
        text->setText(title);
    }
}

// The parameter is held for as long as the routine exists, so the view, and with it isRotate,
// outlives each wait for a frame.
Routine C_TipsWait::spin([[maybe_unused]] std::shared_ptr<UI_SystemTips> keptAlive) {
    constexpr float degreesPerSecond = 100;
    for (const Handle<Transform> image = rotateImage; isRotate && image;) {
        // A frame of 0.02 seconds turns the image by 2 degrees; with two routines running after
        // two opens it is 4.
        image->rotate({0, 0, degreesPerSecond * Time::deltaTime()});
        co_await nextFrame();
    }
}

std::shared_ptr<UI_SystemTips> UI_SystemTips::GetInstance() {
    // An instance without a rectTransform does not count as usable, so a new one is requested.
    // S_DestroyInstance leaves the pointer set and relies on this test.
    if (!_instance || !_instance->rectTransform()) {
        _instance = Get<UI_SystemTips>();
    }
    return _instance;
}

void UI_SystemTips::S_DestroyInstance() {
    if (_instance && _instance->rectTransform()) {
        _instance->S_Destroy();
    }
}

void UI_SystemTips::S_Toast(const std::string& content) {
    // On a screen of 1920 by 1080 this is (960, -270): centred, and a quarter of the height below
    // zero.
    const Vector3 belowTheScreen{Screen::width() * 0.5f, static_cast<float>(-Screen::height() / 4), 0};
    // With an approach of 0.5 the pop-up covers half the way to the template card's place, and the
    // flight of 1.5 seconds covers the other half and ends there.
    o_Toast.S_ShowMessage(belowTheScreen, content, toastFontSize, 0.5f, 1.5f);
}

bool UI_SystemTips::openInFront() {
    S_Open(nullptr, false);
    // A failed open shows itself by the missing rectTransform, which is also what the result
    // reports.
    if (rectTransform()) {
        rectTransform()->setAsLastSibling();
    }
    return static_cast<bool>(rectTransform());
}

void UI_SystemTips::S_Init() {
    rectTransform()->sceneObject().setActive(true);
    o_TipsView.S_Init(GetControl<RectTransform>("tipsView"));
    o_Toast.S_Init(GetControl<RectTransform>("toast"));
    o_TipsWait.S_Init(GetControl<RectTransform>("tipsWait"));
}

std::string UI_SystemTips::S_GetPrefabPath() const {
    return prefabPath.value_or("UI02_View/Resources/UI02/UI_SystemTips/UI_SystemTips.prefab");
}

}  // namespace hollin::UI02
