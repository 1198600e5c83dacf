#include "base/format.h"
#include "engine/anim/transform_tweens.h"
#include "engine/host/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "util/ui_main_extend.h"

namespace hollin {
namespace {

using EndEvent = std::shared_ptr<UI_Main_Extend::C_Event>;

/// A view is on this layer exactly while it is being animated.
constexpr int animatingLayer = 12;

constexpr Vector3 tiny = Vector3::one() * 0.1f;
constexpr Vector3 small = Vector3::one() * 0.3f;
constexpr float offScreenX = -1700;

/// One run of a panel animation. The tweens that carry it end with the view.
struct PanelRun {
    Handle<Transform> root;
    Handle<Transform> button;
    float time = 0;
    EndEvent event = std::make_shared<UI_Main_Extend::C_Event>();
    Handle<Transform> view;
    Vector3 home;

    /// Activates the panel and takes hold of its view. False when there is none, or another run has it.
    bool begin(std::string_view complaint) {
        if (!root) {
            Log::error(concat(complaint, "uiRoot==null"));
            return false;
        }
        root->sceneObject().setActive(true);
        view = root ? root->find("view") : nullptr;
        if (!view) {
            Log::error(concat(complaint, "view==null"));
            return false;
        }
        if (view->sceneObject().layer() == animatingLayer) {
            return false;
        }
        view->sceneObject().setLayer(animatingLayer);
        home = view->position();
        return true;
    }

    void restoreView() const {
        view->setLocalScale(Vector3::one());
        view->setPosition(home);
        view->sceneObject().setLayer(Layers::ui);
    }

    void growToFullSize() const {
        tweenScale(*view, Vector3::one(), time)->setEase(Ease::InOutBack).onComplete([*this] {
            restoreView();
            event->d_EndEvent();
        });
    }

    void flyAway() const {
        const std::shared_ptr<Tween> shrinking = tweenScale(*view, tiny, time);
        const std::shared_ptr<Tween> flight = button ? tweenPosition(*view, button->position(), time)
                                                     : tweenCoordinate(*view, &Vector3::x, offScreenX, time);
        flight->onComplete([*this, shrinking] {
            shrinking->kill();
            restoreView();
            root->sceneObject().setActive(false);
            event->d_EndEvent();
        });
    }
};

}  // namespace

EndEvent UI_Main_Extend::S_AnimtionOpenView(Handle<Transform> uiRoot, Handle<Transform> openButton,
                                            float animtionTime) {
    PanelRun run = {uiRoot, openButton, animtionTime};
    if (run.begin("错误.无法播放打开UI动画____")) {
        if (openButton) {
            run.view->setPosition(openButton->position());
            tweenPosition(*run.view, run.home, animtionTime * 0.5f);
        }
        run.view->setLocalScale(tiny);
        tweenScale(*run.view, small, animtionTime * 0.5f)->onComplete([run] { run.growToFullSize(); });
    }
    return run.event;
}

EndEvent UI_Main_Extend::S_AnimtionCloseView(Handle<Transform> uiRoot, Handle<Transform> openButton,
                                             float animtionTime) {
    PanelRun run = {uiRoot, openButton, animtionTime};
    if (run.begin("错误.无法播放关闭UI动画____")) {
        tweenScale(*run.view, small, animtionTime * 0.5f)->setEase(Ease::InBack).onComplete([run] { run.flyAway(); });
    }
    return run.event;
}

}  // namespace hollin
