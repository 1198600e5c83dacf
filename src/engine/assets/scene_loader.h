#pragma once

#include <string>

#include "engine/assets/async_operation.h"

namespace hollin {

/// Replaces the scene by the ".scene" file of that name in the loaded bundles or, failing that, in the built-in
/// resources. When there is none, or it is damaged, this throws and the present scene stays.
void loadScene(const std::string& name);

/// The same step by step: first the assets that the file names, a few in each frame, and then the scene.
std::shared_ptr<AsyncOperation> loadSceneAsync(std::string name);

}  // namespace hollin
