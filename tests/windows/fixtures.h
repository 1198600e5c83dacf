#pragma once

// clang-format off
#include <windows.h>
// clang-format on

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/log.h"

// What the cases need of the system beyond the calls under test. It uses the system directly, so that a fault in
// those calls cannot hide itself.

namespace hollin::windows_tests {

std::wstring wide(std::string_view text);
std::string utf8(std::wstring_view text);

/// As `WindowsApi` takes texts.
std::u16string units(std::wstring_view text);

/// A folder of this name in the system's temporary folder, made when missing.
std::wstring folderFor(std::wstring_view name);

/// The desktop of the user, where the folder browser starts.
std::wstring desktopFolder();

/// Copies the stand-in program, which is built beside this one, into `folder` as `name`. Gives the copy's path.
std::wstring placeStandIn(const std::wstring& folder, const std::wstring& name);

/// The whole of a file, and a new file of these bytes.
std::string readBytes(const std::wstring& path);
void writeBytes(const std::wstring& path, std::string_view bytes);

/// Places the certificate of the DER file among the machine's trusted roots.
void trustRoot(const std::wstring& certificateFile);

/// What the stand-in at `program` noted beside itself when it started: the folder that it was started in.
std::wstring noteOf(const std::wstring& program);

/// The event that a stand-in sets once it has written its note.
class StartSignal {
public:
    StartSignal();
    StartSignal(const StartSignal&) = delete;
    StartSignal& operator=(const StartSignal&) = delete;
    ~StartSignal();

    /// False when no stand-in set it in that time.
    bool wait(DWORD milliseconds) const;

private:
    HANDLE event_;
};

/// A stand-in that the case starts itself, so that it can watch it end. It ends what is left of it.
class StandIn {
public:
    StandIn(const std::wstring& folder, const std::wstring& name);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    DWORD id() const { return process_.dwProcessId; }

    /// Waits for its end at most that long.
    bool hasEnded(DWORD milliseconds = 0) const;

private:
    PROCESS_INFORMATION process_ = {};
};

struct RunningProcess {
    DWORD id;
    std::wstring imageName;
};

/// In the order in which the system lists them.
std::vector<RunningProcess> runningProcesses();

/// For a case whose call gives no hold on what it starts. They wait a little for the end, and never throw.
void endProcess(DWORD id);
void endAllNamed(std::wstring_view imageName);

/// The path of the program that the process runs, and the command line that it was started with.
std::wstring programOf(DWORD id);
std::wstring commandLineOf(DWORD id);

/// The words of a command line, as a program started with it reads them.
std::vector<std::wstring> wordsOf(const std::wstring& commandLine);

/// What the client logs while it lives, by kind.
class LogLines {
public:
    LogLines();
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines();

    std::vector<std::string> of(LogType type) const;

private:
    std::shared_ptr<std::vector<LogRecord>> records_;
    Log::Hook hook_;
};

}  // namespace hollin::windows_tests
