#pragma once

#include <memory>
#include <string>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/text/text_generator.h"

namespace hollin {

class Font;
class Mesh;

enum class TextAlignment { Left, Center, Right };

/// Text in the world, drawn by the mesh renderer of its object. A pixel of the font is a tenth of `characterSize`
/// wide. The mesh follows the fields at the end of each frame's updates.
class TextMesh final : public Component {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;  ///< The point of the text that lies at the object's origin.
    TextAlignment alignment = TextAlignment::Left;
    float characterSize = 1;
    float lineSpacing = 1;
    bool richText = true;

    /// The built-in font unless another is set.
    const std::shared_ptr<Font>& font() const;
    void setFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

private:
    /// All but the text that a mesh was built from.
    struct Recipe {
        TextSettings settings;
        TextAnchor anchor;
        float characterSize;
        std::shared_ptr<Font> font;
        int atlasVersion;

        bool operator==(const Recipe&) const = default;
    };

    void onEnable() override { refresh(); }
    void onLateUpdate() override { refresh(); }

    Recipe recipe() const;
    void refresh();
    std::shared_ptr<Mesh> buildMesh(Font& typeface, TextSettings settings) const;
    void show(std::shared_ptr<Mesh> mesh, Font& typeface) const;

    std::shared_ptr<Font> font_;
    std::string builtText_;
    Recipe built_{};
};

}  // namespace hollin
