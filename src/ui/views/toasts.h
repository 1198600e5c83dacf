#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace hollin {
class Image;
class Outline;
class RectTransform;
class Text;
}  // namespace hollin

namespace hollin::UI02 {

class UI_SystemTips;

/// One toast. It pops up, flies on while it shrinks, and vanishes.
class C_ToastCard final : public AnyObject {
public:
    Callback<void(bool)> d_EndEvent;  ///< Called once, when the flight ends.
    Action deathEvent;                ///< Called after every flight.

    C_ToastCard(const UI_SystemTips& view, RectTransform& card);

    const Handle<RectTransform>& rectTransform() const { return root; }

    /// Reaches `target` as it pops up, and flies as far again in `time` seconds.
    void S_ShowMessage(Vector3 start, Vector3 target, const std::string& text, int fontSize, float time);

private:
    void layOut(const std::string& text, int fontSize) const;
    void flyOn(Vector3 end, float time);
    void vanish();

    Handle<RectTransform> root;
    Handle<Text> content;
    Handle<Outline> outline;
    Handle<Image> image;
};

/// Shows toasts on cards that it uses again and again.
class C_ToastManager {
public:
    explicit C_ToastManager(UI_SystemTips& view) : view_(view) {}

    void S_Init(Handle<RectTransform> templateCard);

    /// `approach`, from 0 to 1, is how much of the way to the template card's place the toast covers as it pops up.
    void S_ShowMessage(Vector3 screenPosition, const std::string& content, int fontSize, float approach, float time);
    void S_ShowMessage3d(Vector3 worldPosition, const std::string& content, int fontSize, float approach, float time);

private:
    using Cards = std::vector<std::shared_ptr<C_ToastCard>>;

    std::shared_ptr<C_ToastCard> takeCard();

    UI_SystemTips& view_;
    Handle<RectTransform> toastCardRoot;
    Vector3 defInitPosi;
    Handle<RectTransform> cardFather;
    std::shared_ptr<Cards> cardDeathList;  ///< The free cards. Those in flight refer to it weakly.
};

}  // namespace hollin::UI02
