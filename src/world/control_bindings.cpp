/*
 * Publishes the touch, stick and camera components to the binding registry under the names of
 * their C++ members. The touch enumerations are described ahead of the manager whose functions
 * take them, and the base of the stick movers ahead of the two movers that build on it.
 */
#include "binding/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "world/controls/joystick_2d.h"
#include "world/controls/stick_movers.h"
#include "world/controls/third_camera.h"
#include "world/controls/touch_manager.h"

namespace hollin {
namespace {

// The event type is a template argument, so each event has an accessor of its own that takes just
// the manager, as a property getter needs.
template <TouchEventType type>
TouchManager::Listener listenersOf(TouchManager& self) {
    return self.listenersOf(type);
}

// Assigning the property drops the listeners added before; `AddEvent` is the way to add one beside
// them.
template <TouchEventType type>
void replaceListeners(TouchManager& self, TouchManager::Listener listener) {
    self.replaceListeners(type, std::move(listener));
}

void describeTouches(Registry& registry) {
    using enum TouchDirType;
    using enum TouchEventType;
    registry.enumeration<TouchDirType>("TouchDirType", {{"Empty", Empty}, {"Left", Left}, {"Right", Right}});
    registry.enumeration<TouchEventType>("TouchEventType", {{"Began", Began}, {"Moved", Moved}, {"Ended", Ended}});

    // Reading one of the `onTouch` properties yields a single callable for all listeners of that
    // event, or null when there are none. Callbacks receive the half as a number, the value of its
    // `TouchDirType`.
    registry.component<TouchManager>("TouchManager")
        .staticProperty<&TouchManager::Instance>("Instance")
        .function<&TouchManager::GetPosition>("GetPosition", "half")
        .function<&TouchManager::AddEvent>("AddEvent", "type, callback(half)")
        .function<&TouchManager::RemoveEvent>("RemoveEvent", "type, callback(half)")
        .property<&listenersOf<Began>, &replaceListeners<Began>>("onTouchBegan")
        .calledWith("half")
        .property<&listenersOf<Moved>, &replaceListeners<Moved>>("onTouchMoved")
        .calledWith("half")
        .property<&listenersOf<Ended>, &replaceListeners<Ended>>("onTouchEnded")
        .calledWith("half");
}

void describeStick(Registry& registry) {
    // `MovePosiNorm` is read-only because the stick works it out anew in each update.
    registry.component<Joystick2D>("Joystick2D")
        .field<&Joystick2D::mTrans>("mTrans")
        .field<&Joystick2D::MoveMaxDistance>("MoveMaxDistance")
        .field<&Joystick2D::ActiveMoveDistance>("ActiveMoveDistance")
        .stored<&Joystick2D::isDyna>("isDyna")
        .readOnly<&Joystick2D::MovePosiNorm>("MovePosiNorm");
    // Holds the fields that both movers share. Its constructor is protected, so it exists only as
    // a base; the speeds start at 0.3 and 10 in `PlayerMoveMgr2`, and at 1 and 40 in `MoveCtrl`.
    describeUnnamed<StickMover, Component>("StickMover")
        .field<&StickMover::_mjoystack>("_mjoystack")
        .field<&StickMover::speed>("speed")
        .field<&StickMover::m_moveSpeed>("m_moveSpeed");
    registry.component<PlayerMoveMgr2, StickMover>("PlayerMoveMgr2")
        .stored<&PlayerMoveMgr2::isStand>("isStand")
        .stored<&PlayerMoveMgr2::mapBoxsize>("mapBoxsize")
        .stored<&PlayerMoveMgr2::startvalue>("startvalue");
    // `mapBoxsize` has an effect in this mover, which derives its z from it.
    registry.component<MoveCtrl, StickMover>("MoveCtrl")
        .field<&MoveCtrl::mapBoxsize>("mapBoxsize")
        .field<&MoveCtrl::mapCamera>("mapCamera");
}

// To change the pitch lastingly, set `slowActionValue`: `_angle` eases towards it and drifts back
// if written alone. `_distanceToPlayer` is recomputed while the two differ, and keeps a written
// value once they are equal.
void describeThirdCamera(Registry& registry) {
    registry.component<ThirdCamera>("ThirdCamera")
        .stored<&ThirdCamera::_MainPlayer>("_MainPlayer")
        .stored<&ThirdCamera::_distanceToPlayer>("_distanceToPlayer")
        .stored<&ThirdCamera::_angle>("_angle")
        .stored<&ThirdCamera::_flatAngle>("_flatAngle")
        .stored<&ThirdCamera::_fiatAngleSet>("_fiatAngleSet")
        .stored<&ThirdCamera::_heightOfSet>("_heightOfSet")
        .stored<&ThirdCamera::sensitivity1>("sensitivity1")
        .stored<&ThirdCamera::_maxDistance>("_maxDistance")
        .stored<&ThirdCamera::_maxAngle>("_maxAngle")
        .stored<&ThirdCamera::_minDistance>("_minDistance")
        .stored<&ThirdCamera::_minAngle>("_minAngle")
        .stored<&ThirdCamera::slowActionValue>("slowActionValue")
        .stored<&ThirdCamera::ifRolling>("ifRolling")
        .stored<&ThirdCamera::act>("act")
        .stored<&ThirdCamera::rateX>("rateX")
        .stored<&ThirdCamera::rateY>("rateY")
        .stored<&ThirdCamera::rateZ>("rateZ")
        .stored<&ThirdCamera::rateW>("rateW")
        .stored<&ThirdCamera::shakeTime>("shakeTime")
        .stored<&ThirdCamera::shakeIntensity>("shakeIntensity")
        .stored<&ThirdCamera::timer>("timer");
}

}  // namespace

// `describeWorld` calls this through a declaration of its own, not through a header. A change to
// the signature must be made there too, or the link fails.
void describeMovementControls(Registry& registry) {
    describeTouches(registry);
    describeStick(registry);
    describeThirdCamera(registry);
}

}  // namespace hollin
