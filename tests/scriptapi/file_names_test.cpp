/*
 * Puts the same kinds of file inside the cache folder and beside it, then asks the file helpers
 * for both under many spellings. The files outside do exist, so an empty answer comes from a
 * refusal and not from absence, and the log is checked to confirm it. One test uses names relative
 * to the cache, the other full paths.
 */
#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "data/package_file.h"
#include "engine/host/application.h"
#include "support/game_files.h"
#include "support/pixels.h"
#include "support/script.h"

namespace hollin {
namespace {

/// A text, a picture and a package, each once in the cache and once beside the application and cache folders.
class HelperFileNames : public GameFiles {
protected:
    void SetUp() override {
        GameFiles::SetUp();
        PackageFile package;
        package.AddFile("secret", bytesOf("s"));
        // The placeholder becomes a folder named after the kind, so the text lies at txt/inside
        // and txt/outside, without an extension.
        for (const std::string& place : {cached("%s/inside"), outside() + "/%s/outside"}) {
            replaceFile(replaceAll(place, "%s", "txt"), std::string_view("words"));
            replaceFile(replaceAll(place, "%s", "png"), fourColorPicture(4).encodePng());
            replaceFile(replaceAll(place, "%s", "unz"), package.GetBytes());
        }
    }

    // The folder x is a sibling of the cache folder, so "../x" from the cache and this full path
    // lead to the same files.
    static std::string outside() { return absolutePath(cached("../x")); }
};

TEST_F(HelperFileNames, AnswerAsForAMissingFileWhenANameLeavesTheirFolders) {
    const LogRecorder log;
    Script script;
    script.set("outside", outside());
    // An answer joins the text, whether a sprite came, whether the file exists and how many
    // arguments the callback got; a miss is an empty text, false, false and 0. The name with \0
    // would reach an existing file if it were cut at that byte. The name made with sub(2) has lost
    // its root slash, which turns it into an ordinary path below the cache.
    script.run(R"(
        -- "%s" stands for the kind of file that each helper reads.
        local function answers(template)
            local function name(kind) return (template:gsub("%%s", kind)) end
            local count
            LuaHelper.LoadPackageFileAsync(name("unz"), function(...) count = select("#", ...) end)
            while not count do frames(1) end
            return table.concat({ LuaHelper.GetStreamingAssetsFileInfo(name("txt")),
                tostring(LuaHelper.GetSpriteByLocalFile(name("png"), 4, 4) ~= nil),
                tostring(LuaHelper.FileExist(name("txt"))), count }, " ")
        end
        local missing = " false false 0"
        expect(answers("%s/inside"), "words true true 1")
        for _, template in ipairs({ "../x/%s/outside", "../../x/%s/outside", "..\\x\\%s\\outside",
                                    "txt/../../x/%s/outside", outside .. "/%s/outside", "%s/inside\0.bak" }) do
            expect(answers(template), missing)
        end
        -- A name that stays inside is not taken, failing there, as a path from the root outside the game's folders.
        expect(answers(outside:sub(2) .. "/%s/outside"), missing)

        -- A URL is not a name: opening it is the request's job.
        local heard
        LuaHelper.httpRequest("file://" .. outside .. "/txt/outside", function(_, text) heard = text end, 0)
        while not heard do frames(1) end
        expect(heard, "words")
    )");
    // Six refused names times four helpers make 24 messages; others in the log are passed over.
    std::vector<std::string> refused;
    for (const std::string& message : log.messages()) {
        if (message.find("refused the unsafe file name") != std::string::npos) {
            refused.push_back(message);
        }
    }
    // The last name is refused once more, where the text helper would take it for the path of a file outside.
    EXPECT_EQ(refused.size(), 6 * 4 + 1);
}

TEST_F(HelperFileNames, AFileTextIsReadFromAFullPathInTheGamesFolders) {
    replaceFile(Application::facts().persistentDataPath + "/saved.txt", std::string_view("saved\r\n"));
    ship("shipped.txt", "shipped");
    const LogRecorder log;
    Script script;
    script.set("outside", outside());
    // "png/../txt" climbs but stays in the cache, and backslashes are taken as slashes, so both
    // are read. The carriage return before a line feed is dropped. An absent file outside gives
    // the same empty text as a refused one, but logs nothing.
    script.run(R"(
        local cache, user = GameConfig.cachePath, QuarlEngine.Application.persistentDataPath
        for _, row in ipairs({ { cache .. "/txt/inside", "words" },
                               { cache:gsub("/", "\\") .. "\\txt\\inside", "words" },
                               { cache .. "/png/../txt/inside", "words" },
                               { user .. "/saved.txt", "saved\n" },
                               { QuarlEngine.Application.streamingAssetsPath .. "/shipped.txt", "shipped" },
                               { cache .. "/none.txt", "" },
                               { outside .. "/none.txt", "" },
                               { outside .. "/txt/outside", "" } }) do
            local name, text = unpack(row)
            -- The lookup puts a "/" in front of a name that has none.
            for _, form in ipairs({ name, name:sub(2) }) do
                expect(form .. ": " .. LuaHelper.GetStreamingAssetsFileInfo(form), form .. ": " .. text)
            end
        end
    )");
    // Only the file outside that exists is refused, once in each form.
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("refused the unsafe file name"), HasSubstr("refused the unsafe file name")));
}

}  // namespace
}  // namespace hollin
