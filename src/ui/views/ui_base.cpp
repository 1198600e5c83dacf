/*
 * Takes a view from its first open to its destruction. S_Open calls load when there is no root;
 * load enters the view in uI_BasesList, copies the template, runs S_Init and gives the
 * C_MonoMonitor hub a step for each frame. S_Close leaves the root in place for the next open,
 * while S_Destroy gives up the root, the list entry and the step. The register still holds the
 * view after that, so the same instance can load again.
 */
#include "ui/views/ui_base.h"

#include <algorithm>

#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/host/log.h"
#include "engine/scene/clone.h"
#include "engine/ui/canvas.h"
#include "util/mono_monitor.h"
#include "util/ui_main_extend.h"

namespace hollin::UI00 {

void UI_Base::S_Register(std::shared_ptr<UI_Base> view) {
    ui_regster.set(required(view, "the view").name_, view);
}

void UI_Base::announce(std::shared_ptr<UI_Base> view) {
    if (const std::shared_ptr<UI_Base>* old = ui_regster.find(view->name_)) {
        Log::error(formatText("错误..重复创建UI.......{0}", view->name_));
        if (const Handle<RectTransform> root = (*old)->_rectTransform) {
            destroyNow(&root->sceneObject());
        }
    } else {
        Log::info(formatText("创建UI.......{0}", view->name_));
    }
    S_Register(std::move(view));
}

void UI_Base::S_DestroyAll() {
    // The list is emptied before the loop because S_Destroy erases from uI_BasesList, which would
    // upset a loop over the list itself.
    for (const std::shared_ptr<UI_Base>& view : std::exchange(uI_BasesList, {})) {
        view->S_Destroy();
    }
}

void UI_Base::S_Open(Handle<Transform> button, bool isAnimated) {
    // A failed load ends here, so neither the button nor the animation flag changes and no open
    // event is raised.
    if (!_rectTransform && !load()) {
        return;
    }
    Log::info(formatText("打开UI__{0}_____", name_));
    openButton = std::move(button);
    isUIAnimction = isAnimated;
    if (isAnimated) {
        UI_Main_Extend::S_AnimtionOpenView(_rectTransform, openButton, animationSeconds);
    } else {
        _rectTransform->sceneObject().setActive(true);
    }
    d_OpenEvent();
}

void UI_Base::S_Close() {
    if (isUIAnimction) {
        UI_Main_Extend::S_AnimtionCloseView(_rectTransform, openButton, animationSeconds);
    } else if (_rectTransform) {
        _rectTransform->sceneObject().setActive(false);
    }
    Log::info(formatText("关闭UI__{0}_____", name_));
}

void UI_Base::S_Destroy() {
    // Holds the view through the call, even if the list had the last other reference.
    const std::shared_ptr<UI_Base> self = sharedOf(*this);
    std::erase(uI_BasesList, self);
    // The member is cleared first, so m_isOpen is false at once and the next S_Open loads again.
    if (const Handle<RectTransform> root = std::exchange(_rectTransform, nullptr)) {
        destroy(&root->sceneObject());
    }
    C_MonoMonitor::GetInstance()->S_UpdateEventRemove(std::exchange(frameStep_, nullptr));
}

Handle<RectTransform> UI_Base::S_LoadUI(const std::string& path, Handle<Transform> parent) {
    // "Views/Resources/Tips.prefab" becomes "Views/.Tips.prefab" and splits into "Views/", "Tips"
    // and "prefab", of which the second is the name. A path that yields one piece is used whole.
    const std::vector<std::string> pieces = split(replaceAll(path, "Resources/", "."), ".", EmptyParts::Drop);
    const std::string& name = pieces.size() > 1 ? pieces[1] : path;
    const std::shared_ptr<SceneObject> original = Resources::load<SceneObject>(name);
    if (!original) {
        Log::error(formatText("错误.____{0}.__加载失败", excerptOf(name)));
        return nullptr;
    }
    RectTransform& copy = RectTransform::of(*instantiate(*original, parent));
    copy.setLocalScale(Vector3::one());
    return &copy;
}

bool UI_Base::load() {
    const std::shared_ptr<UI_Base> self = sharedOf(*this);
    // A view that lost its root without S_Destroy is still listed, and must not be listed twice.
    if (!std::ranges::count(uI_BasesList, self)) {
        uI_BasesList.push_back(self);
    }
    Log::info(formatText("加载UI__{0}____{1}__", name_, S_GetPrefabPath()));
    const Handle<Transform> parent = S_GetParent();
    _rectTransform = S_LoadUI(S_GetPrefabPath(), parent ? parent : &o_canvas()->transform());
    if (!_rectTransform) {
        return false;
    }
    _rectTransform->setLocalPosition({});
    _rectTransform->setSizeDelta({});
    S_Init();

    // The step ends with this root, since the hub cannot remove one that it has not yet taken in.
    C_MonoMonitor& hub = *C_MonoMonitor::GetInstance();
    // A step left from an earlier load goes first, so that S_Update does not run twice in a frame.
    hub.S_UpdateEventRemove(frameStep_);
    // The weak pointer keeps the hub from owning the view, and the check on m_isOpen skips hidden
    // ones.
    frameStep_ = Action(_rectTransform.get(), [view = std::weak_ptr(self)] {
        if (const std::shared_ptr<UI_Base> living = view.lock(); living && living->m_isOpen()) {
            living->S_Update();
        }
    });
    hub.S_UpdateEventAdd(0, frameStep_);
    return true;
}

Handle<SceneObject> UI_Base::findControl(std::string_view path, Handle<Transform> parent,
                                         const std::type_info& type) const {
    // Without a parent the search starts at the root, so the view must have loaded.
    const Handle<SceneObject> object = (parent ? parent : Handle<Transform>(_rectTransform))->sceneObject().find(path);
    if (!object) {
        Log::error(
            formatText("获取UI组件错误____组件==null___{0}____{1}", excerptOf(path), describedType(type).shortName()));
    }
    return object;
}

}  // namespace hollin::UI00
