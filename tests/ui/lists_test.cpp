/*
 * Tests the recycling list and grid views, the row pools behind the scripts, and the accordion
 * dialogue built on a list view. Views get small templates of known height, so the place of each
 * row can be worked out and compared. The accordion tests load a form from JSON, feed it dialogue
 * mark-up and read the rows as coloured letters and the triggers as script events. A last fixture
 * adds a server, for a picture that arrives after the rows are shown.
 */
#include "base/format.h"
#include "base/text.h"
#include "core/util.h"
#include "data/byte_stream.h"
#include "engine/assets/template_loader.h"
#include "engine/render/sprite.h"
#include "engine/scene/clone.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "support/client.h"
#include "support/game_files.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/script.h"
#include "ui/say_ok_tool.h"

namespace hollin {
namespace {

/// A view of 100 by 100 with a template for each of the heights, named by it.
template <class View>
Handle<View> addView(SceneObject& screen, std::initializer_list<int> heights) {
    const Handle<View> view = addWidget<Image, View>(screen, {0, 0, 100, 100});
    SceneObject& content = addRect(view->sceneObject(), {0, 0, 100, 100});
    view->sceneObject().template getComponent<ScrollRect>()->content = &RectTransform::of(content);
    for (const int height : heights) {
        // The height serves as the template's name, by which a provider asks for it. The template
        // itself stays inactive, as only its copies are to be seen.
        view->itemTemplates.push_back(&addRect(content, {0, 0, 30, float(height)}, toText(height)));
        view->itemTemplates.back()->setActive(false);
    }
    return view;
}

TEST(ListView, RowsOfMixedSizesFollowTheFingerWithoutGaps) {
    const auto list = addView<ListView>(addScreen(), {20, 35});
    int fills = 0;
    // Even rows are 20 high and odd ones 35, so every pair takes 55.
    list->setUp(10'000, [&](Handle<ListView> view, int index) {
        ++fills;
        return view->newItem(index % 2 ? "35" : "20");
    });
    const auto topOf = [&](int index) { return list->shownItemAt(index)->rectTransform().worldCorners()[1].y; };
    list->scrollToItem(5'000);
    pressAt({50, 20});
    movePointer({50, 0});  // The drag counts from where it is recognised.
    for (const int dragged : {15, 70, 140, 190, 120, 30}) {
        movePointer({50, float(dragged)});
        runFrames(1);
        for (const Handle<ListItem>& item : list->shownItems()) {
            const int index = item->index();
            // Row 5'000 began at the top, 100. At a drag of 15, row 5'003 has its top at 100 + 15
            // - 55 - 20 = 40. The halving is a whole-number division and holds from row 5'000 on,
            // which suffices as the drags only move the content up.
            EXPECT_NEAR(topOf(index), 100 + dragged - (index - 5'000) / 2 * 55 - index % 2 * 20, 0.1) << dragged;
        }
        // The first shown row reaches the view's upper edge and the last its lower edge, so no gap
        // is left at either end.
        EXPECT_GE(topOf(list->shownItems().front()->index()), 99.8f);
        EXPECT_LE(list->shownItems().back()->rectTransform().worldCorners()[0].y, 0.2f);
    }
    releasePointer();

    list->scrollToItem(9'999);
    EXPECT_NEAR(topOf(9'999), 35, 0.1) << "the end of the list rests at the end of the view";
    // A list at rest must not ask its provider again.
    fills = 0;
    runFrames(30);
    EXPECT_EQ(fills, 0);
    list->setItemCount(2);
    EXPECT_NEAR(topOf(0), 100, 0.1);
    // Hidden rows are counted too: rows are reused rather than made anew for each index passed.
    EXPECT_LE(list->sceneObject().getComponentsInChildren<ListItem>(Inactive::Include).size(), 8u);
}

TEST(ListView, AProviderThatMisbehavesLeavesOnlyItsOwnRowEmpty) {
    const LogRecorder log;
    Script script;
    script.set("list", addView<ListView>(addScreen(), {20}));
    // Five rows of 20 fill the view. Row 1 fails because the count may not change during filling,
    // row 2 because its template does not exist, so rows 0, 3 and 4 are shown.
    script.run(R"(
        list:SetUp(50, function(view, index)
            if index == 1 then view:SetItemCount(0) end
            return view:NewItem(index == 2 and "unknown" or "20")
        end)
        frames(3)
        expect(list.shownItems.Length, 3)
        expect(list:ShownItemAt(4).index, 4)
        fails("cannot have -1 items", list.SetItemCount, list, -1)
    )");
    // Exactly two errors after three frames mean that the empty rows are not tried again in each
    // frame.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("while it is filling"), HasSubstr("no item template")));
    // The provider destroys the very view that is asking it; the frames after that only have to
    // pass.
    script.run(R"(
        list:SetUp(5, function(view) QuarlEngine.Object.Destroy(view.sceneObject) end)
        frames(2)
    )");
}

TEST(GridView, WithoutAProviderAsksTheScriptsToFillEachCell) {
    Client client;
    client.set("grid", addView<GridView>(addScreen(), {50}));
    client.run(R"(
        local data = {}
        grid.cellsPerLine = 3
        events = {}
        grid:SetUp(1000, nil, data)
        expect(#events, 6)
        events = {}
        grid:ScrollToItem(301)
        local id, view, item, index, row, column, given = unpack(events[5])
        expect(table.concat({ id, index, row, column }, " "), "3001 304 101 1")
        assert(view == grid and given == data and item == grid:ShownItemAt(304))
        expect(item.transform.position.x, 45)
        expect(item.transform.position.y, 25)
        expect(item.transform.parent.childCount, 7)
    )");
}

TEST(RowPools, GrowBeforeTheLastIdleObjectIsGone) {
    // When one idle object is left, a take first adds as many as exist in all. Before the fourth
    // take one is idle and three are out, so four are added and one leaves: 4 remain. Taken rows
    // lose their parent so that only idle ones are counted, and they outlive the pool. Returning a
    // row twice stores it once, or the two takes after it would give the same row.
    Script().run(R"(
        local pools, Object = RowPools.ResourceManager2.Instance, QuarlEngine.SceneObject
        local function idle() return pools.transform:Find("rowPool").childCount end
        local function take() local row = pools:GetObjectFromPool("row", true, 0); row.transform:SetParent(nil); return row end
        pools:InitPool(Object.New("row"), 0, RowPools.PoolInflationType.DOUBLE)
        local row
        for _, left in ipairs({ 1, 2, 1, 4 }) do
            row = take()
            expect(idle(), left)
        end
        assert(row.activeSelf and row.name == "row")
        pools:ReturnObjectToPool(row)
        pools:ReturnObjectToPool(row)
        expect(take(), row)
        assert(take() ~= row)
        LuaHelper.DestroyPool("row")
        frames(1)
        expect(pools:GetObjectFromPool("row", true, 0), nil)
        expect(pools.transform.childCount, 0)
        assert(row.activeSelf)
    )");
}

constexpr const char* rowForm = R"({"name": "NAME", "active": false, "components": [
    {"type": "RectTransform"}, {"type": "GUIButton"},
    {"type": "KIND", "mText": {"ref": "Content/NAME/Text"}, "mButton": {"ref": "Content/NAME"},
     "lightImg": {"ref": "Content/NAME/Light"}, "darkImg": {"ref": "Content/NAME/Dark"}}],
  "children": [{"name": "Light", "components": [FULL, {"type": "Image"}]},
               {"name": "Dark", "components": [FULL, {"type": "Image"}]},
               {"name": "Text", "components": [FULL, {"type": "Text"}]}]})";

constexpr const char* listForm = R"({"name": "List", "active": false, "components": [
    {"type": "RectTransform", "pivot": [0, 1]}, {"type": "RectMask2D"},
    {"type": "ScrollRect", "content": {"ref": "Content"}},
    {"type": "ListView", "itemTemplates": [{"ref": "Content/itemPrefab1"}, {"ref": "Content/itemPrefab2"}]},
    {"type": "Comp_AccordionList", "m_Img_Image": {"ref": "Measure"},
     "listScroll": {"ref": ""}, "listRt": {"ref": ""}, "mListView": {"ref": ""},
     "p1rt": {"ref": "Content/itemPrefab1"}, "p2rt": {"ref": "Content/itemPrefab2"},
     "outSelectPic": {"ref": "Content/itemPrefab1/Light"}, "outUnSelectPic": {"ref": "Content/itemPrefab1/Dark"},
     "insideSelectPic": {"ref": "Content/itemPrefab2/Light"}, "insideUnSelectPic": {"ref": "Content/itemPrefab2/Dark"}}],
  "children": [{"name": "Measure", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Content", "components": [FULL], "children": [ROWS]}]})";

/// Rows of 100 by 20 in a view of 100 by 100 at the lower left of the screen. Groups are red when open and green when
/// closed; children are blue when selected and yellow otherwise.
class Accordion : public GameFiles {
protected:
    void SetUp() override {
        // Each picture has the size of a row, 100 by 20.
        const auto picture = [](Color32 color) {
            return std::string(textOf(solidTexture(color, 100, 20)->encodeToPng()));
        };
        startWith(
            {{"art",
              {},
              {{"r.png", picture(colors::red)},
               {"g.png", picture(colors::green)},
               {"b.png", picture(colors::blue)},
               {"y.png", picture(colors::yellow)},
               {"role.spriteatlas", R"({"sprites": [{"name": "red", "texture": "r"}, {"name": "green", "texture": "g"},
                        {"name": "blue", "texture": "b"}, {"name": "yellow", "texture": "y"}]})"}}}});
        const auto row = [](const char* name, const char* kind) {
            return replaceAll(replaceAll(rowForm, "NAME", name), "KIND", kind);
        };
        // Both templates come from one form and differ in name and in the component that handles
        // the row.
        const std::string rows =
            row("itemPrefab1", "AccordionItemRoot") + "," + row("itemPrefab2", "AccordionItemChild");
        const char* full =
            R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
        // ROWS must be filled in before FULL, because the rows contain FULL themselves.
        view = instantiate(*loadTemplate("list", replaceAll(replaceAll(listForm, "ROWS", rows), "FULL", full)),
                           &addScreen().transform());
    }

    static std::string markup(int groups, const std::string& open) {
        std::string text = "AccordionList:";
        for (int i = 0; i < groups; ++i) {
            // Group 0 becomes "(acdbtn:<acditem:1:Yes/@ok0><acditem:2:No>:0:G0/@group0)". What
            // follows "/@" is the trigger, and No has none.
            text += formatText("(acdbtn:<acditem:1:Yes/@ok{0}><acditem:2:No>:{0}:G{0}/@group{0})", i);
        }
        // Eleven pieces follow the groups. Among them are the pictures of selected and other
        // children, the name given to the view, the pictures of open and closed groups and, last,
        // the group to open, counted from 1.
        return text + ":0,0:blue,yellow:12,255,0:2:Choices:-125,-25:100,1:0,0:red,green:14,11,0:" + open + ">";
    }

    void show(const std::string& text) { SayOKTool::HandleSayOKEvent(104, text, view, view->transform().parent(), 1); }

    static std::string rowColors() {
        const Picture picture = drawnScreen();
        std::string letters;
        // Samples the middle of each of the five rows from the top down, near the right edge.
        // Yellow has both red and green, so it must be told apart before either; "-" means that no
        // row is there.
        for (int y = 90; y > 0; y -= 20) {
            const Color32 color = picture.at(90, y);
            letters += color.r ? (color.g ? 'y' : 'r') : color.g ? 'g' : color.b ? 'b' : '-';
        }
        return letters;
    }

    /// The triggers of the events with that id, since the last call.
    std::string triggers(int id) {
        // Clears the events as well, so the next call sees only new ones. A row without a trigger
        // reads as "nil".
        return client
            .run(concat("local all = '' for _, e in ipairs(events) do if e[1] == ", id,
                        " then all = all .. tostring(e[2]) .. ' ' end end events = {} return all"))
            .text();
    }

    Client client;
    Handle<SceneObject> view;
};

TEST_F(Accordion, TwoHundredGroupsShareAFewRowsAndSendTheirOwnTriggers) {
    show(markup(200, "101"));
    EXPECT_EQ(view->name(), "Choices");
    EXPECT_EQ(rowColors(), "rybgg");
    // Group 101 by count is group100 by name. Its children fill the second and third row, and No
    // gives the "nil".
    EXPECT_THAT(triggers(5003), testing::EndsWith("group100 ok100 nil group101 group102 "));

    clickAt({50, 70});
    EXPECT_EQ(rowColors(), "rbygg");
    // Choosing No adds nothing to the triggers. Group 102 then opens and moves to the top, so the
    // last click meets its Yes in the second row.
    clickAt({50, 50});
    clickAt({50, 10});
    clickAt({50, 70});
    EXPECT_EQ(triggers(5001), "ok100 group102 ok102 ");

    pressAt({50, 10});
    movePointer({50, 30});
    // After the first move the finger goes up another 160, or eight rows, past the open group, so
    // only closed ones remain.
    movePointer({50, 190});
    EXPECT_EQ(rowColors(), "ggggg");
    EXPECT_LE(view->getComponentsInChildren<ListItem>(Inactive::Include).size(), 12u);
}

TEST_F(Accordion, EachDialogueStartsAfreshAndADamagedOneChangesNothing) {
    // Starts from a long list opened far down, whose position must not carry over to the short
    // ones.
    show(markup(200, "150"));
    // Both 0 and a word open the first group, while 3 is past the two groups and opens none.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "rybg-"}, {"word", "rybg-"}, {"3", "gg---"}, {"2", "gryb-"}};
    for (const auto& [open, expected] : cases) {
        show(markup(2, open));
        EXPECT_EQ(rowColors(), expected) << open;
    }
    // Each damage breaks one thing: a bracket, a keyword, a number or the count of values.
    const std::pair<const char*, const char*> damages[] = {{")", ""},        {"acdbtn", "other"},  {"<", ""},
                                                           {":2:No", ":No"}, {"14,11,0", "14,11"}, {"100,1", "x,1"}};
    for (const auto& [from, to] : damages) {
        EXPECT_THROW(show(replaceAll(markup(5, "1"), from, to)), FormatError) << from;
    }
    show("other:kind");
    // Still the last good dialogue, with its second group open: neither the damaged ones nor the
    // foreign kind touched the view.
    EXPECT_EQ(rowColors(), "gryb-");
}

TEST_F(Accordion, ADamagedLongMarkupIsQuotedByItsFirst200CharactersAndItsLength) {
    std::string wide;
    // The prefix has 14 characters, which makes 1'000'000 in all. The quotation keeps 200
    // characters, so 186 of these, at three bytes each in UTF-8. The count is in characters too,
    // not bytes.
    for (int i = 0; i < 999'986; ++i) {
        wide += "对";
    }
    const std::string nines(1'000'000, '9');
    const std::string group = "acdbtn:<acditem:1:Yes>:" + nines + ":G";
    const struct {
        std::string markup;
        std::string error;
    } cases[] = {
        {"AccordionList:" + wide, "dialogue mark-up lacks \"(\" and \")\" in \"AccordionList:" +
                                      wide.substr(0, 186 * 3) + "...\" (1000000 characters)"},
        {"AccordionList:(" + group + ")",
         "\"" + nines.substr(0, 200) + "...\" (1000000 characters) is not a valid number"},
        {"AccordionList:(other" + nines + ")",
         "\"other" + nines.substr(0, 195) + "...\" (1000005 characters) is no group of a dialogue list"},
        {"AccordionList:(acdbtn:<acditem:1:Yes>:1:G):x",
         "dialogue mark-up needs 11 pieces in \"AccordionList:"
         "(acdbtn:<acditem:1:Yes>:1:G):x\""},
    };
    for (const auto& c : cases) {
        const std::string error = errorOf([&] { show(c.markup); });
        // Checked first and fatally, so that a failure does not print a million characters.
        ASSERT_LT(error.size(), 1000u) << error.substr(0, 100);
        EXPECT_EQ(error, c.error);
    }
}

/// An icon atlas that knows of the picture "late", a green square, and packs it only when it is asked for.
class LateIcon : public Accordion {
protected:
    void SetUp() override {
        Accordion::SetUp();
        ByteStream iconList;
        for (const int number : {1, Util::HashCode("late"), 0}) {
            iconList.writeInt(number);
        }
        // Everything must be served before CheckUpdate asks for it.
        server.serve("/__info.unz", iconList.written());
        server.serve("/late.png", solidTexture(colors::green, 8, 8)->encodeToPng());
        client.set("url", server.url());
        client.run(R"(
            LuaHelper.dynamicAtlas = DynamicAtlas.New("icons", 64, 1)
            LuaHelper.dynamicAtlas.downloadUrl_1 = url
            LuaHelper.dynamicAtlas:CheckUpdate()
        )");
        // From here on the atlas knows the name, but the picture itself has not been asked for.
        runFramesUntil([&] { return client.run("return LuaHelper.dynamicAtlas:Contains('late')") == Any(true); });
    }

    void waitForTheIcon() {
        // Asking for the sprite is what brings it in, so the question is repeated until there is
        // one. Two more frames let the rows take it up.
        runFramesUntil(
            [&] { return client.run("return LuaHelper.dynamicAtlas:GetSprite('late') ~= nil") == Any(true); });
        runFrames(2);
    }

    HttpPeer server;
};

TEST_F(LateIcon, ReachesRowsThatAreAlreadyShown) {
    // The late picture stands in for the selected child's, so the third row has to turn green once
    // it is there.
    show(replaceAll(markup(1, "1"), "blue", "late"));
    waitForTheIcon();
    EXPECT_EQ(rowColors(), "ryg--");
}

TEST_F(LateIcon, DoesNotReplaceThePictureOfTheNextDialogue) {
    show(replaceAll(markup(1, "1"), "blue", "late"));
    // The second dialogue reuses the rows while they still wait for the picture. Its blue must
    // stay, or the third letter would be g.
    show(markup(1, "1"));
    waitForTheIcon();
    EXPECT_EQ(rowColors(), "ryb--");
}

}  // namespace
}  // namespace hollin
