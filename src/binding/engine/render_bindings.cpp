/*
 * Registers the screen, graphics calls, camera, lights, renderers, sprites and primitives.
 * describeRender is the entry point: it first calls the texture and material functions declared
 * below, then the helpers here. Those two are plain declarations without a header, so their
 * signatures must match the definitions or the program will not link. Two small wrappers adapt the
 * graphics calls to types that scripts can pass. Some renderer members are registered twice under
 * one name, once with `stored` and once with `property`, and the two lead to different C++
 * members.
 */
#include "binding/registry.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace hollin {

// Each is defined in the file of its name in this folder.
void describeTextures(Registry& registry);
void describeMaterials(Registry& registry);

namespace {

// Source and destination are references and so must be given, while the material is a pointer
// because it may be left out: Blit(source, destination) passes null for it.
void blit(Texture& source, RenderTexture& destination, Material* material) {
    Graphics::blit(source, destination, material);
}

// Scripts give the block as a Rect, and PixelRect::from converts it before the call. `x` and `y`
// are integers already and pass through unchanged.
void copyTexture(Texture& source, Rect block, Texture2D& destination, int x, int y) {
    Graphics::copyTexture(source, PixelRect::from(block), destination, x, y);
}

void describeScreen(Registry& registry) {
    using enum ScreenOrientation;
    // The enumerators come from the `using enum` above and are visible in this whole function, so
    // a local name such as Portrait would hide one.
    registry.enumeration<ScreenOrientation>("QuarlEngine.ScreenOrientation",
                                            {{"Unknown", Unknown},
                                             {"Portrait", Portrait},
                                             {"PortraitUpsideDown", PortraitUpsideDown},
                                             {"LandscapeLeft", LandscapeLeft},
                                             {"LandscapeRight", LandscapeRight},
                                             {"AutoRotation", AutoRotation}});
    // `sleepTimeout` belongs to Application in C++, but scripts find it on Screen. Assigning
    // `orientation` goes through setOrientation, while the four autorotate switches name no
    // setter.
    registry.statics<Screen>("QuarlEngine.Screen")
        .staticProperty<&Screen::width>("width")
        .staticProperty<&Screen::height>("height")
        .staticProperty<&Screen::orientation, &Screen::setOrientation>("orientation")
        .staticProperty<&Screen::autorotateToPortrait>("autorotateToPortrait")
        .staticProperty<&Screen::autorotateToPortraitUpsideDown>("autorotateToPortraitUpsideDown")
        .staticProperty<&Screen::autorotateToLandscapeLeft>("autorotateToLandscapeLeft")
        .staticProperty<&Screen::autorotateToLandscapeRight>("autorotateToLandscapeRight")
        .staticProperty<&Application::sleepTimeout>("sleepTimeout");
    // The two `supports` values let a script ask before it calls CopyTexture or relies on image
    // effects.
    registry.statics<Graphics>("QuarlEngine.Graphics")
        .staticProperty<&Graphics::supportsCopyTexture>("supportsCopyTexture")
        .staticProperty<&Graphics::supportsImageEffects>("supportsImageEffects")
        .function<&blit>("Blit", "source, destination, material")
        .defaults(nullptr)
        .function<&copyTexture>("CopyTexture", "source, block, destination, x, y");
}

// Registers the camera together with the image effect and the light.
void describeCamera(Registry& registry) {
    using enum CameraClearFlags;
    registry.enumeration<CameraClearFlags>(
        "QuarlEngine.CameraClearFlags",
        {{"Skybox", Skybox}, {"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}});
    // `main` is static and is read from the class; the rest belongs to one camera. The conversion
    // functions cover both directions between world, screen and viewport, so a point must be
    // passed to the one whose name starts with the space it is in.
    registry.component<Camera>("QuarlEngine.Camera")
        .staticProperty<&Camera::main>("main")
        .field<&Camera::orthographic>("orthographic")
        .field<&Camera::orthographicSize>("orthographicSize")
        .field<&Camera::fieldOfView>("fieldOfView")
        .field<&Camera::nearClipPlane>("nearClipPlane")
        .field<&Camera::farClipPlane>("farClipPlane")
        .field<&Camera::depth>("depth")
        .field<&Camera::cullingMask>("cullingMask")
        .field<&Camera::clearFlags>("clearFlags")
        .field<&Camera::backgroundColor>("backgroundColor")
        .field<&Camera::rect>("rect")
        .field<&Camera::targetTexture>("targetTexture")
        .property<&Camera::pixelRect>("pixelRect")
        .property<&Camera::pixelWidth>("pixelWidth")
        .property<&Camera::pixelHeight>("pixelHeight")
        .property<&Camera::aspect>("aspect")
        .function<&Camera::worldToScreenPoint>("WorldToScreenPoint", "world")
        .function<&Camera::worldToViewportPoint>("WorldToViewportPoint", "world")
        .function<&Camera::screenToWorldPoint>("ScreenToWorldPoint", "point")
        .function<&Camera::screenToViewportPoint>("ScreenToViewportPoint", "point")
        .function<&Camera::viewportToWorldPoint>("ViewportToWorldPoint", "point")
        .function<&Camera::viewportToScreenPoint>("ViewportToScreenPoint", "point")
        .function<&Camera::screenPointToRay>("ScreenPointToRay", "point")
        .function<&Camera::render>("Render");
    // Has no members of its own here; the entry gives scripts the type's name.
    registry.component<ImageEffect>("QuarlEngine.ImageEffect");
    registry.component<Light>("QuarlEngine.Light").field<&Light::color>("color").field<&Light::intensity>("intensity");
}

// Renderer is registered before the mesh, skinned mesh and sprite renderers, which name it as
// their base and so share its materials, sorting order and bounds.
void describeRenderers(Registry& registry) {
    // `material` and `materials` each have two bindings. The `stored` one leads to the shared
    // material, and the `property` one to Renderer::material and its setter. Pointing both at the
    // same member would change what one of the two paths reads and writes. Scripts that want the
    // shared material by name use `sharedMaterial`.
    registry.component<Renderer>("QuarlEngine.Renderer")
        .stored<&Renderer::sharedMaterial, &Renderer::setSharedMaterial>("material")
        .stored<&Renderer::sharedMaterials, &Renderer::setSharedMaterials>("materials")
        .field<&Renderer::sortingOrder>("sortingOrder")
        .property<&Renderer::material, &Renderer::setMaterial>("material")
        .property<&Renderer::materials, &Renderer::setMaterials>("materials")
        .property<&Renderer::sharedMaterial, &Renderer::setSharedMaterial>("sharedMaterial")
        .property<&Renderer::sharedMaterials, &Renderer::setSharedMaterials>("sharedMaterials")
        .property<&Renderer::bounds>("bounds");
    // The same split as for materials: stored `mesh` goes through sharedMesh and setSharedMesh,
    // while the property `mesh` goes through MeshFilter::mesh and setMesh.
    registry.component<MeshFilter>("QuarlEngine.MeshFilter")
        .stored<&MeshFilter::sharedMesh, &MeshFilter::setSharedMesh>("mesh")
        .property<&MeshFilter::mesh, &MeshFilter::setMesh>("mesh")
        .property<&MeshFilter::sharedMesh, &MeshFilter::setSharedMesh>("sharedMesh");
    // Adds nothing to what it takes from Renderer.
    registry.component<MeshRenderer, Renderer>("QuarlEngine.MeshRenderer");
    // Holds its mesh and bones itself, as fields bound straight to the members, where a
    // MeshRenderer entry has no mesh.
    registry.component<SkinnedMeshRenderer, Renderer>("QuarlEngine.SkinnedMeshRenderer")
        .field<&SkinnedMeshRenderer::sharedMesh>("sharedMesh")
        .field<&SkinnedMeshRenderer::bones>("bones")
        .field<&SkinnedMeshRenderer::rootBone>("rootBone");

    registry.enumeration<SpriteDrawMode>("QuarlEngine.SpriteDrawMode",
                                         {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
    // `size` also has two sources: `stored` uses the member chosenSize, while the property reads
    // SpriteRenderer::size and writes through setSize. The stored value is thus the chosen one,
    // whatever the getter returns.
    registry.component<SpriteRenderer, Renderer>("QuarlEngine.SpriteRenderer")
        .field<&SpriteRenderer::sprite>("sprite")
        .field<&SpriteRenderer::color>("color")
        .field<&SpriteRenderer::flipX>("flipX")
        .field<&SpriteRenderer::flipY>("flipY")
        .field<&SpriteRenderer::drawMode>("drawMode")
        .stored<&SpriteRenderer::chosenSize>("size")
        .property<&SpriteRenderer::size, &SpriteRenderer::setSize>("size");
}

void describePrimitives(Registry& registry) {
    using enum PrimitiveType;
    registry.enumeration<PrimitiveType>("QuarlEngine.PrimitiveType",
                                        {{"Sphere", Sphere}, {"Cube", Cube}, {"Plane", Plane}, {"Quad", Quad}});
    // CreatePrimitive is added to SceneObject through a ClassBuilder made on the spot, so the call
    // names neither a script class nor a base. The registry is used here just for the enumeration
    // that gives the function its `type` values.
    ClassBuilder<SceneObject>().function<&createPrimitive>("CreatePrimitive", "type");
}

}  // namespace

// Textures and materials come first, ahead of the cameras and renderers whose members refer to
// them.
void describeRender(Registry& registry) {
    describeTextures(registry);
    describeMaterials(registry);
    describeScreen(registry);
    describeCamera(registry);
    describeRenderers(registry);
    describePrimitives(registry);
}

}  // namespace hollin
