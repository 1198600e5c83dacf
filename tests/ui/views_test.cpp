/*
 * Runs the tips view, two drawing helpers and a language table through their public calls, letting
 * frames pass so that timed effects play out. The fixture shares one view and one log recorder
 * within a test; parts of the view are found by path once a call has built them. Clicks go to a
 * control's screen position, and drawing is judged by reading pixels back. The language tests need
 * no scene: they load a table from text and look entries up again.
 */
#include "engine/host/device.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "ui/views/language_base.h"
#include "ui/views/system_tips.h"
#include "ui/views/ui_tools.h"

namespace hollin {
namespace {

using UI00::UI_Base;
using UI02::UI_SystemTips;

// Members are initialised before SetUp, so tips is fetched before the screen gets its size. The
// template is loaded on first use rather than by GetInstance, so a test can still change
// prefabPath.
class SystemTips : public testing::Test {
protected:
    void SetUp() override { Screen::setSize(480, 270); }

    Transform& part(std::string_view path) { return *tips->rectTransform()->find(path); }
    int flyingCards() {
        return static_cast<int>(part("C_HintsCardFather").sceneObject().getComponentsInChildren<Text>().size());
    }

    std::shared_ptr<UI_SystemTips> tips = UI_SystemTips::GetInstance();
    LogRecorder log;
};

TEST_F(SystemTips, TheBoxOpensAnswersClosesAndReopens) {
    std::string answers;
    // The length of answers picks the box: at 0 and 1 it is the two-button one, at 2 the one with
    // confirm2Button. A lost click would leave the string short and open the wrong box for the
    // next button.
    for (const char* button : {"cancelButton", "confirmButton", "confirm2Button"}) {
        if (answers.size() < 2) {
            tips->S_TipsView2("提示", "Sell it?", [&](bool confirmed) { answers += confirmed ? 'y' : 'n'; });
        } else {
            tips->S_TipsView("提示", "Sold", [&] { answers += '!'; });
        }
        runFrames(45);
        clickAt(part(concat("tipsView/view/", button)).position().xy());
        runFrames(45);
        EXPECT_FALSE(part("tipsView").sceneObject().activeSelf());
        EXPECT_FALSE(UI_Base::Close<UI_SystemTips>()->m_isOpen());
    }
    EXPECT_EQ(answers, "ny!");
    EXPECT_EQ(tips->rectTransform()->parent()->name(), "uiLayer_4front");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SystemTips, ToastCardsAreReusedButNotAcrossADestroyedView) {
    for (int life = 0; life < 2; ++life) {
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 4; ++i) {
                tips->S_Toast("Saved");
            }
            runFrames(110);
            EXPECT_EQ(flyingCards(), 4);
            const Handle<Text> card = part("C_HintsCardFather").sceneObject().getComponentInChildren<Text>();
            EXPECT_NEAR(card->transform().position().y, part("toast").position().y, 1);
            runFrames(10);
            EXPECT_EQ(flyingCards(), 0);
            // Six children remain after the second round as after the first, so finished cards are
            // kept for reuse although flyingCards() no longer finds them.
            EXPECT_EQ(part("C_HintsCardFather").childCount(), 6);
        }
        // tips keeps pointing at the same object, whose next S_Toast must build a new view with
        // its own cards.
        UI_SystemTips::S_DestroyInstance();
        runFrames(1);
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SystemTips, TheSpinnerTurnsUntilItIsClosed) {
    tips->S_TipsWaitOpen("Wait");
    runFrames(1);
    const float start = part("tipsWait/rotateImage").localEulerAngles().z;
    runFrames(30);
    tips->S_TipsWaitClose();
    runFrames(30);
    // Thirty frames of turning give 50 degrees; had the spinner gone on through the thirty frames
    // after closing, the difference would be about 100.
    EXPECT_NEAR(part("tipsWait/rotateImage").localEulerAngles().z - start, 50, 0.1);
}

TEST_F(SystemTips, AMissingTemplateIsLoggedAndASecondViewReplacesTheFirst) {
    UI_SystemTips::prefabPath = "Views/Resources/Lost.prefab";
    tips->S_Toast("Saved");
    EXPECT_THAT(log.errors(), ElementsAre("错误.____Lost.__加载失败"));
    // The path is static, so the reset lets this view load at last and also keeps the lost path
    // out of later tests.
    UI_SystemTips::prefabPath.reset();
    EXPECT_TRUE(UI_Base::Open<UI_SystemTips>()->m_isOpen());

    const auto second = UI_Base::create<UI_SystemTips>();
    EXPECT_FALSE(tips->rectTransform());
    EXPECT_EQ(UI_SystemTips::GetInstance(), second);
    // The log still holds the load error from above, hence back().
    EXPECT_EQ(log.errors().back(), "错误..重复创建UI.......UI02.UI_SystemTips");
}

TEST(ViewFramework, MakesAPortraitCanvasAndFindsControlsByPath) {
    Screen::setSize(270, 480);
    const LogRecorder log;
    const std::shared_ptr<UI_SystemTips> tips = UI_SystemTips::GetInstance();
    tips->S_TipsWaitOpen("Wait");
    const Handle<CanvasScaler> scaler = UI_Base::o_canvas()->sceneObject().getComponent<CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1080, 1920));
    EXPECT_EQ(tips->GetControl<RectTransform>(""), tips->rectTransform());
    EXPECT_EQ(tips->GetControl<Text>("text", tips->GetControl<RectTransform>("tipsWait"))->text(), "Wait");
    EXPECT_FALSE(tips->GetControl<Text>("tipsWait/none"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("获取UI组件错误____组件==null___tipsWait/none")));
}

TEST(UITools, GreyAndTheGleamAreDrawn) {
    SceneObject& screen = addScreen(40, 40);
    const auto image = addWidget<Image>(screen, {0, 0, 40, 40});
    image->setColor({1, 0, 0, 1});
    UI00::C_UITools::S_SetUIGray(screen.transform(), true, true);
    // Pure red becomes an even grey of 0.299 * 255 = 76, red's share in the usual luminance
    // formula.
    EXPECT_THAT(drawnScreen().at(20, 20), IsColor({76, 76, 76}));
    UI00::C_UITools::S_SetUiLogoLight(*image, true);
    runFrames(10);
    const Picture halfway = drawnScreen();
    EXPECT_THAT(halfway.at(20, 20), IsColor(colors::white, 60));
    // Red again, not 76: the gleam has replaced the grey look, and at this moment it has not
    // touched the left edge.
    EXPECT_THAT(halfway.at(5, 20), IsColor(colors::red));
}

struct Language final : UI00::C_LanguageBase {
    std::string GetLanguageDataPath() const override { return {}; }
    const Table* GetDataDicDic() const override { return &texts; }
    void S_LcadLanguageData(SystemLanguage, Table table) override { texts = std::move(table); }
    void S_SettingDefaultLanguage(Transform&) override {}

    Table texts;
};

TEST(LanguageTable, FindsTextsByUnitAndKey) {
    Device::facts().locale = "zh_CN";
    EXPECT_EQ(Language::S_GetSystemLanguageType(), SystemLanguage::Chinese);
    Language language;
    // A group names its unit in a "#unit*#" entry, here bag. Spaces and line breaks around and
    // inside a text are dropped, so the broken value is found as one word; "x" and "stray" lack a
    // key and value and do no harm.
    language.S_LcadData(SystemLanguage::Chinese, "x@#*-+@#unit*# )#=>( bag )#&--#\r\n ok )#=>(  确\n定 )#&--#stray");
    EXPECT_EQ(language.FindLanguage({"bag", "ok"}), "确定");
    EXPECT_EQ(language.FindLanguage({"bag", "no"}), "null");
    EXPECT_EQ(language.FindLanguage({"bag", "ok", "more"}), "null");
}

TEST(LanguageTable, AGroupThatNamesNoUnitCostsOnlyItself) {
    Language language;
    // Three groups: bag, one with an entry but no unit, and shop. The middle one is skipped and
    // parsing goes on, which leaves two units.
    language.S_LcadData(SystemLanguage::English,
                        "#unit*# )#=>( bag )#&--#ok )#=>( Fine@#*-+@lost )#=>( Gone@#*-+@#unit*# )#=>( shop )#&--#"
                        "buy )#=>( Buy");
    EXPECT_EQ(language.FindLanguage({"bag", "ok"}), "Fine");
    EXPECT_EQ(language.FindLanguage({"shop", "buy"}), "Buy");
    EXPECT_EQ(language.texts.size(), 2);
}

}  // namespace
}  // namespace hollin
