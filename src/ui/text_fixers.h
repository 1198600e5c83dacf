#pragma once

#include <string>

#include "base/handle.h"
#include "engine/scene/component.h"

namespace hollin {

class Text;

/// Turns the spaces of its object's text into no-break spaces, so that Chinese lines do not wrap early at them.
class BreakTextSpace final : public Component {
public:
    static constexpr const char* no_break_space = "\u00A0";

private:
    void onCreate() override;
    void replaceSpaces();

    Handle<Text> text;
};

/// Writes the alpha of its object's text into the "#rrggbb" and "#rrggbbaa" colour tags, when the text begins with
/// one. It looks again only when the text has changed.
class RichTextColorChange final : public Component {
private:
    void onStart() override;
    void onUpdate() override;

    Handle<Text> text;
    std::string richColorStr;  ///< The text as it was last seen.
};

}  // namespace hollin
