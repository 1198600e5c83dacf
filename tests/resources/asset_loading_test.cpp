/*
 * Checks how resources are found by short name, loaded from bundles or the application's own
 * files, cached and let go again. The fixture ships a small set of bundles in which "UI/Hud"
 * depends on "art", and most tests then ask for names through Lua or the C++ manager. What was
 * really opened is read from the log and from the list of loaded bundles. Loading at once, loading
 * step by step and replacing files at run time all work on the same static tables, so their order
 * within a test matters.
 */
#include "base/files.h"
#include "core/game_config.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene.h"
#include "resources/asset_bundle_manager.h"
#include "resources/resource_manager.h"
#include "support/game_files.h"
#include "support/script.h"

namespace hollin {
namespace {

using Manager = AssetBundleManager;

class AssetLoading : public GameFiles {
protected:
    void SetUp() override {
        GameFiles::SetUp();
        // "Lamp" exists only among the application's own files, while "Hud" exists there and in a
        // bundle, where the bundle must win.
        replaceFile(scratchPath("app/Resources/UIGame/Lamp.prefab"), R"({"name": "Lamp"})");
        replaceFile(scratchPath("app/Resources/Props/Hud.prefab"), R"({"name": "shadowed by the bundle"})");
        // The list has to be generated after the two files above are written, or it would not name
        // them.
        Manager::GenerateFileList();
        const std::string picture(textOf(Texture2D(4, 2).encodeToPng()));
        // Each entry gives a bundle's name, the bundles it depends on and its files. "Hud" is both
        // a text and a template, and the atlas name is once spelt "GongYong", to test the choice
        // by type and the disregard for case.
        startWith({
            {"art", {}, {{"sheet.png", picture}, {"gongyong.spriteatlas", R"({"sprites": [
                {"name": "panel", "texture": "sheet", "rect": [0, 0, 2, 2]}]})"}}},
            {"UI/Hud", {"art"}, {{"Hud.txt", "a text of the same name"}, {"notes.txt", "notes"}, {"Hud.prefab", R"({
                "name": "Hud", "children": [
                    {"name": "Flat", "active": false, "components": [{"type": "AtlasName", "atlasName": "GongYong"},
                        {"type": "Image", "sprite": {"asset": "gongyong", "sprite": "panel"}}]},
                    {"name": "World", "components": [{"type": "AtlasName", "atlasName": "gongyong"},
                        {"type": "SpriteRenderer", "sprite": {"asset": "gongyong", "sprite": "panel"}}]}]})"}}},
            {"lists",
             {},
             {{"CustomShaderList.prefab", R"({"name": "list", "components": [
                {"type": "ShaderList", "shaders": ["Diffuse"]}]})"},
              {"Prefab/Box.prefab", R"({"name": "Box"})"}}},
            {"town", {}, {{"Town.scene", R"({"name": "Town", "children": [{"name": "Well"}]})"}}},
            {"broken", {}, {{"lost.txt", ""}}},
        });
        // The bundle stays known by name, so "lost" can be looked up, but its file cannot be
        // opened.
        ship("broken.unz", "no zip");
    }

    // Keeps what follows the first "Load " in a message: five characters are skipped, so "Load
    // art..." gives "art...".
    std::vector<std::string> loadLines() const {
        std::vector<std::string> lines;
        for (const std::string& message : log.messages()) {
            if (const std::size_t at = message.find("Load "); at != std::string::npos) {
                lines.push_back(message.substr(at + 5));
            }
        }
        return lines;
    }

    Script script;
    LogRecorder log;
};

TEST_F(AssetLoading, ANameInAnyCaseGivesTheTemplateAfterItsDependencies) {
    // Only the Hud template enters the cache: "HUD" and "hud" share an entry, the loads with false
    // store nothing, and "unknown" yields nothing to store. Hence the size of 1.
    script.run(R"(
        local hud = ResourceManager.Load("HUD", true)
        expect(hud.name, "Hud")
        expect(ResourceManager.LoadGO("hud"), hud)
        expect(ResourceManager.Load("Notes", false).text, "notes")
        expect(ResourceManager.Load("lamp", false).name, "Lamp")
        expect(ResourceManager.Load("unknown", true), nil)
        expect(ResourceManager.GetPrefabCacheSize(), 1)
        expect(AssetBundleManager.low2OriRes["lamp"], "Lamp")
        assert(AssetBundleManager.IsUIResource("Hud") and AssetBundleManager.IsUIResource("Lamp"))
        assert(AssetBundleManager.IsResourceExists("Sheet") and not AssetBundleManager.IsUIResource("Sheet"))
    )");
    // The dependency is opened and finished before the bundle that needs it. Later loads from
    // "UI/Hud" add no lines, and neither does "lamp", which is in no bundle.
    EXPECT_THAT(loadLines(), ElementsAre("art...", "art ok", "UI/Hud...", "UI/Hud ok"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(AssetLoading, FailuresGiveNullOrAClearError) {
    // "notes" is put in the cache first, so that `LoadGO` then meets a text under that name and
    // raises an error instead of returning it.
    script.run(R"(
        expect(ResourceManager.LoadGO("Lost"), nil)
        ResourceManager.Load("notes", true)
        fails("not a template", ResourceManager.LoadGO, "notes")
        fails("key not found", AssetBundleManager.LoadAssetBundleSync, "nowhere")
        fails("Prefab/none", ResourceManager.getPrefab, "none")
        expect(ResourceManager.getPrefab(""), nil)
    )");
    const auto attempt = HasSubstr("broken.unz");
    // A bundle is tried three times before it is given up. Then the template is reported missing,
    // under its lower-case name.
    EXPECT_THAT(log.errors(), ElementsAre(attempt, attempt, attempt, "Load broken fail", "Not found prefab=lost"));
}

TEST_F(AssetLoading, StepByStepLoadsShareABundleAndNeverAnswerForWhatCannotBeAsked) {
    // No answer may come before a frame has run, except for a cached asset, whose callback runs
    // before `LoadAsync` returns. Clearing the one cached template also unloads its bundle, so a
    // second clearing finds 0.
    script.run(R"(
        local answers = {}
        for _, name in ipairs { "Hud", "notes", "lamp", "unknown", "lost" } do
            ResourceManager.LoadAsync(name, function(asset) answers[name] = asset end, true, name == "Hud")
        end
        expect(next(answers), nil)
        frames(12)
        expect(answers.Hud.name .. answers.notes.text .. answers.lamp.name, "HudnotesLamp")
        assert(not answers.unknown and not answers.lost)

        ResourceManager.LoadAsync("HUD", function(asset) answers.cached = asset end, false)
        expect(answers.cached, answers.Hud)
        expect(ResourceManager.RemovePrefabCache2(false), 1)
        expect(AssetBundleManager.GetLoadedAssetBundle("UI/Hud"), nil)
        expect(ResourceManager.RemovePrefabCache2(false), 0)
    )");
    // "Hud" and "notes" lie in the same bundle and were requested together, yet it was opened
    // once.
    EXPECT_EQ(std::ranges::count(loadLines(), "UI/Hud..."), 1);
    EXPECT_THAT(log.errors(), Contains("Miss resource: unknown"));
}

TEST_F(AssetLoading, ASynchronousLoadThatOvertakesAnotherLeavesOneBundle) {
    // Starts a load without a callback, which is still under way when the next line loads the same
    // bundle at once. The frames after that let it finish, and it must take over the open bundle
    // rather than add a second one.
    Manager::DoLoadResourceAsync("sheet", nullptr);
    Manager::LoadResourceSync("sheet");
    runFrames(6);
    EXPECT_THAT(Bundle::allLoaded(), ElementsAre(Manager::GetLoadedAssetBundle("art")));
}

TEST_F(AssetLoading, WhatWasDestroyedWithItsBundleIsLoadedAgain) {
    // Unloading the bundles destroys the assets that the caches still refer to, so a cache hit has
    // to be checked for life before it is returned. The sprite covers 2 by 2 pixels, but its
    // texture is the whole sheet, 4 wide.
    script.run(R"(
        ResourceManager.Load("hud", true)
        local panel = ResourceManager.getResSprite("panel")
        expect(ResourceManager.getSprite("GONGYONG", "panel"), panel)
        expect(ResourceManager.getResSprite("unknown"), nil)
        AssetBundleManager.UnloadAll()
        expect(ResourceManager.Load("hud", true).name, "Hud")
        panel = ResourceManager.getResSprite("panel")
        expect(panel.texture.width, 4)
        ResourceManager.ClearCache()
        fails("destroyed", function() return panel.texture end)
    )");
}

TEST_F(AssetLoading, AReplacedFileIsUnloadedAndLoadedAnew) {
    const auto old = Manager::LoadResourceSync("notes");
    Manager::OnFileBeginUpdate("art");
    Manager::OnFileBeginUpdate("UI/Hud.unz");
    // The name without ".unz" unloaded nothing, so "art" is still there, while "UI/Hud.unz"
    // removed its bundle.
    EXPECT_THAT(Manager::loadedAssetBundles.keys(), ElementsAre("art"));
    finish(Manager::OnFileUpdated("ART.unz"));
    EXPECT_THAT(Bundle::allLoaded(), IsEmpty());
    // The text outlives the bundle it came from.
    EXPECT_TRUE(isPresent(old));

    makeFolders(cached("UI"));
    // The new file goes to the cache, which takes precedence over the bundle shipped with the
    // application, as the text "new" proves.
    writeZip(cached("UI/Hud.unz"), {{"notes.txt", "new"}});
    script.run("expect(ResourceManager.Load('notes', false).text, 'new')");
}

TEST_F(AssetLoading, ACopyGetsItsPlaceAndItsSpritesByName) {
    // "Flat" is inactive and must get its sprite all the same. The second round repeats this with
    // sprites taken straight from the atlas after the cache was cleared. Unlike resource names,
    // shader names are matched with their case.
    script.run(R"(
        local parent = ResourceManager.getPrefab("Box")
        parent.transform.position = Vector3.New(5, 0, 0)
        local hud = ResourceManager.getPrefab("Hud", parent)
        expect(hud.transform.position.x, 5)
        local image = hud.transform:Find("Flat"):GetComponent(QuarlEngine.Image)
        local renderer = hud.transform:Find("World"):GetComponent(QuarlEngine.SpriteRenderer)
        for _ = 1, 2 do
            ResourceManager.initTexture(hud)
            expect(image.sprite, ResourceManager.getResSprite("panel"))
            expect(renderer.sprite, image.sprite)
            ResourceManager.ClearCache()
            image.sprite = ResourceManager.Load("gongyong", false):GetSprite("panel")
            renderer.sprite = image.sprite
        end
        expect(ResourceManager.FindCustomShader("Diffuse").name, "Diffuse")
        expect(ResourceManager.FindCustomShader("diffuse"), nil)
        expect(ResourceManager.FindCustomFont("any"), nil)
    )");
}

TEST_F(AssetLoading, ARepeatedShortNameIsReportedAndTheLaterPathWins) {
    // Lines are read in pairs of name and path, with either line ending removed. The empty line
    // ends the list, so "b" is never read, and of the two paths for "a" the second is kept.
    replaceFile(scratchPath("app/Resources/filelist.txt"), "a\r\nfirst\r\na\r\nsecond\r\n\r\nb\r\nunread\r\n");
    Resources::rescan();
    finish(Manager::Init());
    EXPECT_THAT(Manager::localResources.values(), ElementsAre("second"));
    EXPECT_THAT(log.errors(), ElementsAre("Fatal Error: duplicate resource name 'a'.path=second, first"));
}

TEST_F(AssetLoading, AnOldApiVersionLoadsTheAtlasThatATemplateAsksFor) {
    GameConfig::apiVersion = 10;
    finish(Manager::Init());
    // Without its recorded dependency the bundle no longer brings "art" along, so the sprite can
    // only come from the atlas that the template names.
    Manager::dependsTable->set("UI/Hud", nullptr);
    script.run(R"(
        local world = ResourceManager.LoadGO("Hud").transform:Find("World")
        expect(world:GetComponent(QuarlEngine.SpriteRenderer).sprite.name, "panel")
    )");
}

TEST_F(AssetLoading, CubesReplaceEveryModelButThoseNamed3d) {
    for (const char* name : {"tree", "big_3d_tree"}) {
        const auto model = createPrimitive(PrimitiveType::Sphere);
        model->setName(name);
        Manager::S_ReplaceMesh(model);
        // The comparison needs a std::string on one side, since two plain C strings would be
        // compared by address.
        const auto expected = name == std::string("tree") ? PrimitiveType::Cube : PrimitiveType::Sphere;
        EXPECT_EQ(model->getComponent<MeshFilter>()->sharedMesh(), primitiveMesh(expected));
    }
    // The cubes share a material of their own, so that changing it changes no other model.
    const auto cube = createPrimitive(PrimitiveType::Sphere);
    Manager::S_ReplaceMesh(cube);
    EXPECT_EQ(cube->getComponent<MeshRenderer>()->sharedMaterial(), Manager::material());
    EXPECT_NE(Manager::material(), Material::meshDefault());
    EXPECT_EQ(Manager::material()->shader()->name(), "Diffuse");
}

TEST_F(AssetLoading, ASceneLeavesNoBundleBehind) {
    // Changing the scene would otherwise take GameMain with it.
    Scene::find("GameMain")->keepAcrossScenes();
    finish(Manager::LoadScene("Town"));
    EXPECT_TRUE(Scene::find("Well"));
    EXPECT_THAT(Bundle::allLoaded(), IsEmpty());
    // An unknown scene must still let the routine end and reset the flag, or the game would seem
    // to be loading for good.
    finish(Manager::LoadScene("Nowhere"));
    EXPECT_FALSE(Manager::loadingScene);
}

}  // namespace
}  // namespace hollin
