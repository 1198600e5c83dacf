/*
 * Checks where file lookups find their data and how a script package is unpacked into the cache
 * folder. FileLookup puts files in the shipped, user and cache places and compares the synchronous
 * read with the step-by-step one. ScriptExtraction ships a package, extracts it and looks at the
 * resulting files and at luaversion, the marker that says which version the scripts came from.
 * Paths, tables and flags are static in the resource classes, so the tests set them before the
 * calls that depend on them.
 */
#include "base/files.h"
#include "base/format.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/lzma.h"
#include "data/package_file.h"
#include "data/zip_writer.h"
#include "engine/host/application.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_file_manager.h"
#include "resources/package_folder.h"
#include "resources/resource_manager.h"
#include "support/game_files.h"
#include "support/script.h"

namespace hollin {
namespace {

using Files = AssetFileManager;

// A null result reads as "null" and an empty file as an empty string, so a comparison tells the
// two apart.
std::string textIn(const Bytes& bytes) {
    return bytes ? std::string(textOf(bytes)) : "null";
}

std::string packed(std::string_view text) {
    return textIn(LZMA::Compress(viewOf(text)));
}

class FileLookup : public GameFiles {
protected:
    static std::string readStepByStep(const std::string& name) {
        // The request takes the name in and carries the data out, so it has to live until finish
        // returns.
        Files::LoadFileRequest request(name);
        finish(Files::LoadFileAsync(request));
        return textIn(request.data);
    }
};

TEST_F(FileLookup, ADownloadShadowsTheShippedFileUntilItIsDeleted) {
    ship("a/b.txt", packed("shipped"));
    replaceFile(cached("a/b.txt"), "downloaded");
    EXPECT_EQ(textIn(Files::LoadFileSync("a/b.txt")), "downloaded");
    removeFile(cached("a/b.txt"));
    EXPECT_EQ(textIn(Files::LoadFileSync("a/b.txt")), "shipped");
    EXPECT_EQ(readStepByStep("a/b.txt"), "shipped");
    // LoadDownloadFile does not fall back to shipped files. Its failure here also shows that the
    // reads above left no copy in the cache.
    EXPECT_FALSE(Files::LoadDownloadFile("a/b.txt"));
    EXPECT_FALSE(Files::IsFileExists("A/b.txt"));
    EXPECT_EQ(readStepByStep("missing"), "null");
}

TEST_F(FileLookup, OnlyTheSynchronousReadUnwrapsAZipContainer) {
    // The explicit length of 11 keeps the two zero bytes, at which a plain C string would end.
    const std::string container = std::string("QVCSZIP\0\0\xFD\xE9", 11) + textIn(zipOneEntry("a", viewOf("in"), 1));
    ship("zipped", container);
    EXPECT_EQ(textIn(Files::LoadFileSync("zipped")), "in");
    EXPECT_EQ(readStepByStep("zipped"), container);
}

TEST_F(FileLookup, AnEntryOfThePackageIsCopiedOutStillPacked) {
    Application::facts().platform = RuntimePlatform::Android;
    Application::facts().dataPath =
        writeZip(scratchPath("game.zip"), {{"assets/list", packed("rows")}, {"assets/empty", ""}});
    // The lookup paths follow from the platform and the data path, so this call has to come after
    // both are changed.
    Files::InitPathInfo();
    // assets/list is found under the name "list". The length is that of the packed bytes, not the
    // 4 of "rows".
    EXPECT_EQ(Files::GetFileLength(Files::FindFile("list")), packed("rows").size());
    EXPECT_EQ(readStepByStep("list"), "rows");
    EXPECT_EQ(readTextFile(cached("list")), packed("rows"));
    // An empty entry counts as not existing, yet reading it gives an empty string and not null.
    EXPECT_FALSE(Files::IsFileExists("empty"));
    EXPECT_EQ(textIn(Files::LoadFileSync("empty")), "");

    const LogRecorder log;
    EXPECT_EQ(readStepByStep("missing"), "null");
    EXPECT_THAT(log.messages(), Contains(HasSubstr("LoadFileAsync failed == ")));
}

TEST_F(FileLookup, ScriptsComeFromTheCacheThenTheUserFolderThenTheApplication) {
    GameConfig::LocalMode = false;
    // The backslash acts as a folder separator, so the script is found at LuaScripts/ui/Hud.lua,
    // while the error repeats the name as it was asked for.
    const auto script = [] { return textIn(ResourceManager::LoadLuaFileContent("ui\\Hud.lua")); };
    EXPECT_EQ(errorOf(script), "Not find lua :ui\\Hud.lua");
    ship("LuaScripts/ui/Hud.lua", packed("shipped"));
    EXPECT_EQ(script(), "shipped");
    replaceFile(scratchPath("user/LuaScripts/ui/Hud.lua"), "user");
    EXPECT_EQ(script(), "user");
    Script().run(R"(ResourceManager.SaveFileToCachePath("LuaScripts/ui/Hud.lua", "cached"))");
    EXPECT_EQ(script(), "cached");
    ResourceManager::RemoveFileFromCachePath("/LuaScripts/ui/Hud.lua");
    EXPECT_EQ(script(), "user");
}

TEST_F(FileLookup, AnUnreadableListStopsTheStartAndAMissingOneDoesNot) {
    finish(AssetBundleManager::Init());
    EXPECT_TRUE(AssetBundleManager::ready);
    for (const char* name : {"depends.xml", "versions2.xml"}) {
        ship(name, "ZEKLZ and no stream");
        finish(AssetBundleManager::Init());
        EXPECT_FALSE(AssetBundleManager::ready) << name;
    }
    EXPECT_TRUE(Files::loadError);
}

class ScriptExtraction : public GameFiles {
protected:
    // The version is both the content of each script and the table entry of the package, and that
    // entry is what the marker is compared with.
    static void shipPackage(const std::string& version, const std::vector<std::string>& names) {
        PackageFile package;
        for (const std::string& name : names) {
            package.AddFile(name, bytesOf(version));
        }
        ship("Lua/luascripts.unz", LZMA::Compress(package.GetBytes()));
        Files::versionsTable.set("Lua/luascripts.unz", version);
    }

    static std::vector<std::string> extract(bool force) {
        finish(AssetBundleManager::ExtractLuaScripts(force));
        return listFiles(cached("LuaScripts"), Depth::Recursive);
    }
};

TEST_F(ScriptExtraction, RunsOnlyForAnotherVersionOrByForce) {
    shipPackage("one", {"base/a.lua", "b.lua"});
    EXPECT_THAT(extract(false), ElementsAre("b.lua", "base/a.lua"));
    // The deleted script reveals whether an extraction ran: it stays away while the marker equals
    // the table entry and comes back by force.
    removeFile(cached("LuaScripts/b.lua"));
    EXPECT_THAT(extract(false), ElementsAre("base/a.lua"));
    EXPECT_THAT(extract(true), ElementsAre("b.lua", "base/a.lua"));

    shipPackage("two", {"c.lua"});
    // Another version rebuilds the folder, so the scripts of the first package are gone and not
    // mixed with the new one.
    EXPECT_THAT(extract(false), ElementsAre("c.lua"));
    EXPECT_EQ(readTextFile(cached("luaversion")), "two");

    Files::versionsTable.clear();
    extract(false);
    EXPECT_FALSE(fileExists(cached("luaversion"))) << "nothing vouches for an unlisted package";
}

TEST_F(ScriptExtraction, AMalformedPackageLeavesTheScriptsAndTheMarker) {
    shipPackage("one", {"a.lua"});
    extract(false);
    for (const char* name : {"../escaped.lua", "/absolute.lua", "a\\..\\..\\b.lua"}) {
        // The flag is static and would still be set from the previous pass.
        AssetBundleManager::loadError = false;
        shipPackage("two", {"harmless.lua", name});
        // One bad name turns down the whole package before anything is written, so harmless.lua is
        // missing too and the old scripts remain.
        EXPECT_THAT(extract(false), ElementsAre("a.lua")) << name;
        EXPECT_EQ(readTextFile(cached("luaversion")), "one");
        EXPECT_TRUE(AssetBundleManager::loadError);
    }
}

TEST_F(ScriptExtraction, AnExtractionThatFailsHalfWayLeavesNoMarker) {
    shipPackage("one", {"a.lua"});
    extract(false);
    // "clash" becomes a file, so no folder of that name can be made for clash/b.lua and the
    // extraction fails after it has begun. With the marker gone, the half-written folder does not
    // pass for either version.
    shipPackage("two", {"clash", "clash/b.lua"});
    extract(false);
    EXPECT_FALSE(fileExists(cached("luaversion")));
}

TEST_F(ScriptExtraction, TheFramesGoOnWhileAPackageIsWritten) {
    const auto package = std::make_shared<PackageFile>();
    for (int index = 0; index < 25; ++index) {
        package->AddFile(concat("s", index, ".lua"), bytesOf("x"));
    }
    const std::string folder = cached("LuaScripts/");
    bool rebuilt = false;
    GameMain::instance->startRoutine(rebuildFolder(folder, package, rebuilt));
    std::vector<std::size_t> writtenBeforeEachFrame;
    for (int frame = 0; frame < 10 && !rebuilt; ++frame) {
        writtenBeforeEachFrame.push_back(listFiles(folder).size());
        runFrames(1);
    }
    // The start writes one file before the first frame, and each of the next two frames adds ten:
    // 1, 11, 21. The third frame writes the last four and sets rebuilt, which ends the loop.
    EXPECT_THAT(writtenBeforeEachFrame, ElementsAre(1, 11, 21));
    EXPECT_EQ(listFiles(folder).size(), 25);
}

TEST_F(ScriptExtraction, ScriptsGetAPackageOrNothing) {
    shipPackage("one", {"a.lua"});
    Script script;
    const auto load = [&](const char* path) {
        // The argument count comes first in got, so a callback without arguments, 0, differs from
        // one that was passed nil, 1. The package is then at got[2].
        const Any function = script.run("return function(...) got = { select('#', ...), ... } end");
        const LuaFunction callback(sharedOf(*function.objectAs<LuaReference>()));
        finish(AssetBundleManager::LoadPackageFile(path, std::make_shared<PackageFile>(), callback));
    };
    load("Lua/luascripts.unz");
    script.run("expect(got[2]:GetFile(0).name, 'a.lua')");
    load("missing.unz");
    script.run("expect(got[1], 0)");
}

}  // namespace
}  // namespace hollin
