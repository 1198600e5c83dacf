/*
 * Writes a headline and a native stack to a file when a fatal signal arrives, then lets the same
 * signal end the process; reports() reads such files back. install() prepares the paths, the
 * signal stack and the unwinder while the process is still healthy, and the handler finds them in
 * static memory. The persistent data path must therefore be set before install(), as a later
 * change is not followed.
 */
#include "engine/host/crash_store.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "base/file.h"
#include "base/files.h"
#include "base/paths.h"
#include "engine/host/application.h"
#include "engine/host/random.h"

namespace hollin {
namespace {

#ifdef HOLLIN_SANITIZED
constexpr bool isSanitized = true;
#else
constexpr bool isSanitized = false;
#endif

constexpr struct {
    int number;
    std::string_view headline;
} fatalSignals[] = {
    {SIGSEGV, "Fatal signal SIGSEGV (invalid memory access)\n"},
    {SIGBUS, "Fatal signal SIGBUS (bus error)\n"},
    {SIGFPE, "Fatal signal SIGFPE (arithmetic fault)\n"},
    {SIGILL, "Fatal signal SIGILL (illegal instruction)\n"},
    {SIGABRT, "Fatal signal SIGABRT (abort)\n"},
};

constexpr int mostFrames = 64;
constexpr unsigned secondsToReport = 10;

// All that the handler needs is made beforehand, since it may not allocate or take a lock.
char folderPath[4096];
char reportPath[4096];
alignas(16) char handlerStack[256 * 1024];  // The thread's own stack may be the very thing that ran out.
std::atomic<bool> isReportWanted = true;
std::atomic<bool> isDying = false;

std::string storeFolder() {
    return joinPath(Application::facts().persistentDataPath, "crash_reports");
}

void writeReport(std::string_view headline) {
    mkdir(folderPath, 0700);
    // O_EXCL refuses a file that exists, so an earlier report is not overwritten. A folder that
    // could not be made shows up here as a failed open.
    const int file = open(reportPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0 && write(file, headline.data(), headline.size()) > 0) {
        void* frames[mostFrames];
        // This variant writes straight to the descriptor, whereas backtrace_symbols() would
        // allocate.
        backtrace_symbols_fd(frames, backtrace(frames, mostFrames), file);
        fsync(file);
    }
}

void onFatalSignal(int number) {
    // Walking a broken stack can hang, and the process must end all the same.
    alarm(secondsToReport);
    // The first thread to arrive goes on and later ones wait for the process to end. The loop is
    // needed because pause() returns after any handled signal.
    while (isDying.exchange(true)) {
        pause();
    }
    for (const auto& fatal : fatalSignals) {
        if (fatal.number == number && isReportWanted) {
            writeReport(fatal.headline);
        }
    }
    // The signal is blocked while its own handler runs, so the raised one strikes on return, with
    // the default action, and the exit status names the true signal.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace

void CrashStore::install() {
    if (isSanitized) {
        return;
    }
    // copy() adds no terminator. The buffers are static and so start zeroed, and the last byte is
    // left alone to end the string.
    storeFolder().copy(folderPath, sizeof folderPath - 1);
    joinPath(storeFolder(), newGuid() + ".txt").copy(reportPath, sizeof reportPath - 1);

    // The first call loads the unwinder, which the handler could not do safely.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack = {.ss_sp = handlerStack, .ss_size = sizeof handlerStack};
    // An alternate stack belongs to the calling thread only; the handlers set below apply to the
    // whole process.
    sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (const auto& fatal : fatalSignals) {
        sigaction(fatal.number, &action, nullptr);
    }
}

void CrashStore::skipReport() {
    isReportWanted = false;
}

std::vector<CrashReport> CrashStore::reports() {
    std::vector<CrashReport> reports;
    for (const std::string& name : listFiles(storeFolder())) {
        const std::string path = joinPath(storeFolder(), name);
        struct stat status = {};
        if (stat(path.c_str(), &status) != 0) {
            throwSystemError("read", path);
        }
        // 5 s and 250,000,000 ns give 5,250 ms.
        reports.push_back({status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000, readTextFile(path)});
    }
    std::ranges::stable_sort(reports, {}, &CrashReport::unixMilliseconds);
    return reports;
}

void CrashStore::removeAll() {
    removeTree(storeFolder());
}

}  // namespace hollin
