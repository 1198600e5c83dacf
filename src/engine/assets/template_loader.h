#pragma once

#include <string>
#include <string_view>

#include "engine/assets/authored_value.h"

namespace hollin {

/// Builds the template that the JSON `text` describes. An object there has a "name" and may have a "tag", a "layer",
/// "active", "components" (each a "type" and authored fields) and "children". A scene file has the same form; the
/// children of its root become the scene's roots.
///
/// Throws an error that names `fileName` and leaves nothing behind when the file is damaged.
Handle<SceneObject> loadTemplate(const std::string& fileName, std::string_view text, AssetResolver assets = {});

}  // namespace hollin
