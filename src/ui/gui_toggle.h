#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/ui/selectable.h"

namespace hollin {

class GUIToggleGroup;
class Text;

/// The on/off control of the scripted screens, with a mark that fades and a caption whose colour follows the state.
/// It is a member of its group while it is enabled.
class GUIToggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Handle<Graphic> markImage;
    Handle<Text> mLabel;

    /// The caption's colours, unless the group has its own.
    Color selectTextColor = Color::white();
    Color normalTextColor = Color::white();
    bool useColor = true;

    Event<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void Set(bool value) { set(value, true); }

    /// Neither the toggle nor its group reports it. Other members that this switches off are still reported.
    void setSilently(bool value) { set(value, false); }

    Handle<GUIToggleGroup> group() const { return m_Group; }
    void setGroup(Handle<GUIToggleGroup> group);

    virtual std::string text() const;
    virtual void setText(std::string text);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData&) override { flip(); }

    /// For whoever has faded the mark behind the toggle's back: shows the state again, and reports it.
    void OnDidApplyAnimationProperties();

protected:
    void onEnable() override;
    void onStart() override { showMark(true); }
    void onDisable() override;

private:
    void set(bool value, bool reports);
    void flip();
    void joinGroup();
    void leaveGroup();
    void showMark(bool instantly) const;
    void colorCaption() const;

    Handle<GUIToggleGroup> m_Group;
    bool m_IsOn = false;
};

/// Ties toggles together. A member's index is its place in the order of joining.
class GUIToggleGroup : public UIComponent {
public:
    enum class ChoiceType { Single, Multiple };

    bool m_AllowSwitchOff = false;  ///< Whether the last member that is on can be switched off.
    ChoiceType m_ChoiceType = ChoiceType::Single;
    Event<int, bool> onValueChanged;
    Color selectColor = Color::white();
    Color normalColor = Color::white();
    bool useGroupColor = true;

    void RegisterToggle(GUIToggle& toggle);
    void UnregisterToggle(const Handle<GUIToggle>& toggle) { std::erase(m_Toggles, toggle); }

    /// Both throw an ArgumentError unless the toggle is a member.
    void NotifyToggleOn(Handle<GUIToggle> toggle, bool notify);
    void NotifyToggleOff(Handle<GUIToggle> toggle, bool notify);

    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    std::vector<Handle<GUIToggle>> ActiveToggles() const;
    std::vector<Handle<GUIToggle>> GetToggleGroup() const { return m_Toggles; }

    /// The first is silent. Both ignore an index that no member has.
    void SetToggleIsOnByIndex(int index, bool value);
    void SetToggleIsOnByIndexCall(int index, bool value);
    void SetAllTogglesOff();

private:
    int indexOf(const Handle<GUIToggle>& toggle) const;
    Handle<GUIToggle> memberAt(int index) const;

    std::vector<Handle<GUIToggle>> m_Toggles;
};

/// Each stores the value and says whether that changed anything.
struct GUISetPropertyUtility {
    static bool SetColor(Color& stored, Color value) { return assignIfChanged(stored, value); }

    template <class T>
    static bool SetStruct(T& stored, std::type_identity_t<T> value) {
        return assignIfChanged(stored, std::move(value));
    }

    template <class Reference>
    static bool SetClass(Reference& stored, std::type_identity_t<Reference> value) {
        return assignIfChanged(stored, std::move(value));
    }
};

}  // namespace hollin
