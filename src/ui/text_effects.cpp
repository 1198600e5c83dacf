#include "ui/text_effects.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/ui/text.h"

namespace hollin {

void SpacingEffect::ModifyMesh(VertexHelper& mesh) {
    const Handle<Text> text = sceneObject().getComponent<Text>();
    if (!text) {
        Log::error("Missing Text component");
        return;
    }
    const std::vector<TextQuad>& quads = text->generated().quads;
    std::vector<float> shifts;
    for (auto first = quads.begin(); first != quads.end();) {
        const auto end = std::ranges::upper_bound(quads, first->line, {}, &TextQuad::line);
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
    const bool isOneLine = text.generated().lines.size() == 1 && !contains(text.text(), "\n");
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
