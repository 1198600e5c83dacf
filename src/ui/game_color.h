#pragma once

#include <optional>
#include <string>

namespace hollin {

/// The palette through which dialogue mark-up names its text colours by number.
class GameColor {
public:
    /// `content` inside a colour tag; unchanged when it is empty or the palette has no such index.
    static std::string GetTextColorString(int index, const std::string& content);

    /// "#rrggbb", or "" outside the palette.
    static std::string getColor(int index);
    static int getColorCount();

    static std::optional<std::string> GetColorTextContent(const std::optional<std::string>& colorText) {
        return colorText ? std::optional<std::string>("") : std::nullopt;
    }
    static std::string takeOutContentColor2Hex(const std::string& /*colorText*/, std::string newText) {
        return newText;
    }
};

}  // namespace hollin
