#pragma once

#include <vector>

#include "base/any.h"
#include "base/sequences.h"
#include "ui/gui_button.h"

namespace hollin {

/// Reports what each press landed on, and offers the UI under the pointer to a chain of handlers.
class UnitlClickBtn final : public Component {
public:
    /// Gets the objects under the pointer, the front-most first, and says whether it takes the click.
    using Handler = Callback<bool(List<Handle<SceneObject>>)>;

    /// Gets the selected object, or none for a press beside the UI.
    Callback<void(Any)> m_bClickEvent;

    void RegisterEvent(Callback<void(Any)> callback) { m_bClickEvent = std::move(callback); }

    /// Asks the handlers in the order of adding until one takes the click, and says whether one did.
    static bool S_ClickUI();
    static void S_ClickButtonEventAdd(Handler handler) { clickButtonEventList.push_back(std::move(handler)); }
    static void S_ClickButtonEventClear() { clickButtonEventList.clear(); }

private:
    void onUpdate() override;

    static inline std::vector<Handler> clickButtonEventList;
};

/// Shrinks a button, or its first child, while it is pressed.
class UtilButtonScaler final : public Component,
                               public PointerDownHandler,
                               public PointerUpHandler,
                               public PointerExitHandler {
public:
    float downScaleRate = 0.9f;
    float upScaleRate = 1;
    float hoverScaleRate = 0.95f;
    bool isChildScale = false;

    void OnPointerDown(PointerEventData&) override { scaleTo(downScaleRate); }
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

private:
    void onStart() override;
    void scaleTo(float scale) const;

    Handle<Transform> btnTf;
};

/// A button with a second pair of callbacks for its press and its release.
class Util_Button_Click final : public GUIButton {
public:
    void SetDeliageEvent(Action down, Action up);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

private:
    Action _dowmEvent;
    Action _upEvent;
};

}  // namespace hollin
