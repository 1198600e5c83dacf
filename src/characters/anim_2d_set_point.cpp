/*
 * Finds the attachment children of a 2D role by name and moves them to the points that the owner
 * holds. `S_init` must come first: it stores the owner and animator, collects the children and
 * subscribes to direction changes, which then go through `S_SetPosi`. Without a running game it
 * also makes a sphere that `updatePreview` puts on the anchor being edited.
 */
#include "characters/anim_2d_set_point.h"

#include "characters/animator_2d.h"
#include "characters/receive_anim_2d_event.h"
#include "core/game_main.h"
#include "engine/host/log.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_object.h"

namespace hollin {

void C_Anim2DSetPoint::S_init(ReceiveAnim2dEvent& owner, C_Animator2D& animator) {
    parent = &owner;
    animator2D = &animator;
    // The name point is made before the children are collected, so that the dictionary contains
    // it. Other anchors must come with the role; `place` logs those it cannot find.
    if (!owner.transform().find(e_NamePoint)) {
        owner.sceneObject().createChild(e_NamePoint);
    }
    for (const Handle<Transform>& anchor : animator.transform().children()) {
        childDic->set(anchor->name(), anchor);
    }
    // The direction argument can be ignored because the animator stores `last_directionType`
    // before it tells its listeners.
    animator.SetDirectionTypeCallback({&owner, [this](const std::string& clipName, int) { S_SetPosi(clipName); }});

    place(e_HeadPoint, owner.o_lablePoint);
    place(e_Mask, owner.o_shadowPoint);
    place(e_NamePoint, owner.o_namePoint);
    if (!GameMain::instance) {
        createMarker();
    }
}

void C_Anim2DSetPoint::S_SetPosi(const std::string& clipName) {
    const int direction = animator2D->last_directionType;
    if (clipName == a_hit) {
        // The hit offset is added to a common point: (0, 1) with (0.2, 0) gives (0.2, 1). The
        // skill point below uses the direction's vector alone.
        place(e_HitPoint, parent->o_hitPoint + offsetIn(parent->o_hitPoints, direction));
    } else if (clipName == a_Skill0) {
        place(e_EmissionPoint3, offsetIn(parent->o_skillPoints, direction));
    }
}

Handle<Transform> C_Anim2DSetPoint::findAnchor(const std::string& name) const {
    const Handle<Transform>* anchor = childDic->find(name);
    return anchor ? *anchor : nullptr;
}

void C_Anim2DSetPoint::place(const std::string& anchorName, Vector2 position) {
    if (const Handle<Transform> anchor = findAnchor(anchorName)) {
        anchor->setLocalPosition(withZ(position));
    } else {
        Log::error(formatText("没用找到模型....{0}....{1}.....{2}", animator2D->name(), anchorName, position));
    }
}

void C_Anim2DSetPoint::createMarker() {
    const Handle<SceneObject> sphere = createPrimitive(PrimitiveType::Sphere);
    sphere->setName("调整点");
    sphere->setActive(false);
    o_Sphere = &sphere->transform();
    o_Sphere->setLocalScale(Vector3::one() * 0.3f);
}

void C_Anim2DSetPoint::updatePreview() {
    if (!C_Animator2D::o_isEditor || GameMain::instance || !o_Sphere) {
        return;
    }
    if (o_showEditorPointName != o_lastShowEditorPointName) {
        o_lastShowEditorPointName = o_showEditorPointName;
        // The search runs only when the chosen name changes. An unknown name leaves `child` null
        // and hides the marker.
        child = findAnchor(o_showEditorPointName);
        o_Sphere->sceneObject().setActive(static_cast<bool>(child));
    }
    if (child && o_Sphere->sceneObject().activeSelf()) {
        child->setLocalPosition(withZ(o_showEditorPoint));
        // The marker is not a child of the role, so it copies the world position, after the anchor
        // has moved.
        o_Sphere->setPosition(child->position());
    }
}

void C_Anim2DSetPoint::endPreview() {
    if (o_Sphere) {
        destroy(&o_Sphere->sceneObject());
    }
}

}  // namespace hollin
