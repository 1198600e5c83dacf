/*
 * Checks which files a name may reach when it is given to the functions that read, write and
 * delete game files. The fixture puts files of the same names in several folders, each holding the
 * name of its place, so the length of a read shows where it went: 5 for the cache, 3 for the
 * application, 7 for outside. Two tests try names that must be refused or not found, one sets the
 * limit for full paths, and the last makes sure that ordinary names still work in every spelling.
 */
#include <algorithm>

#include "base/files.h"
#include "core/game_config.h"
#include "data/lzma.h"
#include "data/package_file.h"
#include "engine/host/application.h"
#include "resources/resource_manager.h"
#include "support/game_files.h"
#include "support/script.h"

namespace hollin {
namespace {

/// The same files in the cache, its scripts, the application's data and a folder beside those, each holding the name
/// of its place, so that a read tells where it went.
class CacheFileNames : public GameFiles {
protected:
    void SetUp() override {
        GameFiles::SetUp();
        placeFiles(cached(""), "cache");
        ship("note.txt", "app");
        // Scripts are stored compressed, unlike the other files, so this one must be compressed
        // here for its unpacked length to be 5.
        replaceFile(cached(scripts() + "note.txt"), LZMA::Compress(bytesOf("cache")));
        placeFiles(outside() + "/", "outside");
    }

    static std::string scripts() { return GameConfig::LocalMode ? "Lua/" : "LuaScripts/"; }

    // `folder` must end in a slash, or be given by `cached("")`, because the file names are simply
    // appended.
    static void placeFiles(const std::string& folder, const std::string& place) {
        PackageFile package;
        package.AddFile(place, bytesOf(place));
        replaceFile(folder + "note.txt", viewOf(place));
        replaceFile(folder + "victim.txt", viewOf(place));
        replaceFile(folder + "note.unz", package.GetBytes());
    }

    // A folder beside the cache, with the step up already resolved, so that "/../x" from the cache
    // leads to the same place.
    static std::string outside() { return absolutePath(cached("../x")); }

    // Counts lines by their fixed wording, so a change to that message must be made here too.
    static std::size_t refusals(const LogRecorder& log) {
        return std::ranges::count_if(log.messages(), [](const std::string& message) {
            return message.find("refused the unsafe file name") != std::string::npos;
        });
    }
};

TEST_F(CacheFileNames, ANameThatLeavesItsFolderIsAMissingFileAndIsNeitherWrittenNorDeleted) {
    const LogRecorder log;
    Script script;
    script.set("outside", outside());
    // The doubled percent sign makes gsub look for a literal "%s", and the brackets around the
    // call drop its second result. Loading a script raises an error when it fails, hence the
    // pcall. The final number counts the arguments given to the callback, 0 when no package was
    // read. In the last template a zero byte hides the ending from C functions, which would stop
    // there and open the real file.
    script.run(R"(
        -- What each function makes of a name, "%s" standing for the file: read lengths, "-" for nothing.
        local function answers(template)
            local function name(file) return (template:gsub("%%s", file)) end
            local function length(bytes) return bytes and tostring(bytes.Length) or "-" end
            local ok, script = pcall(ResourceManager.LoadLuaFileContent, name("note.txt"))
            local count
            GameMain.instance:StartCoroutine(AssetBundleManager.LoadPackageFile(name("note.unz"), PackageFile.New(),
                function(...) count = select("#", ...) end))
            while not count do frames(1) end
            ResourceManager.SaveFileToCachePath(name("written.txt"), "written")
            ResourceManager.RemoveFileFromCachePath(name("victim.txt"))
            return table.concat({ length(ResourceManager.ReadFileFromCachePath(name("note.txt"))),
                length(ResourceManager.FindResource(name("note.txt"))),
                length(ResourceManager.ReadFileFromApp(name("note.txt"))),
                ok and length(script) or script:match("Not find lua :") or script, count }, " ")
        end
        -- More steps up than any folder is deep, so that each of them ends at the root whatever folder it starts from.
        local up, back = ("../"):rep(40), ("..\\"):rep(40)
        local far = outside:sub(2)
        for _, template in ipairs({ up .. far .. "/%s", back .. far:gsub("/", "\\") .. "\\%s",
                                    "LuaScripts/" .. up .. far .. "/%s", "/" .. up .. far .. "/%s",
                                    "\\" .. back .. far .. "/%s", "%s\0.bak" }) do
            expect(answers(template), "- - - Not find lua : 0")
        end
    )");
    EXPECT_EQ(readTextFile(outside() + "/victim.txt"), "outside");
    EXPECT_FALSE(fileExists(outside() + "/written.txt"));
    // The template with the zero byte aims at this file in the cache itself, so it too must have
    // survived the deletions.
    EXPECT_EQ(readTextFile(cached("victim.txt")), "cache");
    EXPECT_FALSE(fileExists(cached("written.txt")));
    // Six templates go through seven functions each: four that read, one for packages, one that
    // writes and one that deletes.
    EXPECT_EQ(refusals(log), 6 * 7);
}

TEST_F(CacheFileNames, AScriptsNameIsNeverReadAsAPathOfItsOwn) {
    Script script;
    script.set("outside", outside());
    // The three names are the full path, the same without its leading slash and the same with
    // backslashes. None may be opened as it stands when it comes from a script.
    script.run(R"(
        local names = { outside .. "/note.txt", outside:sub(2) .. "/note.txt",
                        outside:gsub("/", "\\") .. "\\note.txt" }
        for _, name in ipairs(names) do
            expect(ResourceManager.FindResource(name), nil)
            expect(ResourceManager.ReadFileFromApp(name), nil)
        end
    )");
    // The client's own names keep the last resort.
    EXPECT_EQ(textOf(ResourceManager::FindResource(outside() + "/note.txt")), "outside");
}

TEST_F(CacheFileNames, AScriptsNameReadAsAPathOfItsOwnReachesOnlyTheGamesFolders) {
    replaceFile(Application::facts().persistentDataPath + "/saved.txt", "user");
    // This folder's name begins with that of the cache. A check that compared only the start of
    // the path would let it through, and since the files really exist, a missing file cannot hide
    // that.
    placeFiles(absolutePath(cached("../Cache2")) + "/", "cache2");
    const LogRecorder log;
    Script script;
    script.set("outside", outside());
    // The two numbers are the lengths read by `FindResource` and `ReadFileFromApp`. A step up is
    // allowed as long as the path ends inside, as with "/sub/../note.txt".
    script.run(R"(
        local cache, user = GameConfig.cachePath, QuarlEngine.Application.persistentDataPath
        local function lengths(name)
            local function length(bytes) return bytes and tostring(bytes.Length) or "-" end
            return length(ResourceManager.FindResource(name)) .. " " .. length(ResourceManager.ReadFileFromApp(name))
        end
        for _, row in ipairs({ { LuaHelper.S_getFilePaths(cache, "victim.txt"), "5 5" },
                               { cache .. "/sub/../note.txt", "5 5" },
                               { cache:gsub("/", "\\") .. "\\note.txt", "5 5" },
                               { user .. "/saved.txt", "4 4" },
                               { QuarlEngine.Application.streamingAssetsPath .. "/note.txt", "3 3" },
                               { cache .. "/none.txt", "- -" },
                               { outside .. "/note.txt", "- -" },
                               { cache .. "/../x/note.txt", "- -" },
                               { cache .. "2/note.txt", "- -" } }) do
            local name, answer = unpack(row)
            expect(name .. " " .. lengths(name), name .. " " .. answer)
        end
    )");
    // Only the last three rows are refused, by two functions each. The row for "none.txt" also
    // reads nothing, but its path is allowed and the file just does not exist.
    EXPECT_EQ(refusals(log), 3 * 2);
}

TEST_F(CacheFileNames, ANameThatStaysInsideReachesItsFolderInEitherForm) {
    const LogRecorder log;
    Script script;
    // A leading slash or backslash counts as the start of the folder, not of the disk.
    // `FindResource` returns 5 bytes because the cache comes before the application. The file
    // written with a backslash is read back with a slash, which shows that both mean the same
    // subfolder.
    script.run(R"(
        for _, name in ipairs({ "note.txt", "/note.txt", "\\note.txt" }) do
            expect(ResourceManager.ReadFileFromCachePath(name).Length, 5)
            expect(ResourceManager.FindResource(name).Length, 5)
            expect(ResourceManager.ReadFileFromApp(name).Length, 3)
        end
        expect(ResourceManager.LoadLuaFileContent("\\note.txt").Length, 5)
        ResourceManager.SaveFileToCachePath("sub\\written.txt", "written")
        expect(ResourceManager.ReadFileFromCachePath("/sub/written.txt").Length, 7)
        ResourceManager.RemoveFileFromCachePath("/victim.txt")
        expect(ResourceManager.ReadFileFromCachePath("victim.txt"), nil)
        local count
        GameMain.instance:StartCoroutine(AssetBundleManager.LoadPackageFile("note.unz", PackageFile.New(),
            function(...) count = select("#", ...) end))
        while not count do frames(1) end
        expect(count, 1)
    )");
    EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
}  // namespace hollin
