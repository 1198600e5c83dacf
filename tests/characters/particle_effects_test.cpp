/*
 * Draws particles, trails and the globe through a pixel camera and checks them by counting lit
 * pixels or reading single ones. Frames have a fixed length, so positions and levels can be worked
 * out in advance. Each picture plays a frame of its own, which has to be counted along with the
 * frames run explicitly.
 */
#include "characters/orb.h"
#include "characters/particles_effect_clip.h"
#include "characters/trail_renderer_pos_reset.h"
#include "engine/host/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "stage.h"
#include "support/pixels.h"

namespace hollin {
namespace {

// Every call draws the screen anew and so moves time on by a frame. Two calls in a row look at two
// different frames.
int litPixels(PixelRect block = {0, 0, 40, 40}) {
    return countPixelsOtherThan(colors::black, drawnScreen(), block);
}

TEST(Particles, AreEmittedMovedAndEndedAsTheirSystemSays) {
    Time::setStep(1.0 / 8);
    addResource("spray.prefab", R"({"name": "Spray", "components": [
        {"type": "Transform", "localPosition": [4,20,0], "localRotation": [0,90,0]},
        {"type": "ParticleSystem", "loop": false, "duration": 0.5, "burstCount": 2, "rateOverTime": 4, "spreadAngle": 0,
         "startLifetime": 1, "startSpeed": 64, "startSize": 4, "startColor": [0,1,0]}]})");
    addPixelCamera(40, 40);
    const Handle<ParticleSystem> system = place("spray")->getComponent<ParticleSystem>();
    runFrames(3);
    const Picture screen = drawnScreen();
    // With the picture's own frame, half a second has passed: two particles from the burst and 4 *
    // 0.5 = 2 from the rate.
    EXPECT_EQ(system->particleCount(), 4);
    // Speed 64 is 8 pixels a frame, and the turn of 90 degrees points it along x. The burst has
    // moved three times, from 4 to 28, with both its particles on one spot. The later two are at
    // 20 and 4, which leaves three squares of 16 pixels.
    for (const int x : {4, 20, 28}) {
        EXPECT_THAT(screen.at(x, 20), IsColor(colors::green)) << x;
    }
    EXPECT_EQ(countPixelsOtherThan(colors::black, screen, {0, 0, 40, 40}), 3 * 16);
    runFrames(8);
    EXPECT_FALSE(system->isPlaying());

    // Even with the system's own limit out of the way, the fixed upper bound holds.
    system->maxParticles = INT_MAX;
    system->emit(INT_MAX);
    EXPECT_EQ(system->particleCount(), ParticleSystem::mostParticles);
}

TEST(Particles, AndMeshesAreClippedToTheirPanel) {
    addResource("haze.mat", R"({"shader": "Mb/Transparent/Tex2Distort"})");
    addResource("panel.prefab", R"({"name": "Panel",
        "components": [{"type": "RectTransform", "sizeDelta": [40,20], "localPosition": [20,20,0], "localScale": [0.5,0.5,1]},
            {"type": "ParticlesEffectClip", "m_rectTrans": {"ref": ""}}],
        "children": [
            {"name": "Glow", "components": [{"type": "ParticleSystem", "burstCount": 1, "startSpeed": 0, "startSize": 100}]},
            {"name": "Haze", "components": [{"type": "Transform", "localScale": [100,100,1]},
                {"type": "MeshFilter", "mesh": "Quad"}, {"type": "MeshRenderer", "material": "haze"}]}]})");
    addPixelCamera(40, 40);
    const Handle<SceneObject> panel = place("panel");
    const Handle<ParticlesEffectClip> clip = panel->getComponent<ParticlesEffectClip>();
    runFrames(1);
    // The panel of 40 by 20 at scale 0.5 is 20 by 10, measured here about its centre. Placed at
    // 20, 20 it covers the block from 10, 15.
    EXPECT_EQ(clip->CalculateArea({}), (Vector4{-10, -5, 10, 5}));
    EXPECT_EQ(clip->m_materialList.size(), 1u);
    for (const std::string_view shown : {"Haze", "Glow"}) {
        for (const char* part : {"Haze", "Glow"}) {
            panel->find(part)->setActive(part == shown);
        }
        // Both parts are far larger than the screen, so only clipping can bring the count down to
        // 200. The same count inside the block shows that nothing is lit outside it.
        EXPECT_EQ(litPixels(), 20 * 10) << shown;
        EXPECT_EQ(litPixels({10, 15, 20, 10}), 20 * 10) << shown;
    }
}

TEST(Trail, FollowsItsObjectAndIsClearedWhenThatIsShownAgain) {
    addPixelCamera(40, 40);
    const Handle<SceneObject> blade = SceneObject::create();
    const Handle<TrailRenderer> trail = blade->addComponent<TrailRenderer>();
    blade->addComponent<TrailRendererPosReset>();
    trail->startWidth = trail->endWidth = 2;
    trail->time = 0.2f;
    const auto moveTo = [&](float x) {
        blade->transform().setPosition({x, 10, 0});
        return litPixels();
    };
    EXPECT_EQ(moveTo(5), 0);
    EXPECT_EQ(moveTo(15), 2 * 10);
    EXPECT_EQ(moveTo(25), 2 * 20);
    blade->setActive(false);
    blade->setActive(true);
    // Without clearing, the jump from 25 to 35 would draw a streak. The next move starts a new
    // trail that is 5 long.
    EXPECT_EQ(moveTo(35), 0);
    EXPECT_EQ(moveTo(30), 2 * 5);
    runFrames(15);
    EXPECT_EQ(litPixels(), 0);
}

TEST(Globe, EasesToItsLevelAfterInitAndLeavesTheMaterialAsItWas) {
    Time::setStep(1.0 / 50);
    addPixelCamera(40, 40);
    const auto material = Material::withShader("Custom/Orb");
    const Handle<SceneObject> globe = createPrimitive(PrimitiveType::Quad);
    globe->transform().setPosition({20, 20, 0});
    globe->transform().setLocalScale({40, 40, 1});
    globe->getComponent<Renderer>()->setSharedMaterial(material);
    const Handle<OrbAnimator> layers = globe->addComponent<OrbAnimator>();
    const Handle<OrbFill> fill = globe->addComponent<OrbFill>();
    const float smokeStart = layers->smoke1Offset.y;
    fill->Fill = 0;
    runFrames(5);
    // Before `Init` the fill leaves the material alone, even though `Fill` is already 0.
    EXPECT_EQ(material->getFloat("_Fill"), 1);
    EXPECT_NEAR(material->getFloat("_Smoke1OffsetY"), smokeStart + 0.01f, 1e-5);

    fill->Init(0.5f);
    fill->Init(0.9f);
    const Picture screen = drawnScreen();
    // The second `Init` replaces the first. From 0.9, one frame of 0.02 seconds goes half way to
    // the 0 in `Fill`. On a globe 40 tall, 0.45 is row 18, so row 12 is lit and row 24 is dark.
    EXPECT_FLOAT_EQ(material->getFloat("_Fill"), 0.45f);
    EXPECT_GT(screen.at(25, 12).r, 100);
    EXPECT_LT(screen.at(25, 24).r, 30);

    Time::setStep(0.25);
    // A step this long would carry the easing past its target, so it has to stop at exactly 0.
    runFrames(1);
    EXPECT_EQ(material->getFloat("_Fill"), 0);
    destroyNow(globe);
    // The fill writes into the shared material itself, so it must put the old value back when it
    // is destroyed.
    EXPECT_EQ(material->getFloat("_Fill"), 1);
}

}  // namespace
}  // namespace hollin
