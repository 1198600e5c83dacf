#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/start_views.h"
#include "diagnostics/desktop/folder_browser_helper.h"
#include "diagnostics/desktop/ui_editor_update.h"
#include "diagnostics/desktop/windows_api.h"
#include "engine/host/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/game_files.h"
#include "support/http_peer.h"

namespace hollin {
namespace {

using namespace std::literals;
using testing::StartsWith;

/// Trusts the files that begin with "signed", and notes what it is asked to do.
struct FakeWindows final : WindowsApi {
    static FakeWindows& install() {
        current() = std::make_shared<FakeWindows>();
        return static_cast<FakeWindows&>(*current());
    }

    bool isSignatureValid(const std::u16string& path) override {
        return readTextFile(fromUtf16(path)).starts_with("signed");
    }

    void startElevated(const std::u16string& program, const std::u16string&) override {
        const std::string content = readTextFile(fromUtf16(program));
        if (contains(content, "broken")) {
            throw std::runtime_error("not a program");
        }
        calls.push_back("start " + content);
    }

    std::string runCommandInterpreter(const std::u16string& line) override {
        return calls.emplace_back(fromUtf16(line));
    }
    void openInExplorer(const std::u16string&) override {}
    std::vector<Process> runningProcesses() override {
        return {{1, u"a.exe"}, {2, u"MyUpdater.exe"}, {3, u"updater.exe"}};
    }
    void endProcess(std::uint32_t id) override { calls.push_back(concat("end ", id)); }
    bool GetOpenFileName(OpenFileName&) override { return false; }

    bool GetSaveFileName(OpenFileName& dialog) override {
        for (std::u16string_view part = dialog.filter; !part.empty(); part = part.data() + part.size() + 1) {
            calls.push_back(fromUtf16(part));
        }
        return toUtf16(choice).copy(dialog.file, dialog.maxFile) > 0;
    }

    ItemList SHBrowseForFolder(OpenDialogDir&) override { return choice.empty() ? nullptr : std::make_shared<int>(); }
    bool SHGetPathFromIDList(const ItemList&, char16_t* path) override { return toUtf16(choice).copy(path, 260) > 0; }

    std::vector<std::string> calls;
    std::string choice;
};

class EditorUpdate : public GameFiles {
protected:
    void SetUp() override {
        GameFiles::SetUp();
        Application::facts().version = "1.2";
        GameConfig::dispatch = server.url("");
        ship("UpdateUIEditor.exe", "signed old");
        ship("zip.dll", "library");
        ship("update.bat", "batch");
    }

    void publish(const std::string& first, const std::string& second) {
        server.serve("/uieditor/version.txt",
                     concat("version=2\r\npackage_url=", server.url(first), "\r\nsecond_url=", server.url(second)));
    }

    void servePackage(const std::string& path, const std::string& updater) {
        const ZipEntries entries = {{"Hollin_Data\\StreamingAssets\\UpdateUIEditor.exe", updater}};
        server.serve(path, readFile(writeZip(scratchPath("package.zip"), entries)));
    }

    void update() {
        windows.calls.clear();
        const std::size_t errorsBefore = log.errors().size();
        finish(UIEditorUpdate::RequestVersionTxt(0));
        runFramesUntil([&] { return !windows.calls.empty() || log.errors().size() > errorsBefore; });
    }

    HttpPeer server;
    FakeWindows& windows = FakeWindows::install();
    LogRecorder log;
};

TEST_F(EditorUpdate, OnlyEndsTheUpdaterWhenTheVersionIsCurrent) {
    server.answer("/uieditor/version.txt",
                  {{.status = 500}, {.body = "#version=3\r\n VERSION =1.2=x\r\n;version=4\nversion"}});
    finish(UIEditorUpdate::RequestVersionTxt(1));
    EXPECT_THAT(windows.calls, ElementsAre("/c taskkill /im UpdateUIEditor.exe /f "));
    EXPECT_EQ(server.takeTargets().size(), 2u);

    EXPECT_FALSE(UIEditorUpdate::KillProccessByCmd("a&calc"));
    UIEditorUpdate::KillProcess("UPDATER");
    EXPECT_THAT(windows.calls, ElementsAre(testing::_, "end 2"));
}

TEST_F(EditorUpdate, ReplacesAndStartsNothingThatIsNotSigned) {
    const struct {
        const char* downloaded;
        const char* installed;
        std::vector<std::string> calls;
    } cases[] = {
        {"forged", "signed old", {}},
        {"signed new", "signed new", {"start signed new"}},
        {"signed broken", "signed broken", {"start batch"}},
    };
    publish("/missing.zip", "/editor.zip");
    for (const auto& c : cases) {
        servePackage("/editor.zip", c.downloaded);
        update();
        EXPECT_EQ(windows.calls, c.calls) << c.downloaded;
        EXPECT_EQ(readTextFile(GameConfig::cachePath() + "/UpdateUIEditor.exe"), c.installed);
        EXPECT_EQ(readTextFile(GameConfig::dataPath() + "/UpdateUIEditor.exe"), c.installed);
    }

    windows.calls.clear();
    replaceFile(GameConfig::cachePath() + "/UpdateUIEditor.exe", "tampered"sv);
    UIEditorUpdate::StartUpdateProcess();
    EXPECT_THAT(windows.calls, IsEmpty());
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("signature"), "启动进程异常：not a program", HasSubstr("signature")));
}

TEST_F(EditorUpdate, TakesNothingFromAnEarlierPackage) {
    const std::string unpacked = GameConfig::cachePath() + "/Hollin/";
    replaceFile(unpacked + "Hollin_Data/StreamingAssets/UpdateUIEditor.exe", "signed stale"sv);
    replaceFile(unpacked + "gone.txt", "old"sv);
    const ZipEntries entries = {{"Hollin_Data\\kept.txt", "new"}};
    server.serve("/editor.zip", readFile(writeZip(scratchPath("package.zip"), entries)));
    publish("/editor.zip", "/");
    update();
    EXPECT_THAT(windows.calls, ElementsAre("start signed old"));
    EXPECT_EQ(readTextFile(GameConfig::dataPath() + "/UpdateUIEditor.exe"), "signed old");
    EXPECT_THAT(listFiles(unpacked, Depth::Recursive), ElementsAre("Hollin_Data/kept.txt"));
}

TEST_F(EditorUpdate, TakesABadSaveNameForAFailedDownload) {
    servePackage("/editor.zip", "signed new");
    for (const char* name : {"/", "/..", "/..\\a.zip", "/c:a.zip", "/Update.BAT", "/update.bat.", "/zip.dll"}) {
        publish(name, "/editor.zip");
        update();
        EXPECT_THAT(server.takeTargets(), ElementsAre("/uieditor/version.txt", "/editor.zip")) << name;
    }
}

TEST_F(EditorUpdate, TriesTheSecondAddressWhenThePackageCannotBeSaved) {
    servePackage("/taken.zip", "signed new");
    servePackage("/editor.zip", "signed new");
    makeFolders(GameConfig::cachePath() + "/taken.zip/in the way");
    publish("/taken.zip", "/editor.zip");
    finish(UIEditorUpdate::RequestVersionTxt(0));
    runFramesUntil([&] { return !windows.calls.empty(); });
    EXPECT_THAT(server.takeTargets(), ElementsAre("/uieditor/version.txt", "/taken.zip", "/editor.zip"));
}

TEST_F(EditorUpdate, ShowsItsProgress) {
    SceneObject::create("UIRoot");
    server.answer("/slow.zip", {{.body = "12345678", .fault = "stall"}});
    publish("/slow.zip", "/");
    finish(UIEditorUpdate::RequestVersionTxt(0));
    const Handle<UI_UpdateLoading> view = Scene::find("UIRoot")->getComponentInChildren<UI_UpdateLoading>();
    runFramesUntil([&] { return contains(view->percentInfo->text(), "50"); });
    EXPECT_THAT(view->stateInfo->text(), HasSubstr("正在更新UI编辑器"));
    EXPECT_EQ(Scene::find("UIRoot")->children().size(), 1u);
}

TEST_F(EditorUpdate, UnzipsOnlyIntoItsFolder) {
    const ZipEntries entries = {{"a\\b.txt", "1"},        {"a/c/d.txt", "2"},   {"empty\\", ""},  {"..\\out.txt", "3"},
                                {"a/../../out.txt", "4"}, {"C:\\out.txt", "5"}, {"/out.txt", "6"}};
    UIEditorUpdate::Unzip(writeZip(scratchPath("in.zip"), entries), scratchPath("box/target"));
    EXPECT_THAT(listFiles(scratchPath("box"), Depth::Recursive), ElementsAre("target/a/b.txt", "target/a/c/d.txt"));
    EXPECT_TRUE(folderExists(scratchPath("box/target/empty")));
}

TEST(FolderBrowserHelper, GivesWhatWasChosenAndOtherwiseNothing) {
    std::vector<std::string> answers;
    const auto ask = [&] {
        FolderBrowserHelper::SelectFile([&](const std::string& path) { answers.push_back(path); },
                                        FolderBrowserHelper::IMAGEFILTER);
        answers.push_back(FolderBrowserHelper::GetPathFromWindowsExplorer("title"));
    };
    const LogRecorder log;
    ask();
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("only Windows can"), StartsWith("only Windows can")));

    FakeWindows& windows = FakeWindows::install();
    ask();
    EXPECT_THAT(windows.calls, ElementsAre("图片文件(*.jpg;*.png)", "*.jpg;*.png"));
    const std::string path = windows.choice = scratchPath("图.png");
    ask();
    replaceFile(path, "there"sv);
    ask();
    EXPECT_THAT(answers, ElementsAre("", "", "", "", "", path, path, path));
}

}  // namespace
}  // namespace hollin
