/*
 * Tests file names with isSafeName and logs each refusal as a quoted excerpt, so both functions
 * word the message alike.
 */
#include "resources/file_names.h"

#include "base/paths.h"
#include "base/text.h"
#include "engine/host/log.h"

namespace hollin {

bool acceptsFileName(std::string_view name) {
    const bool isSafe = isSafeName(name);
    if (!isSafe) {
        refuseFileName(name);
    }
    return isSafe;
}

void refuseFileName(std::string_view name) {
    Log::error("refused the unsafe file name " + quotedExcerptOf(name));
}

}  // namespace hollin
