/*
 * Checks how zip archives act as asset bundles and how an asset is found by name, through a
 * reference, or among the built-in resources. A small component with two reference fields is
 * registered by the fixture, so that prefabs written as JSON can point at other assets. The tests
 * write their own archives under the scratch path, load from them and compare the loaded objects
 * or the errors. Asynchronous loads advance as frames run, so a request is read only after at
 * least one frame.
 */
#include "base/files.h"
#include "base/format.h"
#include "binding/registry.h"
#include "engine/assets/asset_references.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/host/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/script.h"
#include "support/zip_files.h"

namespace hollin {
namespace {

struct Reader : Component {
    std::shared_ptr<TextAsset> text;
    Handle<SceneObject> next;
};

class Content : public testing::Test {
protected:
    Content() { Registry().component<Reader>("Reader").field<&Reader::text>("text").field<&Reader::next>("next"); }

    static std::shared_ptr<Bundle> bundleOf(const std::string& name, const ZipEntries& entries) {
        return Bundle::loadFromFile(writeZip(scratchPath(name), entries));
    }

    // Builds the JSON of a prefab whose Reader refers to one asset: readerOf("note") sets "text"
    // to {"asset": "note"}. Both strings are pasted in unescaped, so a quote or backslash in
    // either would break the JSON.
    static std::string readerOf(const std::string& asset, const std::string& field = "text") {
        return R"({"components": [{"type": "Reader", ")" + field + R"(": {"asset": ")" + asset + R"("}}]})";
    }
};

TEST_F(Content, AnAssetGoesByItsPathOrFileNameInAnyCaseAndByItsClass) {
    const auto bundle =
        bundleOf("a.unz", {{"old/Note.txt", "old"}, {"note.txt", "\xEF\xBB\xBFnew"}, {"UI/Note.prefab", "{}"}});

    // Two texts share this file name, and the one at the root is returned. Its leading byte order
    // mark is not part of the text.
    EXPECT_EQ(bundle->load<TextAsset>("NOTE")->text(), "new");
    EXPECT_EQ(bundle->load<TextAsset>("Old/note.TXT")->text(), "old");
    EXPECT_EQ(bundle->load("note"), bundle->load<SceneObject>("ui/note"));
    EXPECT_EQ(bundle->load("note")->name(), "Note");
    // The path exists, but as a text, so asking for an object there gives null.
    EXPECT_EQ(bundle->load<SceneObject>("old/note"), nullptr);
    EXPECT_EQ(bundle->loadAll<TextAsset>().size(), 2u);
    // A folder's name selects what lies below it, here old/Note.txt alone.
    EXPECT_EQ(bundle->loadAll("OLD").size(), 1u);
}

TEST_F(Content, APackageHoldsBundlesAndBuiltInResources) {
    const std::string inner = readTextFile(writeZip(scratchPath("inner"), {{"a.txt", "inside"}}));
    Application::facts().dataPath =
        writeZip(scratchPath("game.apk"), {{"assets/ui.unz", inner}, {"Resources/b.txt", "B"}});

    // The path runs on through the package into one of its entries, so the bundle is opened
    // without being unpacked to a file first.
    const auto request = Bundle::loadFromFileAsync(scratchPath("game.apk/assets/ui.unz"));
    EXPECT_FALSE(request->isDone());
    runFrames(1);
    EXPECT_EQ(request->bundle()->load<TextAsset>("a")->text(), "inside");
    EXPECT_EQ(Bundle::loadFromMemory(bytesOf(inner))->load<TextAsset>("a")->text(), "inside");
    EXPECT_EQ(Resources::load<TextAsset>("b")->text(), "B");
}

TEST_F(Content, ReferencesReachOtherBundlesAndThenTheBuiltInResources) {
    replaceFile(scratchPath("app/Resources/shared.txt"), "built in");
    const ZipEntries user = {{"user.prefab", readerOf("shared")}};
    // The bundle's type depends on the lambda's argument, so the template keyword is needed for
    // the compiler to read the angle brackets as template arguments.
    const auto textIn = [](const auto& bundle) {
        return bundle->template load<SceneObject>("user")->template getComponent<Reader>()->text;
    };

    EXPECT_EQ(textIn(bundleOf("first", user))->text(), "built in");
    const auto shared = bundleOf("shared", {{"shared.txt", "bundled"}});
    // The same prefab now resolves to the bundled text, because an open bundle is searched before
    // the built-in resources.
    EXPECT_EQ(textIn(bundleOf("second", user)), shared->load("shared"));
}

TEST_F(Content, AnAtlasThatIsNowhereIsAskedForOnce) {
    std::vector<std::string> asked;
    atlasRequested().add([&](const std::string& name, const AtlasReply& reply) {
        asked.push_back(name);
        const ZipEntries art = {{"icons.png", std::string(textOf(fourColorPicture().encodePng()))},
                                {"icons.spriteatlas", R"({"texture": "icons", "sprites": [{"name": "coin"}]})"}};
        reply(bundleOf("art", art)->load(name));
    });
    const std::string coin =
        R"({"components": [{"type": "SpriteRenderer", "sprite": {"asset": "icons", "sprite": "coin"}}]})";
    const auto bundle = bundleOf("screens", {{"a.prefab", coin}, {"b.prefab", coin}});

    for (const auto& object : bundle->loadAll<SceneObject>()) {
        EXPECT_EQ(required(object->getComponent<SpriteRenderer>()->sprite).name(), "coin");
    }
    // Both prefabs name the atlas, but the second finds the one already delivered for the first.
    EXPECT_THAT(asked, ElementsAre("icons"));
}

TEST_F(Content, UnloadingDestroysTheLoadedObjectsOnlyWhenAsked) {
    for (const bool withObjects : {false, true}) {
        const auto bundle = bundleOf("a", {{"user.prefab", readerOf("note")}, {"note.txt", "x"}});
        const Handle<SceneObject> original = bundle->load<SceneObject>("user").get();
        const Handle<SceneObject> copy = instantiate(*original);
        bundle->unload(withObjects);

        // Either kind of unload ends the bundle itself: the pointer is still set, but the bundle
        // no longer counts as present and loads nothing.
        EXPECT_FALSE(isPresent(bundle) || bundle->load("note"));
        EXPECT_EQ(!original, withObjects);
        // The copy survives both times, but it shares the bundle's text instead of owning a
        // duplicate, so it loses that text when the loaded objects go.
        EXPECT_EQ(!isPresent(copy->getComponent<Reader>()->text), withObjects);
    }
}

TEST_F(Content, OnlyUnusedAssetsAreFreed) {
    const auto bundle =
        bundleOf("a", {{"held.prefab", readerOf("a")}, {"free.prefab", readerOf("b")}, {"a.txt", ""}, {"b.txt", ""}});
    // The Handle counts as a use and keeps the prefab and its text. The weak_ptr below does not,
    // so nothing holds the other prefab once the bundle is unloaded.
    const Handle<Reader> held = bundle->load<SceneObject>("held")->getComponent<Reader>();
    const std::weak_ptr<Object> unused = bundle->load<SceneObject>("free")->getComponent<Reader>()->text;
    bundle->unload(false);

    Resources::unloadUnusedAssets();
    runFrames(1);
    EXPECT_TRUE(held && isPresent(held->text));
    EXPECT_TRUE(unused.expired());
}

TEST_F(Content, DamageGivesAnErrorThatNamesTheFile) {
    const LogRecorder log;
    replaceFile(scratchPath("bad.unz"), "not a zip");
    EXPECT_EQ(Bundle::loadFromFile(scratchPath("bad.unz")), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("bad.unz")));

    const auto bundle = bundleOf("a", {{"cut.prefab", "{"}, {"loop.prefab", readerOf("loop", "next")}});
    EXPECT_THAT(errorOf([&] { bundle->load("cut"); }), HasSubstr("cut.prefab"));
    // This prefab refers to itself, which has to end in an error and not in endless loading.
    EXPECT_THAT(errorOf([&] { bundle->load("loop"); }), HasSubstr("loop.prefab"));

    // An asynchronous load does not throw for the same damage; it finishes without an asset.
    const auto request = bundle->loadAsync("cut");
    runFrames(1);
    EXPECT_TRUE(request->isDone() && !request->asset());
}

TEST_F(Content, ASceneLoadsStepByStepAndAMissingOneLeavesThePresent) {
    ZipEntries entries;
    std::string children = R"({"name": "Gate"})";
    for (int i = 0; i < 9; ++i) {
        entries.emplace_back(concat(i, ".txt"), "x");
        children += "," + readerOf(toText(i));
    }
    entries.emplace_back("maps/Town.scene", R"({"children": [)" + children + "]}");
    // The returned pointer is dropped, yet the bundle stays open, which is how the script can find
    // the scene by name.
    bundleOf("town", entries);
    // Progress must rise in each frame, so a frame that loads nothing fails the test. The nine
    // texts give the loader enough work for more than three frames.
    Script().run(R"(
        local Scene, SceneObject = QuarlEngine.Scene, QuarlEngine.SceneObject
        SceneObject.New("Old")
        local missing = Scene.LoadAsync("nowhere")
        frames(1)
        assert(missing.isDone and SceneObject.Find("Old"))

        local load, steps = Scene.LoadAsync("town"), 0
        while not load.isDone do
            local before = load.progress
            frames(1)
            steps = steps + 1
            assert(load.progress > before)
        end
        assert(steps > 3 and load.progress == 1)
        assert(Scene.name == "Town" and SceneObject.Find("Gate") and not SceneObject.Find("Old"))
    )");
}

}  // namespace
}  // namespace hollin
