#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "binding/lua_reference.h"
#include "engine/scene/routine.h"

// Pictures from the web and their stored copies. Each texture joins `ResourceManager::requestImages`.

namespace hollin {

class Sprite;

/// Null without a copy. One that does not decode is deleted.
std::shared_ptr<Sprite> loadStoredImage(const std::string& path);

/// Stores the first picture that the URLs give, and calls back ("updateok", tag, sprite), then ("ok", tag, sprite).
/// A caller that already shows `localContent` gets no "ok", and hears nothing when the server has the same bytes.
Routine downloadImage(std::string tag, std::string path, std::vector<std::string> urls, LuaFunction callback,
                      Bytes localContent = nullptr);

}  // namespace hollin
