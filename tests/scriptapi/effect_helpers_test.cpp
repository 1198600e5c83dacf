/*
 * Drives the effect, animation, collider and camera helpers and reads the outcome from the scene,
 * from recorded events or from drawn pixels. Where durations matter the time step is set to 1/8 s,
 * so that frames can be counted: 0.5 s is four of them.
 */
#include "../characters/models.h"
#include "characters/vignette_post_process.h"
#include "engine/host/clock.h"
#include "scriptapi/lua_helper.h"
#include "support/client.h"
#include "support/pixels.h"

namespace hollin {
namespace {

TEST(EffectHelpers, AnEffectReturnsToItsPoolAndIsReused) {
    addResource("Pooled/flash.prefab", R"({"name": "Flash", "components": [{"type": "Transform", "localScale": [2,2,2]},
        {"type": "ParticleSystem"}, {"type": "DelayDestroy", "deleyTime": 0.5}]})");
    Client client;
    // 1/8 is exact in binary, so the delays of 0.25 s and 0.5 s are whole numbers of frames
    // without rounding.
    Time::setStep(1.0 / 8);
    const LogRecorder log;
    // Played without a parent, the effect leaves the pool empty. Under hand, scaled by 3, the
    // offset of 1 ends at x = 3. A scale of 10000 keeps the template's scale of 2. A delay of -1
    // leaves the timer alone, while -0.5 is stored as given. At speed 8 one frame simulates a
    // whole second. With DestroyType.Active the effect is switched off but stays below hand.
    client.run(R"(
        local hand = QuarlEngine.SceneObject.New("hand").transform
        hand.localScale = Vector3.New(3, 3, 3)
        local function play(parent, scale, seconds)
            LuaHelper.Effect_PlayInParent(parent, "Flash", Vector3.New(1, 0, 0), Quaternion.identity,
                Vector3.New(scale, scale, scale), seconds)
        end
        play(nil, 1, 1)
        expect(ObjectFactory.Instance.pool.count, 0)

        play(hand, 1, 0.25)
        local effect = hand:GetChild(0)
        expect(effect.position.x, 3)
        expect(effect.localScale.x, 1)
        frames(6)
        assert(hand.childCount == 0 and not effect.sceneObject.activeSelf)

        -- The same effect again: -1 gives it its template's delay, not the one that its last use set.
        play(hand, 10000, -1)
        assert(hand:GetChild(0) == effect)
        expect(effect.localScale.x, 2)
        local timer = effect:GetComponent(DelayDestroy)
        expect(timer.deleyTime, 0.5)
        LuaHelper.Effect_delayHide(effect, -1, DestroyType.Active)
        expect(timer.deleyTime, 0.5)
        LuaHelper.Effect_delayHide(effect, -0.5, DestroyType.Active)
        expect(timer.deleyTime, -0.5)

        local particles = effect:GetComponent(QuarlEngine.ParticleSystem)
        LuaHelper.SetsimulationSpeed(particles, 8)
        frames(1)
        expect(particles.particleCount, 10)
        frames(4)
        assert(hand.childCount == 1 and not effect.sceneObject.activeSelf)
    )");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(EffectHelpers, RangesRefuseWhenOverfullAndGoWhenEmpty) {
    const Handle<SceneObject> shared = SceneObject::create();
    const auto near = LuaHelper::canAddBattleEffect({});
    const auto far = LuaHelper::canAddBattleEffect({50, 0, 0});
    // A point at 25 is as far from one range as from the other; it gets the later one and opens no
    // third.
    EXPECT_EQ(LuaHelper::canAddBattleEffect({25, 0, 0}), far);
    near->effects = {shared, SceneObject::create()};
    // The object is in both ranges on purpose: removing it empties far, which goes, while near
    // keeps its other object and stays.
    far->effects = {shared};
    LuaHelper::battleEffectCount = 1;
    EXPECT_FALSE(LuaHelper::canAddBattleEffect({25, 0, 0}));

    Script script;
    script.set("shared", shared);
    script.run(R"(
        expect(LuaHelper.clearBattleEffectRangeCount(), 2)
        LuaHelper.removeBattleEffectCallback(shared)
        expect(LuaHelper.clearBattleEffectRangeCount(), 1)
        LuaHelper.clearBattleEffectRange()
        expect(LuaHelper.clearBattleEffectRangeCount(), 0)
        expect(LuaHelper.canAddBattleEffect, nil)
    )");
    // The range that stays has lost the object as well.
    EXPECT_EQ(near->effects.size(), 1u);
    EXPECT_NE(near->effects.front(), shared);
}

TEST(EffectHelpers, AnAddedClipEventFiresOnceAndForItsOwnModelAlone) {
    Time::setStep(1.0 / 8);
    addModelResources();
    ListeningScript script;
    script.run(modelListener);
    // The first added event gives a controller of its own, so b hears nothing new. The idle clip
    // lasts 0.5 s: a fraction of 1.5 is held at 0.499, just before the end, where the event still
    // fires. Adding glow again neither moves nor doubles it, and "soon", which is no number, puts
    // dust at the start.
    script.run(R"(
        local a, b = newModel("a"), newModel("b")
        assert(LuaHelper.hasAnimation(a, "idle") and not LuaHelper.hasAnimation(a, "Idle"))
        expect(LuaHelper.getAnimationTime(a, "fly"), -1)
        fails("clip|fraction,parameter", LuaHelper.AddAnimEffectEvent, a.sceneObject, "AnimEffect", "idle|0.5")
        assert(a.runtimeAnimatorController == b.runtimeAnimatorController)

        LuaHelper.AddAnimEffectEvent(a.sceneObject, "AnimEffect", "idle|1.5,glow")
        local own = a.runtimeAnimatorController
        LuaHelper.AddAnimEffectEvent(a.sceneObject, "AnimEffect", "idle|0.2,glow")
        LuaHelper.AddAnimEffectEvent(a.sceneObject, "AnimEffect", "idle|soon,dust")
        assert(a.runtimeAnimatorController == own)
        expect(own.animationClips[0].events[0].time, 0.499)
        expect(LuaHelper.getAnimationTime(a, "idle_Runtime"), 0.5)
        frames(4)
        expect(heard(), "a:1110/0 a:1211/dust b:1110/0 a:1211/glow")
    )");
}

TEST(EffectHelpers, FittedCollidersAreHitAndSizesAreThoseOfSingleMeshes) {
    addModelResources();
    Client client;
    // The test lines run along z. The point (0.45, 0.45) is 0.64 from the centre and misses a
    // sphere of radius 0.5. The box factor of 2 widens x but not y: 0.9 is hit in x, 0.6 is missed
    // in y. With the cube moved to x = 100, a joint bound would be about 100 wide, so a width of 4
    // shows that meshes are measured singly.
    client.run(R"lua(
        local Engine = QuarlEngine
        local function isHit(x, y)
            return (Engine.Physics.Linecast(Vector3.New(x, y, -50), Vector3.New(x, y, 50)))
        end
        local cube = Engine.SceneObject.CreatePrimitive(Engine.PrimitiveType.Cube)
        Engine.Object.DestroyImmediate(cube:GetComponent(Engine.Collider))
        LuaHelper.AddComponentSphereCollider(cube)
        assert(isHit(0.45, 0) and not isHit(0.45, 0.45))
        LuaHelper.AddComponentBoxCollider(cube, 2)
        assert(isHit(0.9, 0.45) and not isHit(0.9, 0.6))

        local model = Engine.Object.Instantiate(Engine.Resources.Load("model"))
        LuaHelper.AddComponentMeshCollider(model)
        assert(not isHit(1, 15))
        LuaHelper.AddComponentMeshCollider(model.transform:Find("body").sceneObject)
        assert(isHit(1, 15))

        cube.transform:SetParent(model.transform)
        cube.transform.position = Vector3.New(100, 0, 0)
        assert(LuaHelper.GetMeshBoundSize(model) == Vector3.New(4, 20, 1))
        model.transform:Find("Arm").sceneObject:SetActive(false)
        expect(select(2, cs.GetGameObjectSize(model)), 20)
    )lua");
}

TEST(EffectHelpers, TheVignetteIsSwitchedOnTheMainCamera) {
    const Handle<Camera> camera = addPixelCamera(20, 20);
    // Against white, a black corner pixel can only come from the vignette.
    camera->backgroundColor = Color::white();
    Script script;
    script.run("LuaHelper.SetCameraVignette(true, 0.9)");
    EXPECT_THAT(drawnScreen().at(0, 0), IsColor(colors::black));
    script.run("LuaHelper.SetCameraVignette(false, 0.1)");
    EXPECT_THAT(drawnScreen().at(0, 0), IsColor(colors::white));
    // Switching off ignores the softness passed along: 0.9 stays, not 0.1.
    EXPECT_EQ(camera->sceneObject().getComponent<VignettePostProcess>()->softness, 0.9f);
}

}  // namespace
}  // namespace hollin
