/*
 * Checks the UI helpers that scripts reach as "LuaHelper", mostly by running Lua in the test's
 * process and comparing there with "expect". The C++ side builds the widgets, hands some to the
 * script as globals, and afterwards looks at state that the script changed, such as a button's
 * navigation or the number of attached filters. One test boots a whole client; the others make do
 * with a bare script or a camera.
 */
#include "core/game_config.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scriptapi/lua_helper.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/script.h"
#include "ui/irregular_image_raycast_filter.h"
#include "ui/say_ok_tool.h"

namespace hollin {
namespace {

TEST(HelperUi, AnchorsByPreset) {
    // `ipairs` makes a row's position the mode, 1 to 12. Each rectangle starts at (7, 7, 7), so a
    // mode that places it must also overwrite that offset. Mode 12 keeps it: measured from a
    // centred pivot, 7 - 40 / 2 = -13 and 7 - 20 / 2 = -3, and z stays 7.
    Client().run(R"(
        local root = GameMain.uiRoot.rect
        local width, height = root.width, root.height
        -- The lower left corner of a 40 by 20 rectangle, from the middle of the UI root.
        for mode, corner in ipairs({
            { -width / 2, height / 2 - 20 }, { -20, height / 2 - 20 }, { width / 2 - 40, height / 2 - 20 },
            { -width / 2, -10 }, { -20, -10 }, { width / 2 - 40, -10 },
            { -width / 2, -height / 2 }, { -20, -height / 2 }, { width / 2 - 40, -height / 2 },
            { -width / 2, -height / 2 }, { -20, -height / 2 - 10 }, { -13, -3, 7 },
        }) do
            local rect = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.RectTransform)
            rect:SetParent(GameMain.uiRoot, false)
            rect.sizeDelta, rect.anchoredPosition3D = Vector2.New(40, 20), Vector3.New(7, 7, 7)
            LuaHelper.SetAchorPos(rect, mode)
            expect(rect.localPosition + Vector3.New(rect.rect.x, rect.rect.y, 0), Vector3.New(unpack(corner)))
            LuaHelper.SetAchorPos(rect, AnchorEnum.TopRight)
            expect(rect.anchorMin, Vector2.one)
        end
    )");
}

TEST(HelperUi, ReachesTheSmallProperties) {
    SceneObject& screen = addScreen();
    const Handle<Button> button = addWidget<Button>(screen, {0, 0, 10, 10});
    // The second button is inactive and must not be counted: the script expects "10", which is 1
    // for the screen joined to 0 for nil.
    addWidget<Button>(screen, {0, 0, 10, 10})->sceneObject().setActive(false);
    Script script;
    script.set("screen", &screen);
    script.run(R"(
        expect(LuaHelper.clearUINavgation(screen) .. LuaHelper.clearUINavgation(nil), "10")
        LuaHelper.setSendNavigationEvents(false)
        expect(QuarlEngine.EventSystem.current.sendNavigationEvents, false)

        local fitter = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.ContentSizeFitter)
        local function fit(axis) return LuaHelper.GetSizeFitter(fitter, axis) end
        fitter.verticalFit = 2
        expect(fit(0) .. fit(1) .. fit(2), "02-1")
        LuaHelper.setenabled(fitter, false)
        expect(fit(1), -1)

        local options = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.Dropdown).options
        for _, text in ipairs({ "a", "b" }) do
            expect(LuaHelper.listOptionDataAdd(options, QuarlEngine.Dropdown.OptionData.New(text)), options)
        end
        expect(options[1].text, "b")
        expect(LuaHelper.listOptionDataRemove(options, options[0]).Count, 0)
    )");
    EXPECT_EQ(button->navigation.mode, Navigation::Mode::None);
}

TEST(HelperUi, ListsTheObjectsUnderAPoint) {
    SceneObject& screen = addScreen();
    // The images cover the same square, and the one added last is expected first, hence "abc".
    // Type 1 gives an array of the same length with only the first place filled, "a--". At x = 90
    // no image is hit and the callback must not run, so the text stays nil.
    for (const char* name : {"c", "b", "a"}) {
        addWidget<Image>(screen, {0, 0, 50, 50}, name);
    }
    Script().run(R"(
        frames(1)
        local function under(x, type)
            local text
            LuaHelper.GetTransformsByScreenPoint("self:", Vector2.New(x, 10), type, function(self, objects)
                text = self
                for index = 0, objects.Length - 1 do text = text .. (objects[index] and objects[index].name or "-") end
            end)
            return text
        end
        expect(under(10, 0), "self:abc")
        expect(under(10, 1), "self:a--")
        expect(under(90, 0), nil)
    )");
}

TEST(HelperUi, GivesAnImageItsShapeOnceAndFromApi120) {
    const Handle<Image> image = addWidget<Image>(addScreen(), {0, 0, 10, 10});
    Script script;
    script.set("object", &image->sceneObject());
    // The versions share one image, so their order counts: 119 must add nothing, 120 adds the
    // filter, and 121 finds it there and must not add a second.
    for (const auto& [version, filters] : {std::pair(119, 0u), std::pair(120, 1u), std::pair(121, 1u)}) {
        GameConfig::apiVersion = version;
        script.run("LuaHelper.AddIrregularImageComp(object); LuaHelper.AddIrregularImageComp(nil)");
        EXPECT_EQ(image->sceneObject().getComponents<IrregularImageRaycastFilter>().size(), filters) << version;
    }
}

TEST(HelperUi, OnlyLogsMarkUpThatCannotBeShown) {
    LogRecorder log;
    Script().run("LuaHelper.DispatchEvent(104, '', nil, nil, 7)");
    EXPECT_EQ(SayOKTool::SerializeId, 7);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(HelperUi, CountsAMarginAsOnTheScreen) {
    addPixelCamera(100, 100);
    // With a size of 100, 599 is 499 past the edge and passes, while 601 is 501 past it and fails.
    // Together with -499 and -501 this pins the margin at about 500.
    EXPECT_TRUE(LuaHelper::inScreen({-499, 599, 0}));
    EXPECT_FALSE(LuaHelper::inScreen({-501, 0, 0}));
    EXPECT_FALSE(LuaHelper::inScreen({0, 601, 0}));
}

}  // namespace
}  // namespace hollin
