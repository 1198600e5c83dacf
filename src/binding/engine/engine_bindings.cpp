/*
 * Runs the description function of each engine area in a fixed order, passing the same registry
 * through them all. The order carries dependencies: describeCanvases registers UIComponent, which
 * describeGraphics and describeControls then name as a base.
 */
#include "binding/engine/engine_bindings.h"

namespace hollin {

// Each is defined in the file of its name in this folder.
void describeValues(Registry& registry);
void describeScene(Registry& registry);
void describeHost(Registry& registry);
void describeRender(Registry& registry);
void describeInput(Registry& registry);
void describeAssets(Registry& registry);
void describeTweens(Registry& registry);
void describeAnimation(Registry& registry);
void describeParticles(Registry& registry);
void describeSpawnPools(Registry& registry);
void describePhysics(Registry& registry);
void describeNav(Registry& registry);
void describeMedia(Registry& registry);
void describeText(Registry& registry);
void describeCanvases(Registry& registry);
void describeGraphics(Registry& registry);
void describeUiEvents(Registry& registry);
void describeControls(Registry& registry);
void describeLists(Registry& registry);

// A new area needs both a declaration above and a call here; the declaration alone registers
// nothing. Place the call after those that register the bases its types name.
void describeEngine(Registry& registry) {
    describeValues(registry);
    describeScene(registry);
    describeHost(registry);
    describeRender(registry);
    describeInput(registry);
    describeAssets(registry);
    describeTweens(registry);
    describeAnimation(registry);
    describeParticles(registry);
    describeSpawnPools(registry);
    describePhysics(registry);
    describeNav(registry);
    describeMedia(registry);
    describeText(registry);
    describeCanvases(registry);
    describeGraphics(registry);
    describeUiEvents(registry);
    describeControls(registry);
    describeLists(registry);
}

}  // namespace hollin
