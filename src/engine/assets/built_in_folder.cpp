#include "engine/assets/built_in_folder.h"

#include <SDL.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"

namespace hollin {
namespace {

std::string findAssetsFolder() {
    char* base = SDL_GetBasePath();
    const ScopeExit release([&] { SDL_free(base); });
    for (std::string folder = absolutePath(base ? base : "."); folder.size() > 1; folder = folderOf(folder)) {
        if (folderExists(joinPath(folder, "assets"))) {
            return joinPath(folder, "assets");
        }
    }
    throw IoError("there is no \"assets\" folder beside the executable or above it");
}

}  // namespace

const std::string& builtInAssetsFolder() {
    static const std::string folder = findAssetsFolder();
    return folder;
}

}  // namespace hollin
