/*
 * Drives the start-up views on a small screen: the loading bar, the message box, the progress view
 * and the overlay with the profiler. The fixture starts a client and ships a replacement for the
 * view's script, which writes down each event it gets. Pictures and settings have to be in place
 * before a view is loaded or a box is shown, because the tests expect them to shape it as it
 * opens. Results are read from the components, the drawn pixels and the recorded log.
 */
#include "core/start_views.h"

#include "core/game_config.h"
#include "core/game_main.h"
#include "core/ui_game_start.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"

namespace hollin {
namespace {

class StartViews : public testing::Test {
protected:
    // The members already exist when this body runs, so the script is shipped after the client has
    // started but before a test loads the view.
    StartViews() {
        Screen::setSize(480, 200);
        runFrames(1);
        shipScript("preinit/UI_GameStart.lua", R"(
            heard = ""
            UI_GameStart_Awake = nil
            function UI_GameStart_Event(code, box) heard = heard .. code .. box.name end
        )");
    }

    static void shipPicture(const std::string& name, int width, int height) {
        shipFile(name, textOf(Picture::filled(width, height, colors::red).encodePng()));
    }

    // The frame comes first because the object may have been opened in the current one. Its world
    // position is then projected through the UI camera to a screen point.
    static void click(const std::string& name) {
        runFrames(1);
        clickAt(GameMain::uiCamera()->worldToScreenPoint(Scene::find(name)->transform().position()).xy());
    }

    // Members are built in this order, so log starts recording only after the client is up.
    Client client;
    LogRecorder log;
};

TEST_F(StartViews, TheBarTakesLoosePicturesAndTheConfiguredLayout) {
    shipPicture("progressback.png", 300, 40);
    // A file that is no picture must leave the front bar usable at its height of 24 and log no
    // error.
    shipFile("progressfront.png", "not a picture");
    GameConfig::setConfig("hfullScreen", "1");
    GameConfig::setConfig("bottomdis", "54");
    GameMain::instance->LoadView(GameMain::startView);
    runFrames(20);

    const UI_GameStart& view = *UI_GameStart::instance;
    // The canvas is 1080 units high for 200 pixels, so the full width is 1080 * 480 / 200 = 2592
    // units. In the same scale the 54 units of bottomdis are 10 pixels, the row where red is
    // looked for below.
    EXPECT_NEAR(view.sliderBgRt->rect().width, 1080.0f * 480 / 200, 0.1f);
    EXPECT_EQ(view.sliderBgRt->rect().height, 40);
    EXPECT_EQ(view.sliderFgRt->rect().size(), (Vector2{view.sliderBgRt->rect().width, 24}));
    EXPECT_NEAR(view.waitingGo->transform().localEulerAngles().z, 90, 0.1f);
    EXPECT_EQ(Scene::find("Version")->getComponent<Text>()->text(), "版本号：" + GameConfig::clientVersion);
    EXPECT_THAT(drawnScreen().at(2, 10), IsColor(colors::red));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(StartViews, OneMessageBoxIsOpenUntilAClickAnswersIt) {
    GameMain::instance->LoadView(GameMain::startView);
    GameMain::showMessage("first", "No", "Yes");
    // A message that comes while a box is open is dropped, not queued: the text stays "first", and
    // after the click no box is left.
    GameMain::showMessage("second", "", "");
    EXPECT_EQ(Scene::find("m_Content_Text")->getComponent<Text>()->text(), "first");
    EXPECT_EQ(Scene::find("m_GO_Go")->getComponent<Image>()->type(), Image::Type::Simple);
    click("m_Cancel_Btn");
    EXPECT_FALSE(GameMain::messageBoxGo);

    shipPicture("msgboxbg.png", 800, 400);
    // With an empty label the cancel button does not exist at all. The shipped background also
    // changes the image from Simple to Sliced.
    GameMain::showMessage("third", "", "Yes");
    EXPECT_FALSE(Scene::find("m_Cancel_Btn"));
    EXPECT_EQ(Scene::find("m_GO_Go")->getComponent<Image>()->type(), Image::Type::Sliced);
    click("m_Ensure_Btn");
    EXPECT_EQ(client.run("return heard"), Any("-1000UI_MessageBox(Clone)-1001UI_MessageBox(Clone)"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(StartViews, TheProgressViewRoundsDownAndSpins) {
    GameMain::instance->LoadView("GameStart/UI_UpdateLoading");
    runFrames(75);
    UI_UpdateLoading& view = *Scene::findComponents<UI_UpdateLoading>().at(0);
    // The text is cut, not rounded: 0.999 gives 99%, while the bar keeps the exact 0.999.
    view.SetPrecess("files", 0.999f);
    EXPECT_EQ(view.stateInfo->text() + view.percentInfo->text(), "files99%");
    EXPECT_EQ(view.processBar->fillAmount(), 0.999f);
    EXPECT_NEAR(Scene::find("Waiting")->transform().localEulerAngles().z, 90, 6.1f);
}

TEST_F(StartViews, TheOverlayRunsTheProfiler) {
    client.run("GameMain.instance:SetFpsEnabled(true)");
    for (int clicks = 0; clicks < 2; ++clicks) {
        runFrames(1);
        clickAt({50, 200 - 48});
        // This gives the profiler work inside hollin/vector3.lua after each click, and that name
        // must then turn up in the log.
        client.run("for _ = 1, 10000 do local _ = Vector3.one end");
    }
    EXPECT_THAT(log.messages(), Contains(HasSubstr("hollin/vector3.lua")));
}

}  // namespace
}  // namespace hollin
