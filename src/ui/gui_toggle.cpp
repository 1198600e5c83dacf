#include "ui/gui_toggle.h"

#include <algorithm>

#include "base/any.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/ui/text.h"

namespace hollin {

void GUIToggle::setGroup(Handle<GUIToggleGroup> group) {
    leaveGroup();
    m_Group = std::move(group);
    joinGroup();
}

std::string GUIToggle::text() const {
    return mLabel ? mLabel->text() : "";
}

void GUIToggle::setText(std::string text) {
    if (mLabel) {
        mLabel->setText(std::move(text));
    }
}

void GUIToggle::OnPointerClick(PointerEventData& event) {
    if (event.button == InputButton::Left) {
        flip();
    }
}

void GUIToggle::OnDidApplyAnimationProperties() {
    if (markImage && assignIfChanged(m_IsOn, markImage->renderedColor().a > 1e-6f)) {
        Set(!m_IsOn);
    }
}

void GUIToggle::onEnable() {
    Selectable::onEnable();
    leaveGroup();
    joinGroup();
}

void GUIToggle::onDisable() {
    leaveGroup();
    Selectable::onDisable();
}

void GUIToggle::set(bool value, bool reports) {
    if (!assignIfChanged(m_IsOn, value)) {
        return;
    }
    if (isActiveAndEnabled()) {
        m_IsOn = value || (m_Group && !m_Group->m_AllowSwitchOff && !m_Group->AnyTogglesOn());
        colorCaption();
        if (m_Group && m_IsOn) {
            m_Group->NotifyToggleOn(this, reports);
        } else if (m_Group) {
            m_Group->NotifyToggleOff(this, reports);
        }
    }
    showMark(toggleTransition == ToggleTransition::None);
    if (reports) {
        onValueChanged(m_IsOn);
    }
}

void GUIToggle::flip() {
    if (isUsable()) {
        Set(!m_IsOn);
    }
}

void GUIToggle::joinGroup() {
    if (isActiveAndEnabled()) {
        colorCaption();
        if (m_Group) {
            m_Group->RegisterToggle(*this);
        }
    }
    showMark(true);
}

void GUIToggle::leaveGroup() {
    if (m_Group) {
        m_Group->UnregisterToggle(this);
    }
}

void GUIToggle::showMark(bool instantly) const {
    constexpr float fadeSeconds = 0.1f;
    if (markImage) {
        markImage->crossFadeAlpha(m_IsOn ? 1 : 0, instantly ? 0 : fadeSeconds);
    }
}

void GUIToggle::colorCaption() const {
    if (mLabel && m_Group && m_Group->useGroupColor) {
        mLabel->setColor(m_IsOn ? m_Group->selectColor : m_Group->normalColor);
    } else if (mLabel && useColor) {
        mLabel->setColor(m_IsOn ? selectTextColor : normalTextColor);
    }
}

void GUIToggleGroup::RegisterToggle(GUIToggle& toggle) {
    if (!std::ranges::count(m_Toggles, &toggle, &Handle<GUIToggle>::get)) {
        m_Toggles.emplace_back(&toggle);
    }
}

void GUIToggleGroup::NotifyToggleOn(Handle<GUIToggle> toggle, bool notify) {
    const int index = indexOf(toggle);
    for (const Handle<GUIToggle>& member : GetToggleGroup()) {
        if (!member) {
            continue;
        }
        if (member == toggle && notify) {
            onValueChanged(index, member->isOn());
        } else if (member != toggle && m_ChoiceType == ChoiceType::Single) {
            member->Set(false);
        }
    }
}

void GUIToggleGroup::NotifyToggleOff(Handle<GUIToggle> toggle, bool notify) {
    const int index = indexOf(toggle);
    if (notify) {
        onValueChanged(index, toggle->isOn());
    }
}

std::vector<Handle<GUIToggle>> GUIToggleGroup::ActiveToggles() const {
    std::vector<Handle<GUIToggle>> members = m_Toggles;
    std::erase_if(members, [](const Handle<GUIToggle>& member) { return !member || !member->isOn(); });
    return members;
}

void GUIToggleGroup::SetToggleIsOnByIndex(int index, bool value) {
    if (const Handle<GUIToggle> member = memberAt(index)) {
        member->setSilently(value);
    }
}

void GUIToggleGroup::SetToggleIsOnByIndexCall(int index, bool value) {
    if (const Handle<GUIToggle> member = memberAt(index)) {
        member->Set(value);
    }
}

void GUIToggleGroup::SetAllTogglesOff() {
    const ScopeExit restore([this, allowed = std::exchange(m_AllowSwitchOff, true)] { m_AllowSwitchOff = allowed; });
    for (const Handle<GUIToggle>& member : GetToggleGroup()) {
        if (member) {
            member->Set(false);
        }
    }
}

int GUIToggleGroup::indexOf(const Handle<GUIToggle>& toggle) const {
    const auto found = std::ranges::find(m_Toggles, toggle);
    if (!toggle || found == m_Toggles.end()) {
        throw ArgumentError(concat(Any(toggle).text(), "..Toggle is not part of ToggleGroup..", displayText()));
    }
    return static_cast<int>(found - m_Toggles.begin());
}

Handle<GUIToggle> GUIToggleGroup::memberAt(int index) const {
    return index >= 0 && index < std::ssize(m_Toggles) ? m_Toggles[index] : nullptr;
}

}  // namespace hollin
