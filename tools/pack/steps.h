#pragma once

#include <string>
#include <vector>

#include "pack/release.h"
#include "pack/source.h"

// A step turns one part of the source folder into files of the release, and does nothing when that part is absent;
// the bundles' table and the version lists are written even then. Each lies in a file of its own, and main.cpp lists
// them in order. `GameConfig` tells them the platform and the configuration, as it will tell the client.

namespace hollin::pack {

/// A line "KEY=VALUE" of one line, with a key.
bool isSetting(const std::string& text);

/// "config.txt". Each of `settings` is a "KEY=VALUE" that takes the place of that key's lines.
void packConfig(const Source& source, const std::vector<std::string>& settings, Release& release);

void packResources(const Source& source, Release& release);
void packPlainFiles(const Source& source, Release& release);
void packBundles(const Source& source, Release& release);
void packOptionalResources(const Source& source, Release& release);
void packAudio(const Source& source, Release& release);
void packMaps(const Source& source, Release& release);
void packCustomMaps(const Source& source, Release& release);
void packArtPatches(const Source& source, Release& release);
void packIcons(const Source& source, Release& release);
void packAtlasPatches(const Source& source, Release& release);
void packScripts(const Source& source, Release& release);

/// Lists all that the hot update keeps current, and so comes last.
void packVersionLists(const Source& source, Release& release);

}  // namespace hollin::pack
