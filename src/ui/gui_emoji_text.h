#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"
#include "ui/chat_markup.h"

namespace hollin {

/// The text of chat lines and system messages. With `HyperLink` and rich text on, "<a=ID>label</a>" is a link that
/// can be clicked, and colour tags nest and keep their own alpha. Otherwise it is a plain text.
class GUIEmojiText : public Text, public PointerClickHandler {
public:
    struct HrefInfo {
        std::string index;  ///< The link's ID.
        int startIndex;     ///< The label, in code points of the displayed text.
        int endIndex;       ///< Just behind the label.
        bool hideUnderLine;
        std::vector<Rect> boxes;  ///< One for each line that the label touches, as of the last mesh.
    };

    Event<std::string> onClick;  ///< Gets the link's ID.

    /// These two take effect with the next mesh.
    float m_underLinePosOffSetY = 0;
    float m_underLineScale = 0.08f;

    bool HyperLink() const { return m_HyperLink; }
    void setHyperLink(bool on) { change(m_HyperLink, on); }
    bool Underline() const { return m_UnderLine; }
    void setUnderline(bool on) { change(m_UnderLine, on); }

    /// While 0 is stored, the thickness follows the font size.
    float UnderLineHight() const { return m_UnderLineHight != 0 ? m_UnderLineHight : m_underLineScale * fontSize(); }
    float storedUnderLineHight() const { return m_UnderLineHight; }
    void setUnderLineHight(float thickness) { change(m_UnderLineHight, thickness); }

    /// A JSON object of payloads, each a JSON text. A link whose payload has a "playerName" is not underlined, from
    /// the next `setVerticesDirty` on. A payload names its link by "index", and a single one by its member's name.
    const std::string& Attach() const { return attach; }
    void setAttach(std::string payloads);

    const std::vector<HrefInfo>& links() const { return m_HrefInfos; }

    /// The first number in the text, or -1.
    static int GetFaceId(const std::string& text);
    /// The text without its colour tags.
    static std::string MatchColor(const std::string& text);
    /// Moves the links that start behind a vertex back by eight vertices, until the text is parsed again.
    void HrefInfosIndexAdjust(int vertex);

    void setVerticesDirty() override;
    void populateMesh(VertexHelper& mesh) override;
    void OnPointerClick(PointerEventData& event) override;

protected:
    const std::string& displayedText() const override { return readsTags() ? m_OutputText : text(); }

    /// Rebuilds the links from a text, and gives that text without their tags.
    virtual StrippedText GetOutputText(std::u32string_view text);

private:
    bool readsTags() const { return m_HyperLink && supportRichText(); }
    void parse();
    std::span<const TextQuad> quadsBetween(int begin, int end) const;
    Vertex& firstVertexOf(const TextQuad& quad, VertexHelper& mesh) const;
    Vector2 underscoreCenter(VertexHelper& mesh);
    void findBoxes(HrefInfo& link) const;
    void ModifyMesh(VertexHelper& mesh) const;
    void AddUnderlineText(VertexHelper& mesh, Vector2 uv) const;

    std::vector<HrefInfo> m_HrefInfos;
    std::vector<ColorRun> stringDatalist;
    std::string m_OutputText;
    std::string attach;
    std::unordered_map<std::string, bool> attachDic;  ///< By link ID: whether its payload names a player.
    float m_UnderLineHight = 0;
    bool m_UnderLine = false;
    bool m_HyperLink = false;
};

}  // namespace hollin
