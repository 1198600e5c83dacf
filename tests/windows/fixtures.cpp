#include "fixtures.h"

// clang-format off
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <wincrypt.h>
#include <winternl.h>
// clang-format on

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/text.h"
#include "checks.h"

namespace hollin::windows_tests {
namespace {

/// The name by which the stand-in program finds the event; it is the same in every copy.
constexpr wchar_t startSignalName[] = L"hollin-stand-in-started";

using OwnedHandle = std::unique_ptr<void, decltype(&CloseHandle)>;

OwnedHandle openProcess(DWORD id, DWORD access) {
    const HANDLE process = OpenProcess(access, FALSE, id);
    check(process != nullptr, "open a process");
    return {process, &CloseHandle};
}

std::wstring besideThisProgram(std::wstring_view name) {
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    check(length > 0 && length < MAX_PATH, "find this program");
    const std::wstring path(program, length);
    return path.substr(0, path.rfind(L'\\') + 1) + std::wstring(name);
}

template <class T>
T readFrom(HANDLE process, const void* address) {
    T value = {};
    check(ReadProcessMemory(process, address, &value, sizeof value, nullptr), "read another process");
    return value;
}

}  // namespace

std::wstring wide(std::string_view text) {
    const std::u16string converted = toUtf16(text);
    return {converted.begin(), converted.end()};
}

std::string utf8(std::wstring_view text) {
    return fromUtf16(units(text));
}

std::u16string units(std::wstring_view text) {
    return {text.begin(), text.end()};
}

std::wstring folderFor(std::wstring_view name) {
    wchar_t temporary[MAX_PATH];
    check(GetTempPathW(MAX_PATH, temporary) > 0, "find the temporary folder");
    const std::wstring folder = temporary + (L"hollin-tests\\" + std::wstring(name));
    const int made = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    check(made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS, "make a folder");
    return folder;
}

std::wstring desktopFolder() {
    wchar_t folder[MAX_PATH];
    check(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, folder)),
          "find the desktop");
    return folder;
}

std::wstring placeStandIn(const std::wstring& folder, const std::wstring& name) {
    const std::wstring path = folder + L"\\" + name;
    check(CopyFileW(besideThisProgram(L"stand_in.exe").c_str(), path.c_str(), FALSE), "copy the stand-in program");
    return path;
}

std::string readBytes(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    check(file.is_open(), "open a file to read");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::wstring& path, std::string_view bytes) {
    std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    check(file.good(), "write a file");
}

void trustRoot(const std::wstring& certificateFile) {
    const std::string certificate = readBytes(certificateFile);
    const HCERTSTORE roots = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root");
    check(roots != nullptr, "open the trusted roots");
    const bool isAdded = CertAddEncodedCertificateToStore(
        roots, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(certificate.data()),
        static_cast<DWORD>(certificate.size()), CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    CertCloseStore(roots, 0);
    check(isAdded, "add a trusted root");
}

std::wstring noteOf(const std::wstring& program) {
    const std::string bytes = readBytes(program + L".folder");
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(wchar_t));
    return text;
}

StartSignal::StartSignal() : event_(CreateEventW(nullptr, TRUE, FALSE, startSignalName)) {
    check(event_ != nullptr, "make the start signal");
}

StartSignal::~StartSignal() {
    CloseHandle(event_);
}

bool StartSignal::wait(DWORD milliseconds) const {
    return WaitForSingleObject(event_, milliseconds) == WAIT_OBJECT_0;
}

StandIn::StandIn(const std::wstring& folder, const std::wstring& name) {
    const std::wstring program = placeStandIn(folder, name);
    std::wstring line = L'"' + program + L'"';
    STARTUPINFOW startUp = {};
    startUp.cb = sizeof startUp;
    check(CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startUp,
                         &process_),
          "start the stand-in program");
    CloseHandle(process_.hThread);
}

StandIn::~StandIn() {
    if (!hasEnded()) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hProcess);
}

bool StandIn::hasEnded(DWORD milliseconds) const {
    return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

std::vector<RunningProcess> runningProcesses() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    check(snapshot != INVALID_HANDLE_VALUE, "list the processes");
    const OwnedHandle owned(snapshot, &CloseHandle);
    std::vector<RunningProcess> processes;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        processes.push_back({entry.th32ProcessID, entry.szExeFile});
    }
    return processes;
}

void endProcess(DWORD id) {
    // One that has ended already cannot be opened, and needs nothing more.
    if (const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
}

void endAllNamed(std::wstring_view imageName) {
    for (const RunningProcess& process : runningProcesses()) {
        if (process.imageName == imageName) {
            endProcess(process.id);
        }
    }
}

std::wstring programOf(DWORD id) {
    const OwnedHandle process = openProcess(id, PROCESS_QUERY_LIMITED_INFORMATION);
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    check(QueryFullProcessImageNameW(process.get(), 0, path, &length), "find the program of a process");
    return {path, length};
}

std::wstring commandLineOf(DWORD id) {
    const OwnedHandle process = openProcess(id, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
    PROCESS_BASIC_INFORMATION basics = {};
    check(NtQueryInformationProcess(process.get(), ProcessBasicInformation, &basics, sizeof basics, nullptr) == 0,
          "find the start of a process");
    const auto block = readFrom<PEB>(process.get(), basics.PebBaseAddress);
    const auto parameters = readFrom<RTL_USER_PROCESS_PARAMETERS>(process.get(), block.ProcessParameters);
    std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    check(ReadProcessMemory(process.get(), parameters.CommandLine.Buffer, line.data(), parameters.CommandLine.Length,
                            nullptr),
          "read the command line of a process");
    return line;
}

std::vector<std::wstring> wordsOf(const std::wstring& commandLine) {
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> words(CommandLineToArgvW(commandLine.c_str(), &count),
                                                                &LocalFree);
    check(words != nullptr, "split a command line");
    return {words.get(), words.get() + count};
}

LogLines::LogLines()
    : records_(std::make_shared<std::vector<LogRecord>>()),
      hook_([records = records_](const LogRecord& record) { records->push_back(record); }) {
    Log::addHook(hook_, Log::Threads::Main);
}

LogLines::~LogLines() {
    Log::removeHook(hook_);
}

std::vector<std::string> LogLines::of(LogType type) const {
    std::vector<std::string> messages;
    for (const LogRecord& record : *records_) {
        if (record.type == type) {
            messages.push_back(record.message);
        }
    }
    return messages;
}

}  // namespace hollin::windows_tests
