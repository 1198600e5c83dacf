/*
 * Turns marked-up text into a flat list of characters, each with its finished look. One pass over
 * the code points feeds possible tags to a record of what is open, and every character kept takes
 * the look of that moment. Source indices count the tags and carriage returns that were dropped,
 * so they still point into the original text.
 */
#include "engine/text/rich_text.h"

#include <string>

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

// Counts the closing bracket too, and keeps a stray '<' from searching the whole rest of the text.
constexpr std::size_t longestTag = 32;

/// The tags that are open at a place in the text.
class OpenTags {
public:
    explicit OpenTags(CharacterLook plain) : plain_(plain) {}

    /// Takes what stands between the brackets, and says whether it is a tag.
    bool apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            return close(tag.substr(1));
        }
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold_ : italic_);
            return true;
        }
        if (tag.starts_with("size=")) {
            // A size that cannot be read repeats the current one, so that its closing tag still
            // has an entry of its own to remove.
            sizes_.push_back(tryParseInt(valueOf(tag)).value_or(look().size));
            return true;
        }
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = Color::parse(valueOf(tag));
            // The lower alpha wins: with a plain alpha of 0.5, an opaque tag colour gets 0.5 and
            // one of 0.2 stays at 0.2.
            colors_.push_back(color ? Color32::from(color->withAlpha(std::min(color->a, plain_.color.toColor().a)))
                                    : look().color);
            return true;
        }
        return false;
    }

    CharacterLook look() const {
        const FontStyle weight = bold_ > 0 ? FontStyle::Bold : FontStyle::Normal;
        const FontStyle slant = italic_ > 0 ? FontStyle::Italic : FontStyle::Normal;
        // Styles are added to the plain one, so closing a tag cannot take away boldness that the
        // whole text has.
        return {sizes_.empty() ? plain_.size : sizes_.back(), plain_.style | weight | slant,
                colors_.empty() ? plain_.color : colors_.back()};
    }

private:
    static std::string valueOf(std::string_view tag) { return replaceAll(tag.substr(tag.find('=') + 1), "\"", ""); }

    static bool pop(int& depth) { return depth > 0 && depth-- > 0; }

    template <class T>
    static bool pop(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    // Each kind is counted by itself, so tags may close in any order. With none of its kind open,
    // a closing tag is refused and stays in the text.
    bool close(std::string_view name) {
        return (name == "b" && pop(bold_)) || (name == "i" && pop(italic_)) || (name == "size" && pop(sizes_)) ||
               (name == "color" && pop(colors_));
    }

    CharacterLook plain_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<int> sizes_;
    std::vector<Color32> colors_;
};

}  // namespace

std::vector<StyledCharacter> styleCharacters(std::string_view text, CharacterLook plain, bool readTags) {
    const std::u32string source = toCodePoints(text);
    std::vector<StyledCharacter> characters;
    characters.reserve(source.size());
    OpenTags tags(plain);
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (readTags && source[i] == '<') {
            const std::u32string_view ahead = std::u32string_view(source).substr(i + 1, longestTag);
            const std::size_t end = ahead.find('>');
            if (end != ahead.npos && tags.apply(toLower(fromCodePoints(ahead.substr(0, end))))) {
                // Stops on the '>', and the loop steps past it: for "<b>x", `end` is 1, `i`
                // becomes 2, and x is read at 3.
                i += end + 1;
                continue;
            }
        }
        if (source[i] != '\r') {
            characters.push_back({source[i], static_cast<int>(i), tags.look()});
        }
    }
    return characters;
}

}  // namespace hollin
