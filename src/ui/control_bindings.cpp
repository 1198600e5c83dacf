/*
 * Describes the GUI controls to a Registry, so that scripts reach them under fixed names. Control
 * enters at describeGuiControls, which hands the same registry to one helper after another. A
 * description is a chain that starts with the C++ type, and with its base where one is given, and
 * then pairs pointers to members with strings. The compiler checks the pointers but not the
 * strings, so renaming a C++ member leaves the script's name as it was, and a misspelt string goes
 * unnoticed until a script looks for it.
 */
#include "binding/registry.h"
#include "engine/render/camera.h"
#include "ui/anchor_enum.h"
#include "ui/drag_item.h"
#include "ui/gui_emoji_text.h"
#include "ui/gui_toggle.h"
#include "ui/irregular_image_raycast_filter.h"
#include "ui/plain_widgets.h"

namespace hollin {
namespace {

// The toggle's state goes by two names. Both read isOn, but a write to isOn goes through Set and a
// write to isOnMask through setSilently, so a script chooses the kind of change by the name it
// assigns to. Where an entry has a second pointer, that setter does the writing; swapping it for
// the bare field would skip the setter's work.
void describeToggle(Registry& registry) {
    using Transition = GUIToggle::ToggleTransition;
    registry.enumeration<Transition>("GUIToggle.ToggleTransition",
                                     {{"None", Transition::None}, {"Fade", Transition::Fade}});
    // Takes whatever arguments come and drops them, so that a script may call Rebuild,
    // LayoutComplete and GraphicUpdateComplete and leave the toggle as it was.
    const auto doNothing = [](GUIToggle&, VariableArguments) {};
    registry.component<GUIToggle, Selectable>("GUIToggle")
        .field<&GUIToggle::toggleTransition>("toggleTransition")
        .field<&GUIToggle::markImage>("markImage")
        .field<&GUIToggle::mLabel>("mLabel")
        .field<&GUIToggle::selectTextColor>("SelectTextColor")
        .field<&GUIToggle::normalTextColor>("NormalTextColor")
        .field<&GUIToggle::useColor>("UseColor")
        .field<&GUIToggle::group, &GUIToggle::setGroup>("group")
        .field<&GUIToggle::isOn, &GUIToggle::Set>("isOn")
        .property<&GUIToggle::isOn, &GUIToggle::setSilently>("isOnMask")
        .property<&GUIToggle::text, &GUIToggle::setText>("text")
        .property<&GUIToggle::onValueChanged>("onValueChanged")
        .calledWith("isOn")
        .function<&GUIToggle::Set>("Set", "value")
        .function<&GUIToggle::OnPointerClick>("OnPointerClick", "event")
        .function<&GUIToggle::OnSubmit>("OnSubmit", "event")
        .function<doNothing>("Rebuild")
        .function<doNothing>("LayoutComplete")
        .function<doNothing>("GraphicUpdateComplete");
}

/// A group refuses a missing toggle as it does any toggle that is not one of its members, with its own message.
using Member = RequiredByCall<Handle<GUIToggle>>;

// Registered in place of the group's own method, so that the argument arrives as a Member and gets
// the check for a missing toggle. The handle inside it is then passed on unchanged.
void notifyToggleOn(GUIToggleGroup& self, Member toggle, bool notify) {
    self.NotifyToggleOn(toggle.value, notify);
}

// The counterpart of notifyToggleOn. Both keep the order toggle, notify, because the registration
// names the parameters by position in one string.
void notifyToggleOff(GUIToggleGroup& self, Member toggle, bool notify) {
    self.NotifyToggleOff(toggle.value, notify);
}

// In this chain calledWith and defaults refer to the entry just before them, so they have to move
// together with it. The default of true belongs to notify, the last parameter of the two wrappers:
// a script that passes just a toggle asks for the notification as well.
void describeToggleGroup(Registry& registry) {
    using Choice = GUIToggleGroup::ChoiceType;
    registry.enumeration<Choice>("GUIToggleGroup.ChoiceType",
                                 {{"Single", Choice::Single}, {"Multiple", Choice::Multiple}});
    registry.component<GUIToggleGroup, UIComponent>("GUIToggleGroup")
        .field<&GUIToggleGroup::m_AllowSwitchOff>("allowSwitchOff")
        .field<&GUIToggleGroup::m_ChoiceType>("choiceType")
        .field<&GUIToggleGroup::useGroupColor>("UseGroupColor")
        .field<&GUIToggleGroup::selectColor>("SelectColor")
        .field<&GUIToggleGroup::normalColor>("NormalColor")
        .property<&GUIToggleGroup::onValueChanged>("onValueChanged")
        .calledWith("index, isOn")
        .function<&GUIToggleGroup::RegisterToggle>("RegisterToggle", "toggle")
        .function<&GUIToggleGroup::UnregisterToggle>("UnregisterToggle", "toggle")
        .function<&notifyToggleOn>("NotifyToggleOn", "toggle, notify")
        .defaults(true)
        .function<&notifyToggleOff>("NotifyToggleOff", "toggle, notify")
        .defaults(true)
        .function<&GUIToggleGroup::AnyTogglesOn>("AnyTogglesOn")
        .function<&GUIToggleGroup::ActiveToggles>("ActiveToggles")
        .function<&GUIToggleGroup::SetToggleIsOnByIndex>("SetToggleIsOnByIndex", "index, value")
        .function<&GUIToggleGroup::SetToggleIsOnByIndexCall>("SetToggleIsOnByIndexCall", "index, value")
        .function<&GUIToggleGroup::SetAllTogglesOff>("SetAllTogglesOff")
        .function<&GUIToggleGroup::GetToggleGroup>("GetToggleGroup");
}

// UnderLineHight is entered twice on purpose of access: the stored entry reads
// storedUnderLineHight, the property reads the value that UnderLineHight() works out, and both
// write through setUnderLineHight. GetFaceId and MatchColor are wrapped in lambdas that take the
// component first, which gives them the form of methods although their results depend on the text
// alone.
void describeEmojiText(Registry& registry) {
    // The three patterns tell scripts what is read as a tag. Scanners do the reading.
    registry.component<GUIEmojiText, Text>("GUIEmojiText")
        .constant("s_FaceId", R"(\d+\d*)")
        .constant("s_HrefRegex", R"(<a=([^>\n\s]+)>(.*?)(</a>))")
        .constant("s_ColorRegex", R"(<color=([^>\n\s]+)>(.*?)(</color>))")
        .field<&GUIEmojiText::Attach, &GUIEmojiText::setAttach>("Attach")
        .field<&GUIEmojiText::HyperLink, &GUIEmojiText::setHyperLink>("HyperLink")
        .field<&GUIEmojiText::Underline, &GUIEmojiText::setUnderline>("Underline")
        .stored<&GUIEmojiText::storedUnderLineHight, &GUIEmojiText::setUnderLineHight>("UnderLineHight")
        .property<&GUIEmojiText::UnderLineHight, &GUIEmojiText::setUnderLineHight>("UnderLineHight")
        .field<&GUIEmojiText::m_underLinePosOffSetY>("UnderlinePosOffSetY")
        .field<&GUIEmojiText::m_underLineScale>("UnderlineScale")
        .property<&GUIEmojiText::onClick>("onClick")
        .calledWith("linkId")
        .function<&GUIEmojiText::OnPointerClick>("OnPointerClick", "event")
        .function<[](GUIEmojiText& self, std::string text) { return self.GetFaceId(text); }>("GetFaceId", "text")
        .function<[](GUIEmojiText& self, std::string text) { return self.MatchColor(text); }>("MatchColor", "text")
        .function<&GUIEmojiText::HrefInfosIndexAdjust>("HrefInfosIndexAdjust", "vertex");
}

// The receivers are a static list of DragItem, so addReceiver and removeReceiver act on the drops
// of every item, whichever one a script names. The state of a drag, such as fromUIName, endPos and
// hasReceiver, is exposed for scripts to read when the start and end events reach them.
void describeDragging(Registry& registry) {
    registry.component<DragItem>("DragItem")
        .field<&DragItem::flag>("flag")
        .field<&DragItem::offset>("offset")
        .stored<&DragItem::parentRectTrans>("parentRectTrans")
        .property<&DragItem::fromUIName>("fromUIName")
        .property<&DragItem::toUIName>("toUIName")
        .property<&DragItem::startPos>("startPos")
        .property<&DragItem::endPos>("endPos")
        .property<&DragItem::thisRt>("thisRt")
        .property<&DragItem::parentTrans>("parentTrans")
        .property<&DragItem::hasReceiver>("hasReceiver")
        .function<&DragItem::addReceiver>("addReceiver", "receiver(item)")
        .function<&DragItem::removeReceiver>("removeReceiver", "receiver(item)")
        .function<&DragItem::findParentRectTrans>("findParentRectTrans")
        .function<&DragItem::throwItem>("throwItem")
        .function<&DragItem::OnBeginDrag>("OnBeginDrag", "event")
        .function<&DragItem::OnDrag>("OnDrag", "event")
        .function<&DragItem::OnEndDrag>("OnEndDrag", "event");
    // The type alone is described, since its members are private: it adds itself to the item's
    // receivers when it starts and leaves them when it is destroyed.
    registry.component<DragReceiver>("DragReceiver");
}

// These types are given by name and, for the first four, by base, with no members of their own.
void describePlainWidgets(Registry& registry) {
    registry.component<GUIDropdown, Dropdown>("GUIDropdown");
    registry.component<GUIImage, Image>("GUIImage");
    registry.component<GUISlider, Slider>("GUISlider");
    registry.component<InlineText, Text>("InlineText");
    registry.component<InlineManager>("InlineManager");

    using enum AnchorEnum;
    // Each string repeats the name of its enumerator. A new anchor needs a pair here before a
    // script can name it.
    registry.enumeration<AnchorEnum>("AnchorEnum", {{"TopLeft", TopLeft},
                                                    {"TopCenter", TopCenter},
                                                    {"TopRight", TopRight},
                                                    {"MiddleLeft", MiddleLeft},
                                                    {"Center", Center},
                                                    {"MiddleRight", MiddleRight},
                                                    {"BottomLeft", BottomLeft},
                                                    {"BottomCenter", BottomCenter},
                                                    {"BottomRight", BottomRight},
                                                    {"FullScreen", FullScreen},
                                                    {"LowerHalf", LowerHalf}});
}

}  // namespace

// The one function here with a name outside this source, as the helpers sit in an unnamed
// namespace. A new helper takes effect once it is called from here.
void describeGuiControls(Registry& registry) {
    describeToggle(registry);
    describeToggleGroup(registry);
    describeEmojiText(registry);
    describeDragging(registry);
    describePlainWidgets(registry);

    using Filter = IrregularImageRaycastFilter;
    registry.component<Filter>("IrregularImageRaycastFilter")
        .field<&Filter::autoConfigureSpriteImporter>("autoConfigureSpriteImporter")
        .function<&Filter::IsRaycastLocationValid>("IsRaycastLocationValid", "screenPoint, camera")
        .function<&Filter::RefreshShape>("RefreshShape")
        .function<&Filter::MarkAllDirty>("MarkAllDirty");
}

}  // namespace hollin
