#include "patches/patch_run.h"

#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "engine/host/log.h"
#include "resources/fetch.h"
#include "resources/run_status.h"

namespace hollin {

PatchOutcome PatchOutcome::of(const Callback<PatchOutcome()>& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        Log::exception(error);
        return {PatchStatus::Failed, error.what()};
    }
}

PatchOutcome PatchOutcome::ofSavingRecord(const Action& save) {
    try {
        save();
        return {};
    } catch (const std::exception& error) {
        Log::error(summaryOf(error));
        return {PatchStatus::RecordNotSaved, formatFailure(failureText("SAVE_FILE_FAIL"), "patchversion", 0)};
    }
}

PatchOutcome PatchOutcome::notFetched(const Fetched& fetched, std::string_view address) {
    const int status = fetched.reply.error.empty() ? PatchStatus::NoAnswer : PatchStatus::Failed;
    return {status, concat(failureText("DOWNLOAD_FILE_FAIL"), address, ", status=", status)};
}

PatchOutcome PatchOutcome::notSaved(const std::string& path, int byteCount, const std::exception& error) {
    Log::error(concat("saveFile=", excerptOf(path), ",", error.what()));
    return {PatchStatus::Failed, formatFailure(failureText("SAVE_FILE_FAIL"), path, byteCount)};
}

PatchOutcome PatchOutcome::wrongMd5(std::string_view details) {
    return {PatchStatus::WrongMd5, concat(failureText("FILE_VERIFY_FAIL"), details)};
}

PatchRun::PatchRun(int& status, std::string& message, Start start) : status_(status), message_(message) {
    status_ = PatchStatus::Running;
    if (start == Start::ClearsMessage) {
        message_.clear();
    }
}

PatchRun::~PatchRun() {
    if (isRunning()) {
        end({PatchStatus::Failed, "the routine was cut short"});
    }
}

void PatchRun::end(PatchOutcome outcome) {
    status_ = outcome.status;
    message_ = std::move(outcome.message);
}

void logPatchDebug(const std::string& line) {
    if (GameConfig::DebugMode) {
        Log::info(line);
    }
}

bool acceptPatchName(const std::string& name) {
    const bool isSafe = isSafeName(name);
    if (!isSafe) {
        Log::error("skipped the unsafe name " + quotedExcerptOf(name));
    }
    return isSafe;
}

}  // namespace hollin
