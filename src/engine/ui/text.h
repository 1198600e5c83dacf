#pragma once

#include <string>

#include "engine/text/text_generator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace hollin {

class Texture2D;

/// Shows text in its rectangle. Its mesh has a quad for each of `generated().quads`, with the corners upper left, upper
/// right, lower right, lower left.
class Text : public Graphic, public LayoutSource {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { change(text_, std::move(text)); }

    /// The built-in font unless another is set.
    const std::shared_ptr<Font>& font() const;
    void setFont(std::shared_ptr<Font> font) { change(font_, std::move(font)); }

    int fontSize() const { return settings_.fontSize; }
    void setFontSize(int size) { change(settings_.fontSize, size); }

    FontStyle fontStyle() const { return settings_.fontStyle; }
    void setFontStyle(FontStyle style) { change(settings_.fontStyle, style); }

    TextAnchor alignment() const { return settings_.alignment; }
    void setAlignment(TextAnchor alignment) { change(settings_.alignment, alignment); }

    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode mode) { change(settings_.horizontalOverflow, mode); }
    void setVerticalOverflow(VerticalWrapMode mode) { change(settings_.verticalOverflow, mode); }

    float lineSpacing() const { return settings_.lineSpacing; }
    void setLineSpacing(float spacing) { change(settings_.lineSpacing, spacing); }

    bool supportRichText() const { return settings_.richText; }
    void setSupportRichText(bool support) { change(settings_.richText, support); }

    /// Draws at the largest size between the two that fits. It does nothing while the text may overflow both ways.
    bool resizeTextForBestFit() const { return bestFit_; }
    int resizeTextMinSize() const { return minSize_; }
    int resizeTextMaxSize() const { return maxSize_; }
    void setResizeTextForBestFit(bool resize) { change(bestFit_, resize); }
    void setResizeTextMinSize(int size) { change(minSize_, size); }
    void setResizeTextMaxSize(int size) { change(maxSize_, size); }

    /// Of the longest line when nothing wraps, and of all lines at the present width; both at `fontSize`.
    float preferredWidth() const;
    float preferredHeight() const;

    /// Pixels of the screen per unit: glyphs are drawn at this multiple of the font size.
    float pixelsPerUnit() const;

    /// What the text would be generated with now.
    TextSettings generationSettings() const;

    /// The characters and lines of the mesh that was last built.
    const GeneratedText& generated() const { return generated_; }

    Texture* mainTexture() const override;
    void populateMesh(VertexHelper& mesh) override;
    LayoutSizes layoutSizes(Axis axis) override;

protected:
    /// What is measured and drawn, for a subclass that shows something other than `text`.
    virtual const std::string& displayedText() const { return text_; }

    bool isMeshStale() const override;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    GeneratedText generated_;
    std::shared_ptr<Texture2D> atlas_;  ///< The font's texture when the mesh was built.
};

}  // namespace hollin
