// The process calls of the UI editor's updater, through the client's own functions, on stand-in programs.

#include <algorithm>
#include <optional>
#include <string>

#include "base/format.h"
#include "base/text.h"
#include "checks.h"
#include "diagnostics/desktop/ui_editor_update.h"
#include "diagnostics/desktop/windows_api.h"
#include "fixtures.h"

namespace hollin::windows_tests {
namespace {

/// Far longer than a program takes to start or end under Wine, which is well under a second.
constexpr DWORD patience = 10000;

std::wstring currentFolder() {
    wchar_t folder[MAX_PATH];
    check(GetCurrentDirectoryW(MAX_PATH, folder) > 0, "find the working folder");
    return folder;
}

// Wine starts a program with the rights of the one that starts it, whatever the verb, so this case cannot show that
// the program asks for elevation.
void startsAProgramInItsOwnFolder(const Arguments&) {
    const std::wstring folder = folderFor(L"started");
    const std::wstring program = placeStandIn(folder, L"UpdateUIEditor.exe");
    check(currentFolder() != folder, "the case runs in another folder than the program");
    const StartSignal started;
    const LogLines log;

    const bool isStarted = UIEditorUpdate::StartProcess(utf8(program));
    const bool hasRun = started.wait(patience);
    endAllNamed(L"UpdateUIEditor.exe");

    check(isStarted, "StartProcess reports success");
    check(hasRun, "the program runs");
    checkEqual(utf8(noteOf(program)), utf8(folder), "the program's working folder");
    const std::string loggedFolder = replaceAll(utf8(folder), "\\", "/");
    checkEqual(joined(log.of(LogType::Log)), "当前工作空间是：" + loggedFolder, "what is logged");
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

void startingAMissingProgramReportsFailure(const Arguments&) {
    const std::wstring program = folderFor(L"missing") + L"\\UpdateUIEditor.exe";
    const LogLines log;

    const bool isStarted = UIEditorUpdate::StartProcess(utf8(program));

    check(!isStarted, "StartProcess reports failure");
    const std::vector<std::string> errors = log.of(LogType::Error);
    const std::string expected = "启动进程异常：start a program: ";
    check(errors.size() == 1 && errors[0].starts_with(expected) && errors[0].size() > expected.size(),
          "one error is logged, with the system's reason; logged: " + joined(errors));
    checkEqual(joined(log.of(LogType::Log)), "", "what else is logged");
}

void endsEveryProcessOfTheImageNameThroughTheCommandInterpreter(const Arguments&) {
    const StandIn first(folderFor(L"by-image-1"), L"UpdateUIEditor.exe");
    const StandIn second(folderFor(L"by-image-2"), L"UpdateUIEditor.exe");
    const StandIn bystander(folderFor(L"by-image-3"), L"Bystander.exe");

    const std::optional<std::string> output = UIEditorUpdate::KillProccessByCmd("UpdateUIEditor.exe");

    check(output.has_value(), "KillProccessByCmd gives the command's output");
    check(first.hasEnded(patience) && second.hasEnded(patience), "both copies end");
    check(!bystander.hasEnded(), "another program runs on");
    for (const StandIn* copy : {&first, &second}) {
        const std::string report = concat("\"UpdateUIEditor.exe\" with PID ", copy->id(), " ");
        check(contains(*output, report), concat("the output reports ", report, "; it was: ", *output));
    }
}

// Wine marks a process as ended as soon as it is terminated, so this case cannot show that the call waits for the end.
void endsTheFirstProcessWhoseNameHasThePart(const Arguments&) {
    const StandIn bystander(folderFor(L"by-part-1"), L"Bystander.exe");
    const StandIn one(folderFor(L"by-part-2"), L"StandInUpdater.exe");
    const StandIn other(folderFor(L"by-part-3"), L"StandInUpdater.exe");
    DWORD listedFirst = 0;
    for (const RunningProcess& process : runningProcesses()) {
        if (listedFirst == 0 && (process.id == one.id() || process.id == other.id())) {
            listedFirst = process.id;
        }
    }
    const StandIn& first = listedFirst == one.id() ? one : other;
    const StandIn& second = listedFirst == one.id() ? other : one;
    const LogLines log;

    check(UIEditorUpdate::KillProcess("inupdater"), "KillProcess gives true");

    check(first.hasEnded(), "the first listed copy has ended");
    check(!second.hasEnded() && !bystander.hasEnded(), "the other processes run on");
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

/// Those of `before` that `after` lacks, by id and image name.
std::vector<std::string> endedBetween(const std::vector<RunningProcess>& before,
                                      const std::vector<RunningProcess>& after) {
    std::vector<std::string> ended;
    for (const RunningProcess& process : before) {
        const bool isRunning = std::ranges::any_of(after, [&](const RunningProcess& later) {
            return later.id == process.id && later.imageName == process.imageName;
        });
        if (!isRunning) {
            ended.push_back(concat(utf8(process.imageName), " (", process.id, ")"));
        }
    }
    return ended;
}

void aNameThatMatchesNothingIsReportedNotThrown(const Arguments&) {
    const StandIn bystander(folderFor(L"no-match"), L"Bystander.exe");
    const std::vector<RunningProcess> before = runningProcesses();
    check(std::ranges::any_of(before, [&](const RunningProcess& process) { return process.id == bystander.id(); }),
          "the list of processes before the call holds the bystander");
    const LogLines log;

    const bool isDone = UIEditorUpdate::KillProcess("nosuchprogram");
    const std::optional<std::string> output = UIEditorUpdate::KillProccessByCmd("NoSuchProgram.exe");

    check(isDone, "KillProcess gives true");
    // Wine's taskkill writes this to its output. Windows's writes it to its error output, which the call leaves out.
    check(output && contains(*output, "\"NoSuchProgram.exe\""),
          "the command's output names the program; it was: " + output.value_or("none"));
    checkEqual(joined(endedBetween(before, runningProcesses())), "", "the processes that ended");
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

void theSignatureCheckRefusesUnsignedPrograms(const Arguments&) {
    const std::wstring folder = folderFor(L"unsigned");
    const struct {
        std::wstring program;
        const char* what;
    } cases[] = {
        {placeStandIn(folder, L"UpdateUIEditor.exe"), "an unsigned program"},
        {folder + L"\\Missing.exe", "a program that is not there"},
    };
    for (const auto& c : cases) {
        check(!WindowsApi::current()->isSignatureValid(units(c.program)), concat(c.what, " passes as signed"));
    }
}

/// A copy of the program with one letter of its message for DOS changed. The signature covers it, as it covers all but
/// the checksum and the signature itself.
std::wstring changedCopyOf(const std::wstring& program) {
    std::string bytes = readBytes(program);
    const std::size_t letter = bytes.find("This program cannot be run in DOS mode");
    check(letter != std::string::npos, "the signed program has a message for DOS");
    bytes[letter] ^= 1;
    const std::wstring copy = folderFor(L"changed") + L"\\UpdateUIEditor.exe";
    writeBytes(copy, bytes);
    return copy;
}

// Wine accepts a signature as well when the trust store lacks its root, so this case cannot show that the root decides:
// it shows that a signed program passes and that a change after signing is found.
void theSignatureCheckAcceptsASignedProgramUntilItIsChanged(const Arguments& arguments) {
    const std::wstring program = wide(argumentAt(arguments, 0));
    trustRoot(wide(argumentAt(arguments, 1)));
    const std::wstring changed = changedCopyOf(program);

    check(WindowsApi::current()->isSignatureValid(units(program)), "the signed program passes");
    check(!WindowsApi::current()->isSignatureValid(units(changed)), "the program changed after signing passes");
}

}  // namespace

std::vector<TestCase> updaterCases() {
    return {
        {"StartsAProgramInItsOwnFolder", startsAProgramInItsOwnFolder},
        {"StartingAMissingProgramReportsFailure", startingAMissingProgramReportsFailure},
        {"EndsEveryProcessOfTheImageNameThroughTheCommandInterpreter",
         endsEveryProcessOfTheImageNameThroughTheCommandInterpreter},
        {"EndsTheFirstProcessWhoseNameHasThePart", endsTheFirstProcessWhoseNameHasThePart},
        {"ANameThatMatchesNothingIsReportedNotThrown", aNameThatMatchesNothingIsReportedNotThrown},
        {"TheSignatureCheckRefusesUnsignedPrograms", theSignatureCheckRefusesUnsignedPrograms},
        {"TheSignatureCheckAcceptsASignedProgramUntilItIsChanged",
         theSignatureCheckAcceptsASignedProgramUntilItIsChanged},
    };
}

}  // namespace hollin::windows_tests
