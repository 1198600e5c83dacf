/*
 * Creates views from built-in templates and runs the start message box. A box's parts are found by
 * path, and a missing part is an error that names the path. A click sends its event to the start
 * view's handler and then destroys the box, which frees messageBoxGo for the next message.
 */
#include "base/scope_exit.h"
#include "core/game_main.h"
#include "core/ui_game_start.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/clone.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scriptapi/lua_helper.h"
#include "ui/gui_button.h"

namespace hollin {
namespace {

constexpr int cancelEvent = -1000;
constexpr int ensureEvent = -1001;

/// Absent when the view destroys itself while it is being created.
Handle<SceneObject> openView(const std::string& viewFile, const Handle<Transform>& parent) {
    const std::shared_ptr<SceneObject> original = Resources::load<SceneObject>(viewFile);
    const Handle<SceneObject> view = instantiate(required(original, "the view " + viewFile), parent);
    if (view) {
        // Puts the view at its parent's origin, whatever placement the template was saved with.
        view->transform().resetLocal();
    }
    return view;
}

template <class T>
T& partOf(SceneObject& view, const std::string& path) {
    return required(required(view.find(path), path).getComponent<T>(), path);
}

void setUpBackground(Image& background) {
    LuaHelper::SetSprite(background, "msgboxbg.png", 1280, 720, true);
    // Slicing keeps the borders of a replaced picture at their size while its middle stretches;
    // "boxbg" keeps the type it has.
    if (isPresent(background.sprite()) && background.sprite()->name() != "boxbg") {
        background.setType(Image::Type::Sliced);
    }
}

void setUpButton(SceneObject& box, const std::string& path, const std::string& label, int event) {
    LuaHelper::SetSprite(partOf<Image>(box, path), "msgboxbtn.png", 600, 200, true);
    partOf<Text>(box, path + "/Text").setText(label);
    GUIButton& button = partOf<GUIButton>(box, path);
    button.sceneObject().setActive(!label.empty());
    // The closure holds a handle, not the reference, because it runs long after this call has
    // returned.
    button.onClick.add([box = Handle(&box), event] {
        // A script's error must not leave the player behind a box that cannot be closed.
        const ScopeExit close([&] { destroyNow(box); });
        UI_GameStart::sendEvent(event, box);
    });
}

}  // namespace

void GameMain::LoadView(const std::string& viewFile) {
    // Recorded before the view opens, so the name is kept even if opening fails.
    _lastViewFile = viewFile;
    openView(viewFile, _uiRoot);
}

void GameMain::showMessage(const std::string& text, const std::string& btnLabel, const std::string& btnLabel2) {
    // A message that arrives while a box is open is dropped, not queued. Callers should give at
    // least one label, as with both empty no button is left to close the box.
    if (messageBoxGo) {
        return;
    }
    messageBoxGo = openView("GameStart/UI_MessageBox", uiRoot());
    SceneObject& box = *messageBoxGo;
    partOf<Text>(box, "m_GO_Go/m_Content_Text").setText(text);
    setUpBackground(partOf<Image>(box, "m_GO_Go"));
    setUpButton(box, "m_GO_Go/Panel/m_Cancel_Btn", btnLabel, cancelEvent);
    setUpButton(box, "m_GO_Go/Panel/m_Ensure_Btn", btnLabel2, ensureEvent);
}

}  // namespace hollin
