#include "ui/text_effects.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/ui/text.h"

namespace hollin {

namespace {

/// For each quad of the text, the piece of its text between line breaks that the quad comes from. Spacing counts
/// characters along these pieces, so a paragraph that wraps goes on counting across its wrap.
std::vector<int> paragraphsOf(const Text& text) {
    std::vector<int> breaks;
    const std::u32string codePoints = toCodePoints(text.text());
    for (int index = 0; index < std::ssize(codePoints); ++index) {
        if (codePoints[index] == U'\n') {
            breaks.push_back(index);
        }
    }
    std::vector<int> paragraphs;
    for (const TextQuad& quad : text.generated().quads) {
        paragraphs.push_back(static_cast<int>(std::ranges::lower_bound(breaks, quad.sourceIndex) - breaks.begin()));
    }
    return paragraphs;
}

}  // namespace

void SpacingEffect::ModifyMesh(VertexHelper& mesh) {
    const Handle<Text> text = sceneObject().getComponent<Text>();
    if (!text) {
        Log::error("Missing Text component");
        return;
    }
    const std::vector<int> paragraphs = paragraphsOf(*text);
    std::vector<float> shifts;
    for (auto first = paragraphs.begin(); first != paragraphs.end();) {
        const auto end = std::find_if(first, paragraphs.end(), [&](int paragraph) { return paragraph != *first; });
        const float shift = firstShift(*text, static_cast<int>(end - first));
        for (int place = 0; first != end; ++first, ++place) {
            shifts.push_back(spacing_ * (shift + place));
        }
    }

    // A shadow or an outline that ran earlier has put whole copies of the text before it.
    std::vector<Vertex>& vertices = mesh.vertices();
    const std::size_t ownVertices = shifts.size() * 4;
    const bool hasOnlyCopies = ownVertices > 0 && vertices.size() % ownVertices == 0;
    for (std::size_t i = 0; i < vertices.size() && (hasOnlyCopies || i < ownVertices); ++i) {
        vertices[i].position.x += shifts[i % ownVertices / 4];
    }
}

float GUISpacing::firstShift(const Text& text, int lineLength) const {
    // A text of one line counts a line break at its end. Screens have been laid out around that.
    const bool isOneLine = !contains(text.text(), "\n");
    return -fractionsOf(text.alignment()).x * (isOneLine ? lineLength : lineLength - 1);
}

void GUIGradient::ModifyMesh(VertexHelper& mesh) {
    const auto heightOf = [](const Vertex& vertex) { return vertex.position.y; };
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices(), {}, heightOf);
    for (Vertex& vertex : mesh.vertices()) {
        const float t = inverseLerp(heightOf(lowest), heightOf(highest), heightOf(vertex));
        const auto channel = [&](std::uint8_t Color32::*part) {
            return static_cast<std::uint8_t>(truncateToInt(lerp<float>(bottom_.*part, top_.*part, t)));
        };
        vertex.color = {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)};
    }
}

}  // namespace hollin
