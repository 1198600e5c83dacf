/*
 * Draws text whose tags mark coloured runs and clickable links. A change of the text leads through
 * setVerticesDirty to parse, which strips the tags and records runs and links as positions in the
 * stripped output. populateMesh later turns these positions into quads, to tint them, box the
 * links and underline them, and OnPointerClick tests the same boxes. The positions, the generated
 * quads and the mesh must therefore belong to the same text.
 */
#include "ui/gui_emoji_text.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/jsontext.h"
#include "engine/text/font.h"

namespace hollin {
namespace {

constexpr int verticesPerQuad = 4;

}  // namespace

void GUIEmojiText::setAttach(std::string payloads) {
    if (!assignIfChanged(attach, std::move(payloads))) {
        return;
    }
    attachDic.clear();
    const auto members = Jsontext::ReadeData<JsonMap>(attach);
    if (!members) {
        return;
    }
    for (const auto& [name, text] : *members) {
        const auto payload = Jsontext::ReadeData<JsonMap>(text.text());
        const Any* index = payload ? payload->find("index") : nullptr;
        const std::string ownId = index ? index->text() : "";
        // With several members the key is the index inside the payload, or an empty string without
        // one; a single member goes by its own name. The value becomes the link's hideUnderLine,
        // so a payload with a playerName gets no underline.
        attachDic[members->size() > 1 ? ownId : name] = payload && payload->contains("playerName");
    }
}

int GUIEmojiText::GetFaceId(const std::string& text) {
    // Reads the first run of digits and ignores the rest: "ab12c3" gives 12. A run that does not
    // parse gives -1.
    const auto first = std::ranges::find_if(text, isDigit);
    return tryParseInt(std::string(first, std::find_if_not(first, text.end(), isDigit))).value_or(-1);
}

std::string GUIEmojiText::MatchColor(const std::string& text) {
    return fromCodePoints(stripTags(toCodePoints(text), U"color").text);
}

void GUIEmojiText::HrefInfosIndexAdjust(int vertex) {
    constexpr int characters = 8 / verticesPerQuad;
    for (HrefInfo& link : m_HrefInfos) {
        // Moves links that begin beyond the vertex back by two characters, as 8 vertices are 2
        // quads. For vertex 12, a link from 5 to 9 starts at vertex 20 and becomes 3 to 7; one
        // that starts at 3 stays.
        if (std::int64_t{link.startIndex} * verticesPerQuad > vertex) {
            link.startIndex -= characters;
            link.endIndex -= characters;
        }
    }
}

void GUIEmojiText::setVerticesDirty() {
    // First, since those who listen to the base may measure the text or change it again.
    if (readsTags()) {
        parse();
    }
    Text::setVerticesDirty();
}

void GUIEmojiText::parse() {
    const std::u32string source = toCodePoints(text());
    const StrippedText uncolored = stripTags(source, U"color");
    const StrippedText output = GetOutputText(uncolored.text);
    m_OutputText = fromCodePoints(output.text);
    // Runs are found in the source, since the stripped text no longer has their tags, and then
    // carried through both strippings in order. After one letter and an opening tag of 11
    // characters, the next letter is at 12 in the source and at 1 in the uncoloured text.
    stringDatalist = findColorRuns(source);
    for (ColorRun& run : stringDatalist) {
        run.begin = output.placeOf[uncolored.placeOf[run.begin]];
        run.end = output.placeOf[uncolored.placeOf[run.end]];
    }
}

StrippedText GUIEmojiText::GetOutputText(std::u32string_view text) {
    StrippedText output = stripTags(text, U"a");
    m_HrefInfos.clear();
    for (const auto& [id, begin, end] : output.outermost) {
        const auto payload = attachDic.find(id);
        m_HrefInfos.push_back({id, begin, end, payload != attachDic.end() && payload->second, {}});
    }
    return output;
}

void GUIEmojiText::populateMesh(VertexHelper& mesh) {
    Text::populateMesh(mesh);
    if (!readsTags()) {
        return;
    }
    const bool underlines = m_UnderLine && !m_HrefInfos.empty();
    // Comes before anything that edits the mesh, because it may clear and refill it. Tinting then
    // precedes underlining, which copies the tinted colour of the link's first vertex.
    const Vector2 uv = underlines ? underscoreCenter(mesh) : Vector2();
    for (HrefInfo& link : m_HrefInfos) {
        findBoxes(link);
    }
    ModifyMesh(mesh);
    if (underlines) {
        AddUnderlineText(mesh, uv);
    }
}

void GUIEmojiText::OnPointerClick(PointerEventData& event) {
    const std::optional<Vector2> point = rectTransform().screenToLocal(event.position, event.pressEventCamera());
    if (!point || !readsTags()) {
        return;
    }
    mesh();  // The text may have changed since it was drawn.
    for (const HrefInfo& link : m_HrefInfos) {
        if (std::ranges::any_of(link.boxes, [&](Rect box) { return box.contains(*point); })) {
            onClick(link.index);
            return;
        }
    }
}

std::span<const TextQuad> GUIEmojiText::quadsBetween(int begin, int end) const {
    // Both searches rely on quads in rising order of sourceIndex. The end is exclusive, and a
    // range without quads gives an empty span.
    const std::vector<TextQuad>& quads = generated().quads;
    return {std::ranges::lower_bound(quads, begin, {}, &TextQuad::sourceIndex),
            std::ranges::lower_bound(quads, end, {}, &TextQuad::sourceIndex)};
}

Vertex& GUIEmojiText::firstVertexOf(const TextQuad& quad, VertexHelper& mesh) const {
    // The quad must be an element of the generated list itself, not a copy, as its address gives
    // its position: the fourth quad begins at vertex 12.
    return mesh.vertices()[(&quad - generated().quads.data()) * verticesPerQuad];
}

/// Builds the text's quads again when the underscore is the glyph that makes the font change its texture.
Vector2 GUIEmojiText::underscoreCenter(VertexHelper& mesh) {
    const auto center = [this] {
        return font()->characterInfo('_', roundToInt(fontSize() * pixelsPerUnit()), fontStyle()).uv.center();
    };
    const int version = font()->atlasVersion();
    // Called for its effect on the font. The result is dropped, since a changed atlas may have
    // moved the glyph, and it is asked for afresh at the end.
    center();
    if (font()->atlasVersion() != version) {
        mesh.clear();
        Text::populateMesh(mesh);
    }
    return center();
}

void GUIEmojiText::findBoxes(HrefInfo& link) const {
    link.boxes.clear();
    int line = -1;
    for (const TextQuad& quad : quadsBetween(link.startIndex, link.endIndex)) {
        if (assignIfChanged(line, quad.line)) {
            link.boxes.push_back(quad.area);
        }
        Rect& box = link.boxes.back();
        box = Rect::between(componentMin(box.min(), quad.area.min()), componentMax(box.max(), quad.area.max()));
    }
}

void GUIEmojiText::ModifyMesh(VertexHelper& mesh) const {
    for (const ColorRun& run : stringDatalist) {
        const Color32 tint = Color32::from(run.color.value_or(color()));
        for (const TextQuad& quad : quadsBetween(run.begin, run.end)) {
            for (Vertex& vertex : std::span(&firstVertexOf(quad, mesh), verticesPerQuad)) {
                vertex.color = tint;
            }
        }
    }
}

void GUIEmojiText::AddUnderlineText(VertexHelper& mesh, Vector2 uv) const {
    const float thickness = UnderLineHight();
    for (const HrefInfo& link : m_HrefInfos) {
        if (link.hideUnderLine || link.boxes.empty()) {
            continue;
        }
        // There is a first quad, because findBoxes made the boxes from this same range and a link
        // without boxes was skipped above.
        const Color32 tint = firstVertexOf(quadsBetween(link.startIndex, link.endIndex).front(), mesh).color;
        for (const Rect& box : link.boxes) {
            // With a box at y 10, an offset of 1 and a thickness of 2, the bar starts at 7. Its
            // texture area has no size, so the whole bar takes the one point at the middle of the
            // underscore.
            const Rect line{box.x, box.y - m_underLinePosOffSetY - thickness, box.width, thickness};
            const auto [lowerLeft, upperLeft, upperRight, lowerRight] = quadOf(line, {uv.x, uv.y, 0, 0}, tint);
            mesh.addQuad({upperLeft, upperRight, lowerRight, lowerLeft});
        }
    }
}

}  // namespace hollin
