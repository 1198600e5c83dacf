/*
 * Registers the rect, canvas, scaler and layout types with the Registry, giving each a dotted name
 * under "QuarlEngine." that is kept separately from its C++ name. describeCanvases is the entry
 * point, and the helpers in the unnamed namespace each add one group to the registry passed in,
 * keeping no state of their own. Order matters because bases come first: UIComponent is registered
 * in the first group, and the components of the other groups name it as their base. Transform and
 * Component are only named as bases here, so their own descriptions do not come from these
 * functions.
 */
#include "binding/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"

namespace hollin {
namespace {

// Fills an array supplied by the caller, from index 0 upwards, in the order in which
// worldCorners() yields the corners. Nothing is returned and the array is taken by value, so the
// result reaches the caller only because copies of an Array refer to the same elements. The array
// must already have an element for each corner, as the loop only assigns and does not grow it.
void getWorldCorners(RectTransform& rect, Array<Vector3> corners) {
    int index = 0;
    // worldCorners() is evaluated once for the whole loop, so the corners all come from a single
    // call. The index is raised after each write: the first corner goes to corners[0], the second
    // to corners[1].
    for (Vector3 corner : rect.worldCorners()) {
        corners[index++] = corner;
    }
}

// Turns the optional from screenToLocal into a success flag plus an out parameter. On failure it
// returns false and localPoint is overwritten with Vector2(), so the value it held before the call
// is lost in both cases.
bool screenPointToLocalPoint(RectTransform& rect, Vector2 screenPoint, Camera* camera, Vector2& localPoint) {
    const std::optional<Vector2> point = rect.screenToLocal(screenPoint, camera);
    // value_or copies from the const optional and leaves it engaged, so has_value() below still
    // reports the outcome of the conversion. The flag is needed because a successful conversion
    // may also yield a point equal to Vector2().
    localPoint = point.value_or(Vector2());
    return point.has_value();
}

// A free function that takes the rect as its first parameter and is bound as if it were a member
// of it. The registered names "screenPoint, camera" therefore cover only the parameters after the
// rect.
bool containsScreenPoint(RectTransform& rect, Vector2 screenPoint, Camera* camera) {
    return rect.containsScreenPoint(screenPoint, camera);
}

// Describes RectTransform before UIComponent, because UIComponent declares that it needs a
// RectTransform.
void describeRectTransform(Registry& registry) {
    // Each enumerator is paired with its exposed name by hand, so one added to Axis has no name
    // here until it gets its own entry.
    registry.enumeration<Axis>("QuarlEngine.Axis", {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    // The fields are bound as getter and setter pairs, so a write passes through the RectTransform
    // setter instead of touching storage directly. rect is given a getter alone. The calls form
    // one chain in which defaults() belongs to the function just before it: camera is nullptr when
    // ContainsScreenPoint is called with a screen point only. ScreenPointToLocalPoint gets no such
    // default, so a function inserted between the last two calls would take it over.
    registry.component<RectTransform, Transform>("QuarlEngine.RectTransform")
        .field<&RectTransform::anchorMin, &RectTransform::setAnchorMin>("anchorMin")
        .field<&RectTransform::anchorMax, &RectTransform::setAnchorMax>("anchorMax")
        .field<&RectTransform::pivot, &RectTransform::setPivot>("pivot")
        .field<&RectTransform::sizeDelta, &RectTransform::setSizeDelta>("sizeDelta")
        .field<&RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>("anchoredPosition")
        .field<&RectTransform::offsetMin, &RectTransform::setOffsetMin>("offsetMin")
        .field<&RectTransform::offsetMax, &RectTransform::setOffsetMax>("offsetMax")
        .property<&RectTransform::anchoredPosition3D, &RectTransform::setAnchoredPosition3D>("anchoredPosition3D")
        .property<&RectTransform::rect>("rect")
        .function<&RectTransform::setSize>("SetSizeWithCurrentAnchors", "axis, size")
        .function<refusingNil<&getWorldCorners>>("GetWorldCorners", "corners")
        .function<&screenPointToLocalPoint>("ScreenPointToLocalPoint", "screenPoint, camera, localPoint")
        .function<&containsScreenPoint>("ContainsScreenPoint", "screenPoint, camera")
        .defaults(nullptr);
    // Registered through object<> where the concrete components below use component<>. It is the
    // shared base, so the RectTransform requirement and the rectTransform property are stated
    // once, here.
    registry.object<UIComponent, Component>("QuarlEngine.UIComponent")
        .needs<RectTransform>()
        .property<&UIComponent::rectTransform>("rectTransform");
}

// Covers Canvas and the components that work alongside it; each of them derives directly from
// UIComponent.
void describeCanvas(Registry& registry) {
    registry.enumeration<RenderMode>("QuarlEngine.RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                                {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                                {"WorldSpace", RenderMode::WorldSpace}});
    // overrideSorting and sortingOrder are listed without a setter, unlike the fields above them.
    // The exposed name ForceUpdateCanvases differs from the C++ name updateAll, so renaming the
    // method leaves the exposed name as it is.
    registry.component<Canvas, UIComponent>("QuarlEngine.Canvas")
        .field<&Canvas::renderMode, &Canvas::setRenderMode>("renderMode")
        .field<&Canvas::worldCamera, &Canvas::setWorldCamera>("worldCamera")
        .field<&Canvas::planeDistance, &Canvas::setPlaneDistance>("planeDistance")
        .field<&Canvas::pixelPerfect, &Canvas::setPixelPerfect>("pixelPerfect")
        .field<&Canvas::scaleFactor, &Canvas::setScaleFactor>("scaleFactor")
        .field<&Canvas::referencePixelsPerUnit, &Canvas::setReferencePixelsPerUnit>("referencePixelsPerUnit")
        .field<&Canvas::overrideSorting>("overrideSorting")
        .field<&Canvas::sortingOrder>("sortingOrder")
        .property<&Canvas::rootCanvas>("rootCanvas")
        .property<&Canvas::isRootCanvas>("isRootCanvas")
        .function<&Canvas::updateAll>("ForceUpdateCanvases");
    // No members are listed for this type or the next, yet the registration is still needed to
    // give them a name and a base.
    registry.component<GraphicRaycaster, UIComponent>("QuarlEngine.GraphicRaycaster");
    registry.component<RectMask2D, UIComponent>("QuarlEngine.RectMask2D");
    // Setters are named only for interactable and ignoreParentGroups; alpha and blocksRaycasts are
    // bound by one member pointer each.
    registry.component<CanvasGroup, UIComponent>("QuarlEngine.CanvasGroup")
        .field<&CanvasGroup::alpha>("alpha")
        .field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .field<&CanvasGroup::interactable, &CanvasGroup::setInteractable>("interactable")
        .field<&CanvasGroup::ignoreParentGroups, &CanvasGroup::setIgnoreParentGroups>("ignoreParentGroups");
}

// The local aliases only shorten the code. The exposed names spell out the enclosing type, as in
// "QuarlEngine.CanvasScaler.ScaleMode".
void describeScaler(Registry& registry) {
    using ScaleMode = CanvasScaler::ScaleMode;
    registry.enumeration<ScaleMode>(
        "QuarlEngine.CanvasScaler.ScaleMode",
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    using ScreenMatchMode = CanvasScaler::ScreenMatchMode;
    registry.enumeration<ScreenMatchMode>("QuarlEngine.CanvasScaler.ScreenMatchMode",
                                          {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                           {"Expand", ScreenMatchMode::Expand},
                                           {"Shrink", ScreenMatchMode::Shrink}});
    // scaleFactor and referencePixelsPerUnit also exist on Canvas. These bind the scaler's own
    // members, and the equal names do not clash because each belongs to a different type.
    registry.component<CanvasScaler, UIComponent>("QuarlEngine.CanvasScaler")
        .field<&CanvasScaler::uiScaleMode, &CanvasScaler::setUiScaleMode>("uiScaleMode")
        .field<&CanvasScaler::scaleFactor, &CanvasScaler::setScaleFactor>("scaleFactor")
        .field<&CanvasScaler::referenceResolution, &CanvasScaler::setReferenceResolution>("referenceResolution")
        .field<&CanvasScaler::screenMatchMode, &CanvasScaler::setScreenMatchMode>("screenMatchMode")
        .field<&CanvasScaler::matchWidthOrHeight, &CanvasScaler::setMatchWidthOrHeight>("matchWidthOrHeight")
        .field<&CanvasScaler::referencePixelsPerUnit, &CanvasScaler::setReferencePixelsPerUnit>(
            "referencePixelsPerUnit");
}

void describeLayout(Registry& registry) {
    // Layout is registered through statics<>, with no base and no constructor, so RebuildNow is
    // called on the type and receives the rect as its argument.
    registry.statics<Layout>("QuarlEngine.Layout").function<&Layout::rebuildNow>("RebuildNow", "rect");
    registry.component<LayoutElement, UIComponent>("QuarlEngine.LayoutElement")
        .field<&LayoutElement::minWidth, &LayoutElement::setMinWidth>("minWidth")
        .field<&LayoutElement::minHeight, &LayoutElement::setMinHeight>("minHeight")
        .field<&LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth>("preferredWidth")
        .field<&LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight>("preferredHeight")
        .field<&LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth>("flexibleWidth")
        .field<&LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight>("flexibleHeight")
        .field<&LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout>("ignoreLayout");
    using FitMode = ContentSizeFitter::FitMode;
    registry.enumeration<FitMode>("QuarlEngine.ContentSizeFitter.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                                                            {"MinSize", FitMode::MinSize},
                                                                            {"PreferredSize", FitMode::PreferredSize}});
    registry.component<ContentSizeFitter, UIComponent>("QuarlEngine.ContentSizeFitter")
        .field<&ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit>("horizontalFit")
        .field<&ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit>("verticalFit");
    // Must precede the horizontal and vertical groups, which name it as their base. The spacing,
    // padding and child options are listed once here and apply to both.
    registry.component<LayoutGroup, UIComponent>("QuarlEngine.LayoutGroup")
        .field<&LayoutGroup::padding, &LayoutGroup::setPadding>("padding")
        .field<&LayoutGroup::spacing, &LayoutGroup::setSpacing>("spacing")
        .field<&LayoutGroup::childAlignment, &LayoutGroup::setChildAlignment>("childAlignment")
        .field<&LayoutGroup::childControlWidth, &LayoutGroup::setChildControlWidth>("childControlWidth")
        .field<&LayoutGroup::childControlHeight, &LayoutGroup::setChildControlHeight>("childControlHeight")
        .field<&LayoutGroup::childForceExpandWidth, &LayoutGroup::setChildForceExpandWidth>("childForceExpandWidth")
        .field<&LayoutGroup::childForceExpandHeight, &LayoutGroup::setChildForceExpandHeight>("childForceExpandHeight");
    registry.component<HorizontalLayoutGroup, LayoutGroup>("QuarlEngine.HorizontalLayoutGroup");
    registry.component<VerticalLayoutGroup, LayoutGroup>("QuarlEngine.VerticalLayoutGroup");
}

}  // namespace

// describeRectTransform has to run first because it registers UIComponent. The other three groups
// take no base from one another, so their relative order is free in that respect.
void describeCanvases(Registry& registry) {
    describeRectTransform(registry);
    describeCanvas(registry);
    describeScaler(registry);
    describeLayout(registry);
}

}  // namespace hollin
