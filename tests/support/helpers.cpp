/*
 * Gives tests their common tools: thrown errors and hex text as plain values, a scratch folder,
 * ways to step frames, and a recorder of log lines. `runFramesUntil` steps frames against the wall
 * clock, so that work on other threads gets time to finish. The recorder may be fed from any
 * thread, so its records sit behind a mutex and readers get copies.
 */
#include "support/helpers.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "base/errors.h"
#include "base/paths.h"
#include "base/text.h"
#include "engine/scene/frame_loop.h"

namespace hollin {

std::string errorOf(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

Bytes fromHex(std::string_view hex) {
    const std::string digits = replaceAll(hex, " ", "");
    std::vector<std::uint8_t> bytes;
    // Two digits make a byte: "0a ff" gives 10 and 255. An odd digit at the end makes a byte by
    // itself, so "abc" gives 0xab and 0x0c.
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

std::int64_t bytesWrittenByProcess() {
    std::ifstream counters("/proc/self/io");
    std::string name;
    std::int64_t value = 0;
    while (counters >> name >> value) {
        if (name == "wchar:") {
            return value;
        }
    }
    throw IoError("the process's counters of input and output cannot be read");
}

std::string scratchPath(std::string_view name) {
    // Made at the first call and shared by the later ones in this process. `mkdtemp` fills in the
    // Xs inside `pattern`, so the result is copied before `pattern` goes out of scope.
    static const std::string folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "hollin-test-XXXXXX";
        return std::string(&required(mkdtemp(pattern.data()), "the scratch folder"));
    }();
    return joinPath(folder, name);
}

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        FrameLoop::runFrame();
    }
}

void runFramesUntil(const Callback<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Asked before the first frame, so a condition that already holds runs none.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("the condition never came true");
        }
        FrameLoop::runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct LogRecorder::Records {
    std::mutex mutex;
    std::vector<LogRecord> all;
};

LogRecorder::LogRecorder() : records_(std::make_shared<Records>()) {
    // The hook owns the records too, so a call still under way on another thread keeps them alive
    // after the recorder is gone.
    hook_ = [records = records_](const LogRecord& record) {
        const std::lock_guard lock(records->mutex);
        records->all.push_back(record);
    };
    Log::addHook(hook_, Log::Threads::Any);
}

LogRecorder::~LogRecorder() {
    Log::removeHook(hook_);
}

std::vector<LogRecord> LogRecorder::records() const {
    const std::lock_guard lock(records_->mutex);
    return records_->all;
}

std::vector<std::string> LogRecorder::messages() const {
    std::vector<std::string> texts;
    for (const LogRecord& record : records()) {
        texts.push_back(record.message);
    }
    return texts;
}

std::vector<std::string> LogRecorder::errors() const {
    std::vector<std::string> texts;
    for (const LogRecord& record : records()) {
        if (record.type != LogType::Log && record.type != LogType::Warning) {
            texts.push_back(record.message);
        }
    }
    return texts;
}

}  // namespace hollin
