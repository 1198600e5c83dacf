/*
 * Builds small widget trees on a screen, draws them and compares single pixels, mostly as a string
 * with one letter for each point. Hits are checked beside the pixels, because drawing and
 * raycasting must agree on order, clipping and visibility. Sample points lie a pixel or two to
 * either side of an expected edge, so a shift in layout or scaling changes the string. The layout
 * tests compare rectangles instead, after a frame has run where a layout group has to place its
 * children.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/clone.h"
#include "engine/text/font.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"

namespace hollin {
namespace {

using namespace colors;

Handle<Image> addPatch(SceneObject& parent, Rect place, Color32 color, std::string name = "patch") {
    const Handle<Image> image = addWidget<Image>(parent, place, std::move(name));
    image->setColor(color.toColor());
    return image;
}

/// The colour at each point, by its first letter; "." for black.
std::string colorsAt(std::initializer_list<std::pair<int, int>> points) {
    const std::pair<Color32, char> letters[] = {{red, 'r'},    {green, 'g'}, {blue, 'b'},
                                                {yellow, 'y'}, {white, 'w'}, {black, '.'}};
    // Drawn once for all points, so they show the same frame.
    const Picture screen = drawnScreen();
    std::string found;
    for (const auto& [x, y] : points) {
        // Stays "?" when no colour matches, so that a blended or wrong colour is seen at its place
        // in the string.
        found += '?';
        for (const auto& [color, letter] : letters) {
            found.back() = IsColor(color).Matches(screen.at(x, y)) ? letter : found.back();
        }
    }
    return found;
}

// The names come in the order of the hits, the topmost first.
std::vector<std::string> namesUnder(Vector2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::raycastAll(point)) {
        names.push_back(hit.sceneObject->name());
    }
    return names;
}

Rect placeOf(const Component& widget) {
    return RectTransform::of(widget.sceneObject()).boundsIn({});
}

TEST(RectTransform, FollowsItsAnchorsAndSurvivesCopyingAndMoving) {
    SceneObject& screen = addScreen();
    RectTransform& parent = RectTransform::of(addRect(screen, {20, 20, 100, 50}));
    RectTransform& child = RectTransform::of(addRect(parent.sceneObject(), {}));
    child.setAnchors({0.5f, 0}, {1, 1});
    child.setPivot({0, 1});
    child.setOffsets({5, 5}, {-10, -10});
    // The parent spans 20 to 120 and 20 to 70, so the anchors take its right half from x = 70. The
    // offsets bring the corners to (75, 25) and (110, 60), hence 35 by 35.
    EXPECT_EQ(placeOf(child), (Rect{75, 25, 35, 35}));

    // The parent now reaches 220 and 120. The anchored half starts at x = 120, and the same
    // offsets give 85 by 85.
    parent.setOffsetMax({220, 120});
    EXPECT_EQ(placeOf(child), (Rect{125, 25, 85, 85}));
    EXPECT_EQ(placeOf(instantiate(child.sceneObject(), &parent)->transform()), placeOf(child));

    // The position is that of the pivot, here the corner at the left and top, which was at (125,
    // 110). Moving it 5 to the right raises offsetMin from 5 to 10 in x.
    child.setPosition({130, 110, 0});
    EXPECT_EQ(child.offsetMin(), (Vector2{10, 5}));
    // Anchors and offsets are kept and apply to the new parent. In the screen of 200 by 200 that
    // gives 110 to 195 and 5 to 190.
    child.setParent(&screen.transform(), Keep::LocalPlacement);
    EXPECT_EQ(placeOf(child), (Rect{110, 5, 85, 185}));

    child.setLocalScale({2, 2, 0});
    // The pivot lies at (110, 190), so the point is (10, -10) away from it, and half of that at
    // scale 2. The z scale of 0 must not hinder the mapping.
    EXPECT_EQ(child.screenToLocal({120, 180}, nullptr), (Vector2{5, -5}));
}

TEST(Canvas, DrawsPicturesUprightAndSlicedOrTiled) {
    SceneObject& screen = addScreen();
    addWidget<RawImage>(screen, {0, 0, 40, 40})->setTexture(fourColorTexture());
    EXPECT_EQ(colorsAt({{10, 10}, {30, 10}, {10, 30}, {30, 30}}), "rgby");

    // Red and green meet at 10 of 20, so with borders of 8 and 2 they meet a fifth into what stretches.
    const Handle<Image> image = addWidget<Image>(screen, {0, 100, 110, 20});
    image->setSprite(Sprite::create(fourColorTexture(10), {0, 0, 20, 20}, {}, 100, {8, 0, 2, 0}));
    image->setType(Image::Type::Sliced);
    // The middle 10 of the sprite stretch from 8 to 108, ten times as wide, so red turns to green
    // at 8 + 2 * 10 = 28, between the samples 26 and 30.
    EXPECT_EQ(colorsAt({{1, 105}, {26, 105}, {30, 105}, {109, 115}}), "rrgy");
    image->setFillCenter(false);
    // Without its centre the image leaves 8 to 107 black and keeps the two borders.
    EXPECT_EQ(colorsAt({{7, 105}, {8, 105}, {107, 105}, {108, 105}}), "r..g");
    image->setFillCenter(true);
    image->setType(Image::Type::Tiled);
    // The middle repeats every 10 pixels from 8 on, red for 2 and then green for 8. So 9 is red,
    // 11 green, 19 red again and 21 green.
    EXPECT_EQ(colorsAt({{9, 105}, {11, 105}, {19, 105}, {21, 105}, {99, 115}}), "rgrgb");
}

TEST(Canvas, FillsImagesFromEachOrigin) {
    using enum Image::FillMethod;
    // Amount 0.5 from origin 0 of Horizontal shows the left half, which holds the first and third
    // points: "r.b.". Radial360 from origin 2, the top, goes clockwise over a quarter and reaches
    // just the upper right: "...y".
    const struct {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        const char* seen;
    } cases[] = {
        {Horizontal, 0, true, 0.5f, "r.b."}, {Vertical, 1, true, 0.5f, "..by"},   {Radial360, 2, true, 0.25f, "...y"},
        {Radial360, 0, true, 0.75f, "r.by"}, {Radial360, 1, false, 0.5f, "..by"}, {Radial180, 0, true, 0.5f, "r.b."},
        {Radial180, 3, true, 0.5f, "rg.."},  {Radial90, 0, true, 0.5f, "..by"},   {Radial90, 2, false, 0.5f, "..by"},
        {Radial360, 0, true, 1, "rgby"},     {Radial360, 0, true, 0, "...."},
    };
    // One image serves all rows, so each row sets all four properties and takes nothing over from
    // the row before.
    const Handle<Image> image = addWidget<Image>(addScreen(), {0, 0, 100, 100});
    image->setSprite(Sprite::ofWhole(fourColorTexture()));
    image->setType(Image::Type::Filled);
    for (const auto& c : cases) {
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        image->setFillClockwise(c.clockwise);
        image->setFillAmount(c.amount);
        // The points lie off the diagonals, two on either side of each, so half of a Radial90 fill
        // gives a clear answer too. On failure the index of the row is printed.
        EXPECT_EQ(colorsAt({{30, 10}, {90, 30}, {10, 70}, {70, 90}}), c.seen) << &c - cases;
    }
}

TEST(Canvas, DrawsAndHitsInTheSameOrder) {
    SceneObject& screen = addScreen();
    const Handle<Image> first = addPatch(screen, {0, 0, 50, 50}, red, "first");
    const Handle<RawImage> second = addWidget<RawImage>(screen, {0, 0, 50, 50}, "second");
    second->setTexture(solidTexture(green));
    const Handle<Image> third = addPatch(screen, {0, 0, 20, 20}, blue, "third");
    EXPECT_EQ(colorsAt({{10, 10}, {30, 30}}), "bg");
    EXPECT_THAT(namesUnder({10, 10}), ElementsAre("third", "second", "first"));

    // The first sibling is drawn first, so the blue patch goes beneath the other two.
    third->transform().setAsFirstSibling();
    EXPECT_EQ(colorsAt({{10, 10}}), "g");

    const Handle<Canvas> nested = first->sceneObject().addComponent<Canvas>();
    // With its own sorting order of 1 the nested canvas rises above its later siblings, for
    // drawing and hits alike. The rest keep their order.
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    EXPECT_EQ(colorsAt({{10, 10}}), "r");
    EXPECT_THAT(namesUnder({10, 10}), ElementsAre("first", "second", "third"));

    // A disabled canvas takes its widgets out of both the drawing and the hits. `second` is still
    // drawn but no longer hit, so `third` beneath it is found.
    nested->setEnabled(false);
    second->raycastTarget = false;
    EXPECT_EQ(colorsAt({{10, 10}}), "g");
    EXPECT_THAT(namesUnder({10, 10}), ElementsAre("third"));
}

TEST(Canvas, ClipsToNestedMasksAndFadesGroups) {
    SceneObject& outer = addWidget<RectMask2D>(addScreen(), {20, 20, 60, 60})->sceneObject();
    SceneObject& inner = addWidget<RectMask2D>(outer, {30, -50, 100, 200})->sceneObject();
    addPatch(inner, {-500, -500, 1000, 1000}, white);
    // The outer mask spans 20 to 80 both ways. The inner one starts at 20 + 30 = 50 in x and
    // reaches beyond it elsewhere, so 50 to 80 by 20 to 80 remains of the much larger patch.
    EXPECT_EQ(colorsAt({{49, 50}, {50, 50}, {79, 79}, {80, 50}, {60, 19}}), ".ww..");
    EXPECT_THAT(namesUnder({60, 50}), ElementsAre("patch"));
    // The point is inside the outer mask but left of the inner one: what is clipped cannot be hit
    // either.
    EXPECT_THAT(namesUnder({40, 50}), IsEmpty());

    outer.addComponent<CanvasGroup>()->alpha = 0.5f;
    inner.addComponent<CanvasGroup>()->alpha = 0.5f;
    outer.getComponent<CanvasGroup>()->blocksRaycasts = false;
    // The alphas multiply to 0.25, and a quarter of 255 rounds to 64.
    EXPECT_THAT(drawnScreen().at(60, 50), IsColor({64, 64, 64}));
    // The outer group turns hits off for all below it, although the inner group has not done so.
    EXPECT_THAT(namesUnder({60, 50}), IsEmpty());
}

TEST(Canvas, ScalesWithTheScreenAndFillsItsCamerasView) {
    for (bool orthographic : {true, false}) {
        const Handle<Camera> camera = addPixelCamera(200, 100);
        camera->orthographic = orthographic;
        // The camera draws layer 0 alone. The patch is put in layer 12 below and must show
        // nevertheless.
        camera->cullingMask = 1;
        // Turned away from the axes, so the canvas has to follow the camera to fill its view.
        camera->transform().setEulerAngles({20, 30, 0});
        SceneObject& screen = addScreen(200, 100);
        screen.getComponent<Canvas>()->setRenderMode(RenderMode::ScreenSpaceCamera);
        screen.getComponent<Canvas>()->setWorldCamera(camera);
        const Handle<CanvasScaler> scaler = screen.addComponent<CanvasScaler>();
        scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->setReferenceResolution({400, 400});
        // The width decides the scale: 200 pixels for 400 units is 0.5, and 100 pixels of height
        // then make 200 units.
        EXPECT_EQ(RectTransform::of(screen).rect().size(), (Vector2{400, 200}));

        addPatch(screen, {100, 100, 100, 40}, green)->sceneObject().setLayer(12);
        // At 0.5 the patch covers 50 to 100 in x and 50 to 70 in y.
        EXPECT_EQ(colorsAt({{49, 60}, {51, 51}, {98, 68}, {98, 71}}), ".gg.");
        EXPECT_THAT(namesUnder({52, 52}), ElementsAre("patch"));
        EXPECT_THAT(namesUnder({48, 52}), IsEmpty());

        // With 100 pixels for 400 units the scale falls to 0.25, and the patch ends at x = 50.
        Screen::setSize(100, 100);
        EXPECT_EQ(colorsAt({{26, 26}, {51, 26}}), "g.");
        // Both go at once, so the second round does not find the first round's screen and camera.
        destroyNow(&screen);
        destroyNow(&camera->sceneObject());
    }
}

TEST(Canvas, DrawsChineseTextWithAnOutlineEvenAfterTheAtlasGrew) {
    const Handle<Text> text = addWidget<Text>(addScreen(), {0, 0, 200, 200});
    text->setFontSize(100);
    text->setText("<color=#00ff00>一</color>丨");
    text->setAlignment(TextAnchor::MiddleCenter);
    const Handle<Outline> outline = text->sceneObject().addComponent<Outline>();
    outline->setEffectColor(red.toColor());
    outline->setEffectDistance({12, 12});
    // Builds the mesh now, as the quads read on the next line come from it.
    text->mesh();
    // The quads are measured from the middle of the widget, which lies at 100. The flat stroke's
    // height depends on the font, so it is read and not written down.
    const int y = 100 + static_cast<int>(text->generated().quads[0].area.center().y);
    for (int round = 0; round < 2; ++round) {
        // A flat stroke on the left, and an upright one on the right.
        EXPECT_EQ(colorsAt({{15, y}, {85, y}, {50, y + 12}, {50, 135}, {150, 70}, {150, 130}, {185, 100}}), "ggr.ww.");
        // Fresh glyphs at twice the size make the atlas grow. The second round draws the same text
        // again and must give the same pixels, although its glyphs may now lie elsewhere in the
        // atlas.
        Font::builtIn()->requestCharacters("甲乙丙丁", 200);
    }
}

TEST(Canvas, RebuildsOnlyWhatChangedAndBatchesCaptionedPictures) {
    // Counts how often the mesh of its graphic is built, since a mesh effect runs at each build.
    struct Counter : MeshEffect {
        void ModifyMesh(VertexHelper&) override { ++rebuilds; }
        int rebuilds = 0;
    };
    SceneObject& screen = addScreen();
    std::vector<Handle<Counter>> counters;
    // Eight rows of 24 at a distance of 25. They do not overlap, so their pictures can be drawn
    // together before their captions.
    for (float y = 0; y < 200; y += 25) {
        counters.push_back(
            addWidget<Text, Counter>(addPatch(screen, {0, y, 90, 24}, blue)->sceneObject(), {0, 0, 90, 24}));
        counters.back()->graphic().as<Text>()->setText("Row");
    }
    // Builds each mesh once, so the counts below start from 1.
    drawnScreen();
    // Colour and text change within one frame and must cost one rebuild together.
    counters[0]->graphic()->setColor(Color::black());
    counters[0]->graphic().as<Text>()->setText("Changed");
    // Moving and fading leave the mesh as it is, so this counter has to stay at 1.
    counters[1]->transform().translate({5, 0, 0});
    counters[1]->graphic()->crossFadeAlpha(0.5f, 0);
    const long before = Painter::batchCount();
    runFrames(1);
    // One batch for the pictures and one for the captions, even though the two alternate in the
    // tree.
    EXPECT_EQ(Painter::batchCount() - before, 2);
    EXPECT_EQ(counters[0]->rebuilds, 2);
    EXPECT_EQ(counters[1]->rebuilds, 1);
}

TEST(Layout, FitsAColumnAroundWrappedTextAndFollowsChanges) {
    const auto column = addWidget<VerticalLayoutGroup>(addScreen(), {0, 0, 70, 200});
    // The column keeps its position at y = 100, which is now its top edge, so it grows downwards.
    column->rectTransform().setPivot({0.5f, 1});
    column->setPadding({5, 1, 5, 2});
    column->setSpacing(3);
    column->setChildControlWidth(true);
    column->setChildControlHeight(true);
    column->sceneObject().addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const Handle<Text> text = addWidget<Text>(column->sceneObject(), {});
    text->setFontSize(20);
    text->setText("一二三四");
    const Handle<LayoutElement> footer = addWidget<LayoutElement>(column->sceneObject(), {});
    footer->setPreferredHeight(10);
    footer->setFlexibleWidth(1);
    runFrames(1);

    const float line = Font::builtIn()->lineHeight(20);
    // Four characters of 20 want 80, but the padding leaves 60 of 70. So the text wraps into two
    // lines.
    EXPECT_EQ(text->preferredWidth(), 80);
    // The text begins 2 below the top at 100, so it ends at 98 - 2 * line. The footer follows
    // after the spacing of 3.
    EXPECT_EQ(placeOf(*text), (Rect{5, 98 - 2 * line, 60, 2 * line}));
    EXPECT_EQ(placeOf(*footer), (Rect{5, 85 - 2 * line, 60, 10}));
    // 16 is the padding of 1 and 2, the spacing of 3 and the footer's 10.
    EXPECT_EQ(placeOf(*column).height, 16 + 2 * line);

    text->setText("一");
    footer->sceneObject().setActive(false);
    runFrames(1);
    // The inactive footer takes its spacing with it, so the padding of 3 and one line remain.
    EXPECT_EQ(placeOf(*column).height, 3 + line);
}

}  // namespace

}  // namespace hollin
