/*
 * Checks that two widgets scale: rebuilding rich text should cost the same per character however
 * long the text is, and scrolling a list should cost the same however many rows it has. Each
 * helper builds its content outside the timed call and returns seconds for one size, and the
 * reports divide a large size by a small one.
 */
#include "base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "figures.h"
#include "support/helpers.h"
#include "support/screens.h"
#include "ui/gui_emoji_text.h"

namespace hollin {
namespace {

double secondsToRebuild(GUIEmojiText& line, int phrases) {
    std::string text;
    for (int i = 0; i < phrases; ++i) {
        text += concat("<color=red>出售 <a=", i, "><color=#00ff00>[屠龙刀]</color></a> cheap</color> ");
    }
    line.setText(text);
    return secondsPerCall([&] {
        // Marks the mesh as stale, so that each timed call builds it again instead of reusing the
        // last one.
        line.setVerticesDirty();
        line.mesh();
    });
}

void measureRichText() {
    const auto line = addWidget<GUIEmojiText>(addScreen(), {0, 0, 600, 200});
    line->setVerticalOverflow(VerticalWrapMode::Overflow);
    line->setHyperLink(true);
    line->setUnderline(true);
    // The longer text has 20 times the links. Dividing by 20 leaves about 1 for linear work, where
    // quadratic work would give about 20.
    report("Rich-text rebuild per character: 2,000 links / 100 links",
           secondsToRebuild(*line, 2'000) / 20 / secondsToRebuild(*line, 100), Goal::atMost(1.5));
}

/// Scrolls down and up again through the middle of the list, a row and a half in each frame.
double secondsToScroll(SceneObject& screen, int rows) {
    const auto list = addWidget<ListView>(screen, {0, 0, 200, 200});
    const auto scroll = list->sceneObject().getComponent<ScrollRect>();
    scroll->content = &RectTransform::of(addRect(list->sceneObject(), {0, 0, 200, 200}));
    list->itemTemplates.push_back(
        &addWidget<Text>(scroll->content->sceneObject(), {0, 0, 200, 20}, "row")->sceneObject());
    // The template is a pattern for newItem("row") and should not itself appear as a row.
    list->itemTemplates[0]->setActive(false);
    list->setUp(rows, [](Handle<ListView> view, int index) {
        const Handle<ListItem> item = view->newItem("row");
        item->sceneObject().getComponent<Text>()->setText("Row " + formatNumber(index, "D5"));
        return item;
    });
    // Forty frames of 30 units cover 1,200, or 60 rows of 20. A list of 100 rows starts at row 20
    // and turns back near row 80, clear of both ends, and each timed call finishes where it began.
    list->scrollToItem(rows / 2 - 30);
    const double seconds = secondsPerCall([&] {
        for (int frame = 0; frame < 80; ++frame) {
            scroll->shiftContent({0, frame < 40 ? 30.0f : -30.0f});
            runFrames(1);
        }
    });
    // Removed at once, so that the frames timed for the other size do not include this list.
    destroyNow(&list->sceneObject());
    return seconds;
}

void measureScrolling() {
    SceneObject& screen = addScreen();
    report("Scrolling 10,000 rows / 100 rows", secondsToScroll(screen, 10'000) / secondsToScroll(screen, 100),
           Goal::atMost(1.2));
}

const Benchmark richText("widgets rich text", measureRichText);
const Benchmark scrolling("widgets scrolling", measureScrolling);

}  // namespace
}  // namespace hollin
