#pragma once

#include <optional>
#include <string>

#include "base/any_object.h"

namespace hollin {

/// A row of the scripts' emoji table: where the first of an emoji's frames lies in its picture.
struct EmojiText final : AnyObject {
    float x = 0;
    float y = 0;
    float size = 0;
    int frames = 0;
    int key = 0;

    // The scripts' own slots.
    std::optional<std::string> name;
    int len = 0;
};

}  // namespace hollin
