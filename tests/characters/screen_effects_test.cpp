/*
 * Draws a 40 by 40 camera with a red background and checks single pixels after a grey effect or a
 * vignette has been added to the camera's object. The tests change fields of the added component
 * and draw again, so one component is seen in several states. The grey effect is tried with its
 * shader listed, with it missing, and on a device that refuses image effects.
 */
#include "characters/camera_grey_image_effect.h"
#include "characters/vignette_post_process.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "support/game_files.h"
#include "support/helpers.h"
#include "support/pixels.h"

namespace hollin {
namespace {

SceneObject& addRedCamera() {
    const Handle<Camera> camera = addPixelCamera(40, 40);
    camera->backgroundColor = {1, 0, 0, 1};
    return camera->sceneObject();
}

class GreyScreen : public GameFiles {};

TEST_F(GreyScreen, DrainsThePictureByItsAmountWithTheGameShader) {
    startWith({shaderList({"Hidden/GreyImageEffectShader"})});
    const Handle<CameraGreyImageEffect> grey = addRedCamera().addComponent<CameraGreyImageEffect>();
    // Red carries about 0.3 of the brightness, so 255 becomes 76 in all three channels. At half
    // the amount the pixel lies midway between both colours: (255 + 76) / 2 gives 166, and 76 / 2
    // gives 38.
    EXPECT_THAT(drawnScreen().at(5, 5), IsColor({76, 76, 76}));
    grey->grayScaleAmount = 0.5f;
    EXPECT_THAT(drawnScreen().at(5, 5), IsColor({166, 38, 38}));
    grey->setEnabled(false);
    EXPECT_THAT(drawnScreen().at(5, 5), IsColor(colors::red));
}

TEST_F(GreyScreen, StaysOffWhenTheGameListsNoGreyShader) {
    startWith({shaderList({"Diffuse"})});
    const Handle<CameraGreyImageEffect> grey = addRedCamera().addComponent<CameraGreyImageEffect>();
    EXPECT_THAT(drawnScreen().at(5, 5), IsColor(colors::red));
    EXPECT_FALSE(grey->enabled());
    EXPECT_FALSE(grey->curShader);
}

TEST(ScreenEffects, GreyStaysOffOnADeviceWithoutImageEffects) {
    Graphics::supportsImageEffects = false;
    const Handle<CameraGreyImageEffect> grey = addRedCamera().addComponent<CameraGreyImageEffect>();
    EXPECT_THAT(drawnScreen().at(5, 5), IsColor(colors::red));
    EXPECT_FALSE(grey->enabled());
}

TEST(ScreenEffects, TheVignetteColoursTheRimAlikeAfterEachEnabling) {
    const Handle<VignettePostProcess> vignette = addRedCamera().addComponent<VignettePostProcess>();
    vignette->radius = 0.3f;
    vignette->vignetteColor = {0, 0, 1, 1};
    // The second round starts from a vignette whose material is gone, so equal colours show that
    // enabling builds it anew. Pixel (9, 9) lies in the transition between centre and rim, where
    // an even mix of red and blue gives 128 of each.
    for (int round = 0; round < 2; ++round) {
        vignette->setEnabled(true);
        const Picture screen = drawnScreen();
        EXPECT_THAT(screen.at(20, 20), IsColor(colors::red));
        EXPECT_THAT(screen.at(9, 9), IsColor({128, 0, 128}, 10));
        EXPECT_THAT(screen.at(39, 0), IsColor(colors::blue));
        vignette->setEnabled(false);
        EXPECT_FALSE(vignette->_material);
    }
}

}  // namespace
}  // namespace hollin
