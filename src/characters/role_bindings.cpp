/*
 * Registers the 2D role classes for the scripts. describeRoles is the way in: it opens
 * C_Animator2D once, hands its builder to two helpers, and passes the registry to the others for
 * clips, role data, events, preview and anchors. Each entry pairs a member pointer with a string.
 * Renaming a member without its pointer stops the build, but a misspelled string still compiles
 * and leaves scripts without the name they look for.
 */
#include "binding/registry.h"
#include "characters/anim_2d_set_point.h"
#include "characters/animator_2d.h"
#include "characters/animator_2d_editor_show.h"
#include "characters/receive_anim_2d_event.h"
#include "engine/assets/text_asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_2d.h"

namespace hollin {
namespace {

// The registered names carry the prefix C_Animator2D, although the C++ types are used here without
// it. A script name therefore has to be looked up in this table and not derived from the C++ name.
void describeClips(Registry& registry) {
    registry.record<C_SpriteData>("C_Animator2D.C_SpriteData")
        .field<&C_SpriteData::parentName>("parentName")
        .field<&C_SpriteData::name>("name")
        .field<&C_SpriteData::rect>("rect");
    // One member has two script names: o_texNames and o_tex_names both lead to
    // AnimUnit2D::o_texNames. If the member changes, both entries must follow.
    registry.object<AnimUnit2D>("C_Animator2D.AnimUnit2D")
        .constructor<>()
        .field<&AnimUnit2D::o_texNames>("o_texNames")
        .property<&AnimUnit2D::o_texNames>("o_tex_names");

    using Clip = AnimClip2D;
    // This is the one constructor in the file that takes an argument, the clip's name; units and
    // role data are built without any. The name is also bound as a property, while the other
    // members are fields.
    registry.object<Clip>("C_Animator2D.AnimClip2D")
        .constructor<std::string>("clipName")
        .property<&Clip::name>("name")
        .field<&Clip::w_showName0>("w_showName0")
        .field<&Clip::w_showName>("w_showName")
        .field<&Clip::w_isShow>("w_isShow")
        .field<&Clip::w_nextAnimNameIndex>("w_nextAnimNameIndex")
        .field<&Clip::o_animName>("o_animName")
        .field<&Clip::o_nextAnimName>("o_nextAnimName")
        .field<&Clip::o_speed>("o_speed")
        .field<&Clip::o_isPlayback>("o_isPlayback")
        .field<&Clip::o_offect>("o_offect")
        .field<&Clip::o_uint2Ds>("o_uint2Ds")
        .field<&Clip::o_posiOffects>("o_posiOffects")
        .field<&Clip::o_animIsBreak>("o_animIsBreak")
        .field<&Clip::o_animBreakPriority>("o_animBreakPriority");
}

// The role data can be built without arguments, and all its members are bound as fields, none of
// them read-only.
void describeRoleData(Registry& registry) {
    using Data = C_Anim2DData;
    registry.object<Data>("C_Animator2D.C_Anim2DData")
        .constructor<>()
        .field<&Data::o_clip2Ds>("o_clip2Ds")
        .field<&Data::o_clipDic>("o_clipDic")
        .field<&Data::o_offectDic>("o_offectDic")
        .field<&Data::o_name>("o_name")
        .field<&Data::anim2d_originScale>("anim2d_originScale")
        .field<&Data::anim2d_originPosi>("anim2d_originPosi")
        .field<&Data::o_isClearBlackBack>("o_isClearBlackBack")
        .field<&Data::o_clearBlackBackValue>("o_clearBlackBackValue")
        .field<&Data::anim2dUseId>("anim2dUseId")
        .field<&Data::anim2dPlane0>("anim2dPlane0")
        .field<&Data::anim2dPlane1>("anim2dPlane1")
        .field<&Data::o_defAnimName>("o_defAnimName")
        .field<&Data::o_defAnimNameIndex>("o_defAnimNameIndex")
        .field<&Data::o_textureDic>("o_textureDic")
        .field<&Data::o_spriteDataDic>("o_spriteDataDic")
        .field<&Data::templatePath>("templatePath");
}

// The first half of C_Animator2D: its art, its data and its constants. The builder comes from
// describeRoles, so the class is not opened again here. A new member belongs in this half or in
// describePlayback, not in both, or its name would be registered twice.
void describeArt(ClassBuilder<C_Animator2D> type) {
    using Role = C_Animator2D;
    // The constants at the end take the string first and the value as an ordinary argument, unlike
    // the entries above, which name the member as a template argument.
    type.field<&Role::o_animator>("o_animator")
        .field<&Role::offectTxt>("offectTxt")
        .field<&Role::spriteAtlas>("spriteAtlas")
        .field<&Role::dataTxt>("dataTxt")
        .field<&Role::spriteRootDir>("spriteRootDir")
        .field<&Role::o_spriteDatas>("o_spriteDatas")
        .field<&Role::o_texture2Ds>("o_texture2Ds")
        .field<&Role::offectDatasKeys>("offectDatasKeys")
        .field<&Role::offectDatasValues>("offectDatasValues")
        .field<&Role::o_spriteDatasTexNames>("o_spriteDatasTexNames")
        .field<&Role::o_spriteDatasAnimNames>("o_spriteDatasAnimNames")
        .field<&Role::o_spriteDatasImageNames>("o_spriteDatasImageNames")
        .field<&Role::o_spriteDatasValues>("o_spriteDatasValues")
        .field<&Role::anim2d>("anim2d")
        .field<&Role::o_2dAngles>("o_2dAngles")
        .property<&Role::material>("material")
        .constant("scaleRatio", Role::scaleRatio)
        .constant("e_anim2d", Role::e_anim2d)
        .constant("e_2dAngles", Role::e_2dAngles);
}

// The second half of C_Animator2D: its events, playback state and functions. Progress such as
// lastKey and lastRefreshTime is read-only, but speed has a setter, since scripts may change it
// for the length of a clip. ReceiveAnim2dEvent relies on this pair when it saves the speed at a
// start and puts it back at the end.
void describePlayback(ClassBuilder<C_Animator2D> type) {
    using Role = C_Animator2D;
    // Each calledWith describes the event line just above it, so the two must stay together when
    // the chain is reordered. The listener functions repeat the same parameter names and should
    // change with them. onCreate and onEnable go by other names here, Awake and OnEnable.
    type.staticProperty<&Role::o_isEditor>("o_isEditor")
        .property<&Role::isOnEnable>("isOnEnable")
        .event<&Role::d_AnimCallback>("d_AnimCallback")
        .calledWith("clipName, state")
        .event<&Role::d_DirectionTypeCallback>("d_DirectionTypeCallback")
        .calledWith("clipName, direction")
        .property<&Role::speed, &Role::setSpeed>("speed")
        .property<&Role::lastClip2D>("lastClip2D")
        .readOnly<&Role::lastKey>("lastKey")
        .readOnly<&Role::lastKeyTime>("lastKeyTime")
        .readOnly<&Role::last_directionType>("last_directionType")
        .readOnly<&Role::palyAnimIndex>("palyAnimIndex")
        .readOnly<&Role::lastRefreshTime>("lastRefreshTime")
        .readOnly<&Role::spriteName>("spriteName")
        .readOnly<&Role::currentAnimName>("currentAnimName")
        .function<&Role::onCreate>("Awake")
        .function<&Role::onEnable>("OnEnable")
        .function<&Role::SetInteger>("SetInteger", "key, value")
        .function<&Role::SetAnimCallback>("SetAnimCallback", "listener(clipName, state)")
        .function<&Role::SetAnimCallbackRemove>("SetAnimCallbackRemove", "listener(clipName, state)")
        .function<&Role::SetDirectionTypeCallback>("SetDirectionTypeCallback", "listener(clipName, direction)")
        .function<&Role::SetDirectionTypeCallbackRemove>("SetDirectionTypeCallbackRemove",
                                                         "listener(clipName, direction)")
        .function<&Role::GetCurrentAnimatorStateInfo>("GetCurrentAnimatorStateInfo", "layer")
        .function<&Role::IsName>("IsName", "clipName")
        .function<&Role::S_Update>("S_Update");
}

// Binds the clip kinds together with the component that reports them. onClip sends a kind to Lua
// as an integer, so scripts need these enumerators to make sense of the number.
void describeRoleEvents(Registry& registry) {
    using enum AniType;
    // The rows are written by hand. A new AniType value needs a row here as well; without it, a
    // clip could be reported with a number that has no name in this table.
    registry.enumeration<AniType>("AniType", {{"None", None},
                                              {"Idle", Idle},
                                              {"Run", Run},
                                              {"Skill", Skill},
                                              {"Dead", Dead},
                                              {"Stand", Stand},
                                              {"Hit", Hit},
                                              {"HorseIdle", HorseIdle},
                                              {"HorseRun", HorseRun}});

    using Receiver = ReceiveAnim2dEvent;
    // The anchor points and clip mappings, which are set up per role, are bound as stored.
    // animator2D is read-only because onCreate fills it in, and o_setPoint because the pointer is
    // const from construction on. The flag for an owed speed is private and stays out of the
    // table.
    registry.component<Receiver>("ReceiveAnim2dEvent")
        .stored<&Receiver::o_hitPoints>("o_hitPoints")
        .stored<&Receiver::o_skillPoints>("o_skillPoints")
        .stored<&Receiver::o_lablePoint>("o_lablePoint")
        .stored<&Receiver::o_namePoint>("o_namePoint")
        .stored<&Receiver::o_shadowPoint>("o_shadowPoint")
        .stored<&Receiver::o_hitPoint>("o_hitPoint")
        .stored<&Receiver::o_events>("o_events")
        .readOnly<&Receiver::animator2D>("animator2D")
        .property<&Receiver::dic>("dic")
        .readOnly<&Receiver::o_setPoint>("o_setPoint")
        .property<&Receiver::speed>("speed");

    using Mapping = Receiver::C_Event3;
    // The name is optional in C++ too, so an entry may arrive here without one; readMappings then
    // skips it.
    registry.record<Mapping>("ReceiveAnim2dEvent.C_Event3")
        .field<&Mapping::o_indexName>("o_indexName")
        .field<&Mapping::o_indexValue>("o_indexValue")
        .field<&Mapping::o_name>("o_name")
        .field<&Mapping::o_value>("o_value");
}

void describePreview(Registry& registry) {
    // The link to the animator is the only member bound for this component, and it is read-only.
    registry.component<C_Animator2D_EditorShow>("C_Animator2D_EditorShow")
        .readOnly<&C_Animator2D_EditorShow::animator2D>("animator2D");
}

// No constructor is bound, because ReceiveAnim2dEvent makes its own anchors and scripts reach them
// through o_setPoint. S_SetPosi is the one function offered. S_init, updatePreview and endPreview
// are left out, as the receiver calls them at creation, on update and on destruction.
void describeAnchors(Registry& registry) {
    using Anchors = C_Anim2DSetPoint;
    // The staticProperty entries belong to the class and not to one object, so a value set there
    // holds for the anchors of every role.
    registry.object<Anchors>("C_Anim2DSetPoint")
        .constant("e_EmissionPoint3", Anchors::e_EmissionPoint3)
        .constant("e_HitPoint", Anchors::e_HitPoint)
        .constant("e_HeadPoint", Anchors::e_HeadPoint)
        .constant("e_Mask", Anchors::e_Mask)
        .constant("e_NamePoint", Anchors::e_NamePoint)
        .constant("a_idle", Anchors::a_idle)
        .constant("a_Speed", Anchors::a_Speed)
        .constant("a_Skill0", Anchors::a_Skill0)
        .constant("a_hit", Anchors::a_hit)
        .constant("a_Dead", Anchors::a_Dead)
        .staticProperty<&Anchors::o_showEditorPointName>("o_showEditorPointName")
        .staticProperty<&Anchors::o_showEditorPointNameIndex>("o_showEditorPointNameIndex")
        .staticProperty<&Anchors::o_lastShowEditorPointName>("o_lastShowEditorPointName")
        .staticProperty<&Anchors::o_showEditorPoint>("o_showEditorPoint")
        .readOnly<&Anchors::animator2D>("animator2D")
        .readOnly<&Anchors::parent>("parent")
        .property<&Anchors::childDic>("childDic")
        .readOnly<&Anchors::child>("child")
        .readOnly<&Anchors::o_Sphere>("o_Sphere")
        .function<&Anchors::S_SetPosi>("S_SetPosi", "clipName");
}

}  // namespace

void describeRoles(Registry& registry) {
    // The class has to be opened before the next two calls, which both add to this builder.
    const ClassBuilder<C_Animator2D> animator = registry.component<C_Animator2D>("C_Animator2D");
    describeArt(animator);
    describePlayback(animator);
    describeClips(registry);
    describeRoleData(registry);
    describeRoleEvents(registry);
    describePreview(registry);
    describeAnchors(registry);
}

}  // namespace hollin
