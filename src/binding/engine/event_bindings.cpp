/*
 * Registers what UI events are made of: the data objects handed to handlers, the system that
 * raises them, and the trigger that maps an event type to a callback. describeUiEvents is the
 * entry point and runs the three groups in that order. Event data types share BaseEventData, which
 * is registered before the types derived from it. The components here name no base of their own,
 * unlike the canvas components, so nothing in this group depends on UIComponent.
 */
#include "binding/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_module.h"

namespace hollin {
namespace {

// Registers the enumerations, then the raycast record, then the event data classes from base to
// derived.
void describeEventData(Registry& registry) {
    registry.enumeration<InputButton>(
        "QuarlEngine.InputButton",
        {{"Left", InputButton::Left}, {"Right", InputButton::Right}, {"Middle", InputButton::Middle}});
    registry.enumeration<MoveDirection>("QuarlEngine.MoveDirection", {{"Left", MoveDirection::Left},
                                                                      {"Up", MoveDirection::Up},
                                                                      {"Right", MoveDirection::Right},
                                                                      {"Down", MoveDirection::Down}});
    // The same member is bound twice, as sceneObject and as gameObject, so both names give the
    // same object. If the C++ member changes, both entries have to follow.
    registry.record<RaycastResult>("QuarlEngine.RaycastResult")
        .property<&RaycastResult::sceneObject>("sceneObject")
        .property<&RaycastResult::sceneObject>("gameObject")
        .property<&RaycastResult::screenPosition>("screenPosition")
        .property<&RaycastResult::sortingOrder>("sortingOrder");
    // The used flag is declared on the base, so the axis and pointer events below have it without
    // listing it again.
    registry.object<BaseEventData>("QuarlEngine.BaseEventData").constructor<>().property<&BaseEventData::used>("used");
    // No constructor is listed, in contrast to BaseEventData and PointerEventData, so this
    // description offers no way to create an AxisEventData.
    registry.object<AxisEventData, BaseEventData>("QuarlEngine.AxisEventData")
        .property<&AxisEventData::moveDir>("moveDir");
    // Two kinds of binding are mixed on purpose of access: dragging, pointerEnter and the two
    // raycast results are marked readOnly, while the rest, pointerPress and pointerDrag among
    // them, use property. Turning a readOnly entry into a property would lift that restriction for
    // callers.
    registry.object<PointerEventData, BaseEventData>("QuarlEngine.PointerEventData")
        .constructor<>()
        .property<&PointerEventData::pointerId>("pointerId")
        .property<&PointerEventData::button>("button")
        .property<&PointerEventData::position>("position")
        .property<&PointerEventData::delta>("delta")
        .property<&PointerEventData::pressPosition>("pressPosition")
        .property<&PointerEventData::scrollDelta>("scrollDelta")
        .property<&PointerEventData::clickCount>("clickCount")
        .property<&PointerEventData::clickTime>("clickTime")
        .readOnly<&PointerEventData::dragging>("dragging")
        .property<&PointerEventData::eligibleForClick>("eligibleForClick")
        .property<&PointerEventData::useDragThreshold>("useDragThreshold")
        .readOnly<&PointerEventData::pointerCurrentRaycast>("pointerCurrentRaycast")
        .readOnly<&PointerEventData::pointerPressRaycast>("pointerPressRaycast")
        .readOnly<&PointerEventData::pointerEnter>("pointerEnter")
        .property<&PointerEventData::pointerPress>("pointerPress")
        .property<&PointerEventData::pointerDrag>("pointerDrag")
        .property<&PointerEventData::pressEventCamera>("pressEventCamera")
        .property<&PointerEventData::enterEventCamera>("enterEventCamera");
}

// EventSystem comes before the input module, which declares a need for it.
void describeEventSystem(Registry& registry) {
    // current is a static property, read from the type and not from an instance. currentSelected
    // is bound without a setter, and SetSelected is the function offered for changing the
    // selection. The default belongs to IsPointerOverObject, the call just before it: without an
    // argument, the question is asked for PointerEventData::mouseId.
    registry.component<EventSystem>("QuarlEngine.EventSystem")
        .staticProperty<&EventSystem::current>("current")
        .field<&EventSystem::sendNavigationEvents>("sendNavigationEvents")
        .field<&EventSystem::pixelDragThreshold>("pixelDragThreshold")
        .property<&EventSystem::currentSelected>("currentSelected")
        .function<&EventSystem::setSelected>("SetSelected", "object")
        .function<&EventSystem::raycastAll>("RaycastAll", "screenPoint")
        .function<&EventSystem::isPointerOverObject>("IsPointerOverObject", "pointerId")
        .defaults(PointerEventData::mouseId);
    // needs<EventSystem>() states a requirement, not a base, so the module does not gain the
    // members of EventSystem.
    registry.component<StandaloneInputModule>("QuarlEngine.StandaloneInputModule").needs<EventSystem>();
}

// Describes the event types, then the entry that uses one, then the component that holds the
// entries.
void describeEventTrigger(Registry& registry) {
    registry.enumeration<EventTriggerType>("QuarlEngine.EventTriggerType",
                                           {{"PointerEnter", EventTriggerType::PointerEnter},
                                            {"PointerExit", EventTriggerType::PointerExit},
                                            {"PointerDown", EventTriggerType::PointerDown},
                                            {"PointerUp", EventTriggerType::PointerUp},
                                            {"PointerClick", EventTriggerType::PointerClick},
                                            {"Drag", EventTriggerType::Drag},
                                            {"Drop", EventTriggerType::Drop},
                                            {"Scroll", EventTriggerType::Scroll},
                                            {"UpdateSelected", EventTriggerType::UpdateSelected},
                                            {"Select", EventTriggerType::Select},
                                            {"Deselect", EventTriggerType::Deselect},
                                            {"Move", EventTriggerType::Move},
                                            {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                                            {"BeginDrag", EventTriggerType::BeginDrag},
                                            {"EndDrag", EventTriggerType::EndDrag},
                                            {"Submit", EventTriggerType::Submit},
                                            {"Cancel", EventTriggerType::Cancel}});
    // An entry ties one eventID to one callback. The constructor takes no arguments, so a new
    // entry is filled in afterwards, and listeners of its callback receive a single argument named
    // "event".
    registry.object<EventTrigger::Entry>("QuarlEngine.EventTrigger.Entry")
        .constructor<>()
        .field<&EventTrigger::Entry::eventID>("eventID")
        .property<&EventTrigger::Entry::callback>("callback")
        .calledWith("event");
    // The trigger exposes nothing but its list, so entries are added or removed through triggers
    // and not through functions of the component.
    registry.component<EventTrigger>("QuarlEngine.EventTrigger").field<&EventTrigger::triggers>("triggers");
}

}  // namespace

// The data types are registered ahead of the functions and callbacks that pass them. The mouseId
// default in the second group is a plain C++ constant and does not depend on that order.
void describeUiEvents(Registry& registry) {
    describeEventData(registry);
    describeEventSystem(registry);
    describeEventTrigger(registry);
}

}  // namespace hollin
