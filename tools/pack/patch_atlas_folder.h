#pragma once

#include <string>
#include <vector>

#include "pack/source.h"

namespace hollin::pack {

/// A page of an art patch, as its file holds it before it is masked.
struct PatchPage {
    std::string key;  ///< "<atlas path>-<page number>".
    std::vector<std::string> sprites;
    Bytes file;
};

/// Packs the pictures of a source folder "PATH.atlas", as its "settings.txt" says.
std::vector<PatchPage> pagesOfAtlas(const Source& source, const std::string& folder, const std::string& atlasPath);

}  // namespace hollin::pack
