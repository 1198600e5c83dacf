#include "diagnostics/capture/log_cat.h"

#include <algorithm>

#include "base/format.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "diagnostics/capture/html_log.h"
#include "diagnostics/capture/log_cleanup.h"
#include "diagnostics/secret_mask.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/unhandled_errors.h"
#include "engine/scene/frame_loop.h"
#include "platform/crash_handler.h"
#include "util/lasting_component.h"
#include "util/string_helpers.h"

namespace hollin {
namespace {

constexpr int longestDeviceInfo = 80;
constexpr std::int64_t longestKeptMicroseconds = 345'600'000'000;  // Four days.
constexpr std::size_t mostKeptFiles = 50;
constexpr float secondsBetweenCleanUps = 120;

std::string withAngleBrackets(std::string text) {
    std::ranges::replace(text, '{', '<');
    std::ranges::replace(text, '}', '>');
    return text;
}

std::string logPrefix() {
    const ApplicationFacts& facts = Application::facts();
    return facts.platform == RuntimePlatform::Android ? facts.persistentDataPath : facts.dataPath + "/../";
}

/// The log is not the place to say that the log cannot be written. What was not written waits in the writer.
void ignoringFileErrors(const auto& work) {
    try {
        work();
    } catch (const IoError&) {
    }
}

}  // namespace

C_LogCat& C_LogCat::GetInstance() {
    if (!_instance) {
        _instance = &processWide<C_LogCat>();
        _instance->_Init();
        C_CrashHandler::GetInstance();
    }
    return *_instance;
}

void C_LogCat::_Init() {
    lastingComponent(C_LogCatMono22::instance, "C_LogCatMono");
    o_parameter.ipV4 = Application::facts().logHost;
    deviceInfo = concat(Application::facts().identifier, "_", Device::facts().model, "_", Device::facts().name);
    deviceInfo = cutToUtf16Length(deviceInfo, longestDeviceInfo);
    startFiles();
    Log::addHook(Log::Hook::bind<&C_LogCat::capture>(this), Log::Threads::Any);
    FrameLoop::atShutDown([this] { shutDown(); });
    S_Connect();
}

void C_LogCat::startFiles() {
    logFolder_ = joinPath(logPrefix(), "logList");
    removeLogsOlderThan(logFolder_, Time::unixMicroseconds() - longestKeptMicroseconds);
    if (o_parameter.isSaveToLocal) {
        ignoringFileErrors([this] { localLog = std::make_shared<CS_Util::C_LogTxtSave>("zrt.log", logPrefix()); });
    }
}

/// The scene's end logs lines too, some of them after the companion object has flushed.
void C_LogCat::shutDown() {
    thread_BackDelectLog = {};
    if (localLog) {
        ignoringFileErrors([this] { localLog->SaveData(); });
    }
}

void C_LogCat::capture(const LogRecord& record) {
    if (!record.message.starts_with(tagg)) {
        _LogInfo(record.type, "quarl", frameStamp(), withAngleBrackets(record.message),
                 withAngleBrackets(record.stack));
    }
}

void C_LogCat::_LogInfo(LogType type, std::string_view tag, const std::string& time, std::string_view condition,
                        std::string_view stack) {
    const std::string maskedCondition = maskSecrets(condition);
    const std::string maskedStack = maskSecrets(stack);
    if (localLog) {
        ignoringFileErrors([&] { localLog->S_AddLog(type, tag, time, maskedCondition, maskedStack); });
    }
    if (!o_parameter.ipV4.empty()) {
        queueRecord(type, concat(tag, split01, time, split01, maskedCondition, split01, maskedStack));
    }
}

void C_LogCat::LogTag0(LogType type, const std::optional<std::string>& tag, const std::optional<std::string>& time,
                       const std::optional<std::string>& message, const std::string& stack) {
    const std::string text = message.value_or("message0");
    _LogInfo(type, tag.value_or("tag0"), time.value_or("currentTime0"), text, stack);
    S_Quarl_Log(type, text + "\n" + stack);
}

std::string C_LogCat::S_Quarl_Log(LogType type, std::string_view message) {
    std::optional<std::string> color;
    const std::string text = CS_Util::C_Extend_string0::S_GetLogColor(message, color);
    const std::string line = color ? concat(tagg, "<color=#", *color, ">", text, "</color>") : concat(tagg, text);
    if (type == LogType::Log || type == LogType::Warning || type == LogType::Error) {
        Log::write(type, line);
    }
    return line;
}

void C_LogCat::S_BackDelectLogFile() {
    if (_instance && _instance->localLog) {
        const auto cleanUp = [](const std::stop_token&) { keepNewestLogs(_instance->logFolder_, mostKeptFiles); };
        _instance->thread_BackDelectLog = startBackgroundTask("log clean-up", cleanUp);
    }
}

void C_LogCat::stampFrame() {
    std::string stamp = concat(Time::realtimeSinceStartup(), "_", Time::frameCount());
    const std::lock_guard lock(mutex_);
    currentTime = std::move(stamp);
}

std::string C_LogCat::frameStamp() {
    const std::lock_guard lock(mutex_);
    return currentTime;
}

void C_LogCatMono22::onUpdate() {
    if (C_LogCat::_instance) {
        C_LogCat::_instance->stampFrame();
    }
    if (lastDelectTime < Time::time()) {
        lastDelectTime = Time::time() + secondsBetweenCleanUps;
        C_LogCat::S_BackDelectLogFile();
    }
}

void C_LogCatMono22::onFocus(bool focused) {
    if (!focused) {
        CS_Util::C_LogTxtSave::S_SaveData();
    }
}

void C_LogCatMono22::onDestroy() {
    CS_Util::C_LogTxtSave::S_SaveData();
}

}  // namespace hollin
