#include <atomic>
#include <csignal>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "core/game_config.h"
#include "diagnostics/errors/error_collector.h"
#include "diagnostics/errors/error_storage.h"
#include "diagnostics/errors/error_system.h"
#include "diagnostics/errors/error_uploader.h"
#include "diagnostics/errors/memory_watch.h"
#include "diagnostics/errors/run_facts.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/crash_store.h"
#include "engine/host/device.h"
#include "engine/host/memory.h"
#include "engine/host/unhandled_errors.h"
#include "engine/scene/scene.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/main_object.h"

namespace hollin {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// Each as "type: message".
std::vector<std::string> queued() {
    std::vector<std::string> reports;
    for (const ErrorData& data : ErrorStorage::LoadAll()) {
        reports.push_back(data.type + ": " + data.message);
    }
    return reports;
}

void restart() {
    destroyNow(Scene::find("[ErrorSystem]"));
    ErrorSystemBootstrapper::Initialize();
}

void plant(const std::string& name, std::string_view content) {
    replaceFile(scratchPath("user/" + name), content);
}

TEST(ErrorStorage, WritesAReportInItsFormAndLetsARepeatTakeOverItsFile) {
    ErrorStorage::Save({.type = "T", .message = "m", .stackTrace = "s", .timestamp = 1, .sceneName = "first"});
    const std::string id = ErrorStorage::LoadAll().at(0).id;
    ErrorStorage::Save(
        {.type = "T", .message = "m", .stackTrace = "s", .timestamp = 1LL << 41, .appVersion = "中\xff"});

    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(listFiles(ErrorStorage::QueueDir()), ElementsAre("err_" + id + ".json"));
    EXPECT_THAT(readTextFile(scratchPath("user/error_queue/err_" + id + ".json")),
                StartsWith("{\n    \"id\": \"" + id + R"(",
    "fingerprint": "b27f38fede0f1950",
    "type": "T",
    "message": "m",
    "stackTrace": "s",
    "timestamp": 2199023255552,
    "appVersion": "中�",
    "sceneName": "",
)"));

    const auto fingerprintOf = [](int sharedUnits, const char* ending) {
        return ErrorStorage::ComputeFingerprint({.message = fromUtf16(std::u16string(sharedUnits, u'中')) + ending});
    };
    EXPECT_EQ(fingerprintOf(200, "a"), fingerprintOf(200, "b"));
    EXPECT_NE(fingerprintOf(199, "a"), fingerprintOf(199, "b"));
}

TEST(ErrorStorage, KeepsTheTwentyNewestAndStepsOverDamagedFiles) {
    plant("error_queue/cut.json", "{\"id\": \"a");
    for (int index = 0; index <= 20; ++index) {
        ErrorStorage::Save({.type = "T", .message = toText(index), .timestamp = (index + 5) % 21});
    }
    plant("error_queue/nameless.json", R"({"type": "T", "timestamp": "soon"})");
    plant("error_queue/escaping.json", R"({"id": "/../../victim"})");

    EXPECT_THAT(queued(), AllOf(SizeIs(20), Not(Contains("T: 16"))));
    EXPECT_TRUE(fileExists(scratchPath("user/error_queue/cut.json")));
    ErrorStorage::Delete(ErrorStorage::LoadAll().at(0).id);
    EXPECT_THAT(queued(), SizeIs(19));
}

TEST(ErrorCollector, QueuesErrorsMaskedAndCutWhenThreaded) {
    ErrorSystemBootstrapper::Initialize();
    Log::warning("no report");
    Log::write(LogType::Assert, "doubt");
    Log::exception(KeyError("lost"));
    Log::error(std::string(1005, 'x') + " secret=" + std::string(100, 's') + " end");
    startBackgroundTask("test", [](const std::stop_token&) { throw IoError("escaped"); });
    {
        std::vector<std::jthread> threads;
        for (int count = 0; count < 4; ++count) {
            threads.emplace_back([] { Log::error("everywhere"); });
        }
    }
    EXPECT_THAT(queued(),
                UnorderedElementsAre("Assertion: doubt", "Exception: KeyError: lost", EndsWith("x secret=*** end"),
                                     "UnobservedTaskException: escaped", "EngineError: everywhere"));
    EXPECT_THAT(ErrorStorage::LoadAll().at(0).sessionId, MatchesRegex("[0-9a-f]{16}"));
}

TEST(ErrorCollector, NamesTheRunInErrorsThatCameDuringTheStartWhenThreaded) {
    std::atomic<int> logged = 0;
    std::jthread logger([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Log::error("early");
            ++logged;
        }
    });
    runFramesUntil([&] { return logged > 0; });
    ErrorSystemBootstrapper::Initialize();
    const auto isOfThisRun = [](const ErrorData& report) {
        return report.sessionId == SessionManager::CurrentSessionId &&
               report.deviceTier == DeviceInfoCollector::DetectDeviceTier();
    };
    runFramesUntil([&] { return std::ranges::any_of(ErrorStorage::LoadAll(), isOfThisRun); });
    logger = {};
    EXPECT_THAT(queued(), ElementsAre("EngineError: early"));
}

TEST(NativeCrashReader, RemovesACrashOnlyOnceItIsQueued) {
    plant("crash_reports/a.txt", "abc\n  Fatal signal 11 code=7 \nxyz");
    plant("error_queue", "a file is in the way");
    const LogRecorder log;
    restart();
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("[ErrorStorage] 保存失败: ")));
    EXPECT_THAT(CrashStore::reports(), SizeIs(1));

    removeFile(ErrorStorage::QueueDir());
    restart();
    EXPECT_THAT(queued(), ElementsAre("NativeCrash: Fatal signal 11 code=***"));
    EXPECT_EQ(ErrorStorage::LoadAll().at(0).sessionId, "unknown");
    EXPECT_THAT(CrashStore::reports(), IsEmpty());
    EXPECT_EQ(NativeCrashReader::ExtractSummary(" one \ntwo"), "one");
    EXPECT_EQ(NativeCrashReader::ExtractSummary(""), "Unknown native crash");
}

TEST(NativeCrashReader, LeavesWhatItCannotQueueToTheMainObject) {
    plant("crash_reports/a.txt", "Fatal");
    HttpPeer server;
    server.serve("/log", "ok");
    GameConfig::catrack() = server.url("/log");
    addRoutineHost();
    runFramesUntil([] { return CrashStore::reports().empty(); });
    EXPECT_THAT(server.takeTargets(), ElementsAre(EndsWith("&log=Fatal")));
}

void startAndThen(void (*death)()) {
    CrashStore::install();
    UnhandledErrors::install();
    ErrorSystemBootstrapper::Initialize();
    death();
}

TEST(CrashDeathTest, AnUncaughtExceptionLeavesOneReport) {
    const auto throwOnAThread = [] { std::jthread([] { throw StateError("nobody caught me"); }); };
    EXPECT_EXIT(startAndThen(throwOnAThread), testing::KilledBySignal(SIGABRT), "nobody caught me");
    restart();
    EXPECT_THAT(queued(), ElementsAre("UnhandledException: nobody caught me"));
}

#ifndef HOLLIN_SANITIZED
void overflowTheStack() {
    volatile char ballast[4096] = {};
    if (ballast[0] == 0) {
        overflowTheStack();
    }
    ballast[1] = 1;
}

TEST(CrashDeathTest, AnExhaustedStackLeavesOneReport) {
    EXPECT_EXIT(startAndThen(overflowTheStack), testing::KilledBySignal(SIGSEGV), "");
    restart();
    EXPECT_THAT(queued(), ElementsAre(StartsWith("NativeCrash: Fatal signal SIGSEGV")));
    EXPECT_THAT(ErrorStorage::LoadAll().at(0).stackTrace, HasSubstr("hollin-tests"));
}
#endif

TEST(MemoryMonitor, ReportsFromTheThresholdOfTheDevicesTier) {
    EXPECT_GT(Memory::totalReservedBytes(), 1 << 20);
    const struct {
        int cores;
        int megabytes;
        std::int64_t threshold;
    } cases[] = {{4, 16384, 800}, {8, 6144, 1200}, {8, 8192, 1800}};
    Time::setStep(10);
    for (const auto& c : cases) {
        Device::facts().processorCount = c.cores;
        Device::facts().systemMemoryMegabytes = c.megabytes;
        removeTree(ErrorStorage::QueueDir());
        restart();
        Memory::pretendedBytes = (c.threshold << 20) - 1;
        runFramesUntil([end = Time::time() + 31] { return Time::time() > end; });
        EXPECT_THAT(queued(), IsEmpty());
        Memory::pretendedBytes = c.threshold << 20;
        runFramesUntil([] { return !queued().empty(); });
        EXPECT_THAT(queued(),
                    ElementsAre(concat("MemoryCritical: 内存 ", c.threshold, "MB 超过阈值 ", c.threshold, "MB")));
        EXPECT_EQ(ErrorStorage::LoadAll().at(0).detail, concat("{\"totalMB\":", c.threshold, "}"));
    }
}

TEST(OOMTracker, ReportsOnceARunThatWasWarnedAndNeverQuit) {
    Application::facts().platform = RuntimePlatform::IPhonePlayer;
    restart();
    Application::lowMemory()();
    Scene::tellComponents([](Component& component) { component.onQuit(); });
    EXPECT_THAT(readTextFile(OOMTracker::NormalExitFlagPath()), MatchesRegex("[-0-9]{10}T[:0-9]{8}\\.[0-9]{7}Z"));
    restart();
    EXPECT_THAT(queued(), IsEmpty());

    Application::lowMemory()();
    restart();
    EXPECT_THAT(queued(), ElementsAre("iOS_OOM_Kill: 应用可能因内存不足被系统终止"));
    removeTree(ErrorStorage::QueueDir());
    restart();
    EXPECT_THAT(queued(), IsEmpty());
}

TEST(ErrorUploader, BuildsTheShortFormOnlyBeyondTheLimit) {
    ErrorData data = {.fingerprint = "f", .type = "T", .message = "a b&", .timestamp = 7, .platform = "P"};
    const std::string full =
        "?type=T&msg=a+b%26&stack=&ts=7&app=&scene=&tier=&devType=&platform=P&model=&os=&sid=&fp=f";
    EXPECT_EQ(ErrorUploader::BuildUrl(data), full);
    data.detail = "d";
    data.stackTrace.assign(8000 - full.size() - 9, 's');
    EXPECT_THAT(ErrorUploader::BuildUrl(data), AllOf(SizeIs(8000), EndsWith("&fp=f&detail=d")));
    data.stackTrace += 's';
    EXPECT_EQ(ErrorUploader::BuildUrl(data),
              "?type=T&msg=a+b%26&stack=" + std::string(2000, 's') + "&ts=7&app=&platform=P&fp=f");
}

TEST(ErrorUploader, DeletesWhatArrivedAndKeepsTheRest) {
    for (const char* type : {"A", "B", "C"}) {
        ErrorStorage::Save({.type = type});
    }
    const std::vector<std::string> before = queued();
    addRoutineHost();
    const LogRecorder log;
    const auto countOf = [&](std::string_view part) {
        return std::ranges::count_if(log.messages(), [&](const std::string& line) { return contains(line, part); });
    };

    GameConfig::catrack().clear();
    Time::setStep(0.25);
    restart();
    runFramesUntil([&] { return countOf("上报失败，保留待下次") == 3; });
    EXPECT_EQ(queued(), before);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3 + 3 * 8.25 + 2, 1);

    HttpPeer server;
    server.answer("/log", {{}, {.status = 500}, {}});
    GameConfig::catrack() = server.url("/log");
    restart();
    runFramesUntil([&] { return countOf("上报成功") == 2; });
    EXPECT_THAT(queued(), ElementsAre(before[1]));
}

}  // namespace
}  // namespace hollin
