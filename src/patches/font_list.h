#pragma once

#include <memory>

#include "base/sequences.h"
#include "engine/scene/component.h"

namespace hollin {

class Font;

/// The game's own fonts, on the template "CustomFontList".
class FontList final : public Component {
public:
    Array<std::shared_ptr<Font>> fonts = Array<std::shared_ptr<Font>>::ofLength(0);
};

}  // namespace hollin
