/*
 * Registers what belongs to models: animator state classes, the receiver of animation events, the
 * shadow component and the stone effect. describeModels, called by describeCharacters, first adds
 * the state classes, which go to StateMachineBehaviour and not to the registry passed in. The
 * components follow, with ShihuaEffect in a helper of its own because of its length.
 */
#include "binding/registry.h"
#include "characters/character_shadow.h"
#include "characters/model_states.h"
#include "characters/receive_anima_event.h"
#include "characters/shihua_effect.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

// Pairs each state class with its name as text. The strings repeat the C++ names exactly, the
// small k in MonsterkillState included. A state class added later needs its own line here to be
// known by name.
void addStateBehaviours() {
    StateMachineBehaviour::addKind<PlayerBaseState>("PlayerBaseState");
    StateMachineBehaviour::addKind<PlayerAniIdle>("PlayerAniIdle");
    StateMachineBehaviour::addKind<PlayerRunState>("PlayerRunState");
    StateMachineBehaviour::addKind<PlayerSkillState>("PlayerSkillState");
    StateMachineBehaviour::addKind<PlayerAniDead>("PlayerAniDead");
    StateMachineBehaviour::addKind<MonsterHitState>("MonsterHitState");
    StateMachineBehaviour::addKind<MonsterkillState>("MonsterkillState");
    StateMachineBehaviour::addKind<HorseIdleState>("HorseIdleState");
    StateMachineBehaviour::addKind<HorseRunState>("HorseRunState");
}

void describePetrify(Registry& registry) {
    using Stone = ShihuaEffect;
    // The static properties belong to the class, so changing one affects all objects with this
    // effect, not just one. The rest is held by each object. isStone is the one member with a
    // setter: reading takes the field, while writing goes through setIsStone, so code that assigns
    // the field directly in C++ bypasses what the setter does.
    registry.component<Stone>("ShihuaEffect")
        .staticProperty<&Stone::stoneDensityMonster>("stoneDensityMonster")
        .staticProperty<&Stone::stonePowerMonster>("stonePowerMonster")
        .staticProperty<&Stone::stoneBrightnessMonster>("stoneBrightnessMonster")
        .staticProperty<&Stone::stoneDensityPlayer>("stoneDensityPlayer")
        .staticProperty<&Stone::stonePowerPlayer>("stonePowerPlayer")
        .staticProperty<&Stone::stoneBrightnessPlayer>("stoneBrightnessPlayer")
        .staticProperty<&Stone::flashWhiteColor>("flashWhiteColor")
        .staticProperty<&Stone::flashPowerPlayer>("flashPowerPlayer")
        .staticProperty<&Stone::flashPowerMonster>("flashPowerMonster")
        .staticProperty<&Stone::duplicateFiliterDic>("duplicateFiliterDic")
        .function<&Stone::S_InitShadow>("S_InitShadow", "model")
        .field<&Stone::time>("time")
        .field<&Stone::weaponTime>("weaponTime")
        .field<&Stone::weaponTop>("weaponTop")
        .field<&Stone::weaponBottom>("weaponBottom")
        .field<&Stone::bodyHeight>("bodyHeight")
        .field<&Stone::isStone, &Stone::setIsStone>("isStone")
        .property<&Stone::bodyMat>("bodyMat")
        .property<&Stone::weaponMat>("weaponMat")
        .property<&Stone::rate>("rate")
        .property<&Stone::weaponRate>("weaponRate")
        .property<&Stone::startTime>("startTime")
        .property<&Stone::startTimeWeapon>("startTimeWeapon")
        .property<&Stone::mModelAnim>("mModelAnim")
        .property<&Stone::isFirst>("isFirst");
}

}  // namespace

void describeModels(Registry& registry) {
    addStateBehaviours();
    // Only functions are bound here, no data. AnimEffect is the one that names a parameter.
    registry.component<ReceiveAnimaEvent>("ReceiveAnimaEvent")
        .function<&ReceiveAnimaEvent::MoveSoundFromAni>("MoveSoundFromAni")
        .function<&ReceiveAnimaEvent::MoveSoundFromAni2>("MoveSoundFromAni2")
        .function<&ReceiveAnimaEvent::MonsterDead>("MonsterDead")
        .function<&ReceiveAnimaEvent::DeadEvent>("DeadEvent")
        .function<&ReceiveAnimaEvent::AnimEffect>("AnimEffect", "effect");
    // mCamera is not set until the component has started, and mLight not until an update has found
    // the shadow object, so readers must expect null. The material list is not bound; after a
    // change of renderers, searchAllRender is the way to refresh it. S_GetBounds is static and
    // works on a transform without this component.
    registry.component<CharacterShadow>("CharacterShadow")
        .stored<&CharacterShadow::mShadowFadeParamsVec4>("mShadowFadeParamsVec4")
        .readOnly<&CharacterShadow::mCamera>("mCamera")
        .readOnly<&CharacterShadow::mLight>("mLight")
        .function<&CharacterShadow::searchAllRender>("searchAllRender")
        .function<&CharacterShadow::UpdateShader>("UpdateShader")
        .function<&CharacterShadow::S_GetBounds>("S_GetBounds", "parent");
    describePetrify(registry);
}

}  // namespace hollin
