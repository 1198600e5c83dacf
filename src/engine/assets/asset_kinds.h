#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/bytes.h"
#include "engine/assets/authored_value.h"

namespace hollin {

class AssetSource;

/// A file of a bundle or of the built-in resources, as a loader gets it.
struct AssetFile {
    AssetSource& source;
    std::string path;  ///< In its source, with the extension.
    Bytes content;
    AssetResolver references;  ///< For `AuthoredFile`.
};

/// A way to read files as assets. One extension may have several, as a picture is both a texture and a sprite.
struct AssetKind {
    std::string_view extensions;  ///< In lower case, with their dots, separated by blanks.
    const std::type_info& type;

    /// Throws when the file is damaged. An asset that is left without a name gets that of its file.
    std::shared_ptr<Object> (*load)(const AssetFile& file);

    /// For a kind that holds sprites, as in {"asset": "common", "sprite": "panel"}; null when there is no such sprite.
    std::shared_ptr<Object> (*findSprite)(Object& asset, const std::string& name) = nullptr;
};

/// Where files of one name differ in kind, the earlier kind is meant.
std::span<const AssetKind> assetKinds();

}  // namespace hollin
