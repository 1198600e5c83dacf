#include "base/files.h"
#include "base/text.h"
#include "data/file_manager.h"
#include "data/package_file.h"
#include "data/tool_utils.h"
#include "data/user_prefs.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

/// "p", version 7, with the items a = 01 02 and b = 03.
constexpr std::string_view twoItems = "000170 00000007 0002 000161 00000002 0102 000162 00000001 03";

std::string cacheFile(const std::string& name) {
    return ToolUtils::GetWXSavePath() + "/" + name;
}

TEST(PackageFile, ScriptsLoadEditAndSaveIt) {
    const std::string path = scratchPath("package");
    replaceFile(path, fromHex(twoItems));
    Script script;
    script.set("path", path);
    script.run(R"(
        local package = PackageFile.New()
        package:AddFile("earlier", "x")
        package:Load(path)
        expect(package.name .. package.version .. package:GetFileCount(), "p72")
        expect(package:FindFile("earlier"), nil)
        package:AddFile("c", "\4")
        package:AddFile("b", "\5")
        package:RemoveFile(0)
        expect(package:FindFile("a"), nil)
        package.name = nil
        package:Load(package:Save(path))
        expect(package:GetFiles()[1], package.fileMap.c)

        for i = 3, 32768 do package:AddFile(i, "") end
        fails("len=32768", package.Save, package, path)
    )");
    EXPECT_EQ(toHex(readFile(path)),
              toHex(fromHex("00046e756c6c 00000007 0002 000162 00000001 05 000163 00000001 04")));
}

TEST(PackageFile, ACutAnywhereIsAnErrorThatKeepsTheWholeItems) {
    const Bytes whole = fromHex(twoItems);
    PackageFile package;
    for (int size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(package.Load(copyOf(ByteView(whole).first(size))), EndOfDataError) << size;
    }
    EXPECT_EQ(package.GetFileCount(), 1);
    package.Load(fromHex("0000 00000000 ffff"));
    EXPECT_EQ(package.GetFileCount(), 0);
    EXPECT_EQ(toHex(MyBinaryReader(fromHex("7fffffff 0102")).readBytes()), "0102");
}

TEST(PackageFile, AnItemThatSharesItsNameStaysFindableWhenTheOtherIsRemoved) {
    // The items a = 01, a = 02 and b.
    const Bytes twins = fromHex("0000 00000000 0003 000161 00000001 01 000161 00000001 02 000162 00000000");
    const struct {
        int removed;
        const char* found;
    } cases[] = {{0, "02"}, {1, "01"}, {2, "02"}};
    for (const auto& c : cases) {
        PackageFile package;
        package.Load(twins);
        package.RemoveFile(c.removed);
        EXPECT_EQ(toHex(package.FindFile("a")), c.found) << c.removed;
        EXPECT_EQ(package.GetFileCount(), 2);
    }
}

TEST(PackageFile, LoadsFromAUrlOrStaysAsItWas) {
    replaceFile(scratchPath("package"), fromHex(twoItems));
    const LogRecorder log;
    const auto package = std::make_shared<PackageFile>();
    Component& host = SceneObject::create()->transform();
    for (const char* name : {"package", "missing"}) {
        const RoutineHandle loading = host.startRoutine(package->LoadFromApp("file://" + scratchPath(name)));
        runFramesUntil([&] { return loading.isDone(); });
        EXPECT_EQ(package->GetFileCount(), 2);
    }
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("LoadFromApp 1 == file"), HasSubstr("LoadFromApp 2 == file")));
}

TEST(UserPrefs, KeepsTextsNumbersAndArraysInItsFile) {
    const LogRecorder log;
    Script().run(R"(
        local prefs = UserPrefs.New("user.data")
        prefs:Load()
        expect(prefs:GetString("channelCode"), nil)
        prefs:SetIntArray("lv", { 5, 6 })
        prefs:SetFloat("f", 0.1)
        prefs:SetString("n", nil)
        prefs:Save()
        prefs:SetString("long", ("x"):rep(65536))
        prefs:Save()

        prefs:Load()
        expect(prefs:GetIntArr("lv", nil)[1] + prefs:GetFloat("f", 1) + prefs:GetInt("missing", 10), 16.1)
        expect(prefs:GetString("n", "fallback"), "")
        expect(prefs:GetIntArr("f", { 9 })[0], 9)
        assert(not prefs:HasKey("long") and not pcall(prefs.GetInt, prefs, "f"))
    )");
    EXPECT_EQ(toHex(readFile(cacheFile("user.data"))),
              toHex(fromHex(
                  "00000005 00026c76 000132 00046c765f30 000135 00046c765f31 000136 000166 0003302e31 00016e 0000")));
    EXPECT_THAT(log.messages(), Contains("UserPrefs not find " + cacheFile("user.data")));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("len=65536")));
}

TEST(UserPrefs, ADamagedFileLoadsAsFarAsItCanBeRead) {
    for (const char* hex : {"00000002 000161 000131 000162 00", "00000002 000161 000131 000161 000132"}) {
        const LogRecorder log;
        replaceFile(cacheFile("user.data"), fromHex(hex));
        UserPrefs prefs("user.data");
        prefs.Load();
        EXPECT_EQ(prefs.GetInt("a"), 1);
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_EQ(log.errors().size(), 1u);
    }
}

TEST(ToolUtils, ToleratesWhatIsMissingAndRaisesTheRest) {
    const std::string a = scratchPath("folder/a"), b = scratchPath("folder/b");
    EXPECT_EQ(ToolUtils::ReadAllText(a), "");
    EXPECT_FALSE(ToolUtils::ReadAllBytes(a) || ToolUtils::ReadAllLines(a));
    ToolUtils::Copy(a, b);
    ToolUtils::Move(a, b);
    ToolUtils::Delete(a);
    EXPECT_THROW(ToolUtils::WriteAllText(a, "ab"), IoError);

    ToolUtils::CreateDirectory(ToolUtils::GetDirectoryName(a));
    ToolUtils::WriteAllText(a, "ab");
    EXPECT_EQ(toHex(readFile(a)), "efbbbf6162");
    ToolUtils::WriteAllText(b, "中\r\n\rb\n", TextEncoding::Utf16);
    EXPECT_THAT(ToolUtils::ReadAllLines(b, TextEncoding::Utf16).snapshot(), ElementsAre("中", "", "b"));
    EXPECT_THROW(ToolUtils::Copy(a, b), IoError);
    EXPECT_THROW(ToolUtils::Move(a, b), IoError);
    ToolUtils::Copy(a, b, true);
    EXPECT_EQ(ToolUtils::ReadAllText(b), "ab");
    ToolUtils::DeleteDir(scratchPath("folder"), false);
    EXPECT_FALSE(ToolUtils::ExistsDir(scratchPath("folder")));
}

TEST(FileManager, LogsEachStepOnceAndOpensFilesBothWays) {
    for (const int step : {2, 1, 2}) {
        FileManager::finishUserActionCallback(step);
    }
    const auto file = FileManager::createFileStream(cacheFile("userAction.cache"));
    MyBinaryReader reader = FileManager::createBinaryReader(file);
    EXPECT_EQ(reader.readInt(), 2);
    EXPECT_EQ(reader.readLong(), 0x2'0000'0001);
    FileManager::createBinaryWriter(*file).WriteFloat(1);
    FileManager::closeFileStream(file);
    EXPECT_THROW(reader.readByte(), StateError);
    EXPECT_EQ(toHex(readFile(FileManager::guideConfig())), "0000000200000002000000013f800000");
}

}  // namespace
}  // namespace hollin
