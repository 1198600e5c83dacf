/*
 * Turns dialogue mark-up into a scrolling list of groups and children. The parsed data is shared,
 * read-only, with every row; the row templates are sized and given their pictures before the list
 * view is told how many rows there are. From then on the view asks for rows by flat index, which
 * the tree counter translates into a group and perhaps a child. A click on a group row comes back
 * to OnExpandClicked, which changes the counter first and then has the view count and fill its
 * rows again.
 */
#include "ui/accordion_list.h"

#include "engine/scene/clone.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui/accordion_rows.h"
#include "ui/say_ok_tool.h"

namespace hollin {
namespace {

// The size is set first for the sake of its height. The anchors then span the parent's width and
// the side offsets become zero, so a size of 300 by 40 keeps the 40 while the 300 gives way to the
// parent's width. The template ends up inactive, so that only its copies show.
void shapeRowTemplate(RectTransform& row, Vector2 size) {
    row.sceneObject().setActive(true);
    row.setSizeDelta(size);
    row.setAnchors({0, row.anchorMin().y}, {1, row.anchorMax().y});
    row.setOffsets({0, row.offsetMin().y}, {0, row.offsetMax().y});
    row.sceneObject().setActive(false);
}

}  // namespace

void Comp_AccordionList::Init(const std::string& s, Handle<SceneObject> btnlistViewGo, Handle<Transform> parent) {
    if (std::optional<AccordionBtnListData> parsed = parseAccordionList(s)) {
        // First, since this refuses a dialogue that a script starts while the last one's rows are being filled.
        mListView->setUp(0, {});
        // A new object rather than an assignment into the old one, because rows may still share
        // the previous list.
        btnlistData = std::make_shared<AccordionBtnListData>(std::move(*parsed));
        Create_AccordionlistBtnList(btnlistViewGo, parent);
    }
}

Handle<SceneObject> Comp_AccordionList::Create_AccordionlistBtnList(Handle<SceneObject> listObject,
                                                                    Handle<Transform> parent) {
    // This second owner keeps the data alive through the whole method, even if a call below leads
    // to another Init that replaces btnlistData.
    const std::shared_ptr<const AccordionBtnListData> list = btnlistData;
    const bool isVertical = list->ori == AccordionBtnListData::vertical;
    listObject->setActive(true);
    listObject->setName(list->listName);
    listScroll->horizontal = list->ori == AccordionBtnListData::horizontal;
    listScroll->vertical = isVertical;
    listScroll->setEnabled(list->canSlide);

    const Vector2 rowSize = measureGroupPicture(parent);
    shapeRowTemplate(*p1rt, rowSize);
    shapeRowTemplate(*p2rt, rowSize);
    showPicture(outSelectPic, list->outsideCommonData.selectPic);
    showPicture(outUnSelectPic, list->outsideCommonData.unselectPic);
    showPicture(insideSelectPic, list->insideCommonData.selectPic);
    showPicture(insideUnSelectPic, list->insideCommonData.unselectPic);
    // The listHeight is the length along the scrolling direction. With rows of 300 by 40 and a
    // listHeight of 500, a vertical list measures 300 by 500 and a horizontal one 500 by 40.
    listRt->setSizeDelta(isVertical ? Vector2{rowSize.x, list->listHeight} : Vector2{list->listHeight, rowSize.y});
    // The mark-up counts y downwards and the scene counts it upwards, hence the sign.
    listObject->transform().setLocalPosition({list->x, -list->y, 0});

    mTreeItemCountMgr->clear();
    for (const AccordionBtnItemData& group : list->itemDatas) {
        mTreeItemCountMgr->addGroup(static_cast<int>(group.btnitemDatas.size()), true);
    }
    mListView->setUp(mTreeItemCountMgr->rowCount(),
                     ListView::Provider::bind<&Comp_AccordionList::OnGetItemByIndex>(this));
    // This sets the expansion of every group, so the row count given to setUp above holds only
    // until here.
    OnExpandClicked(list->outsideCommonData.showindex);
    return listObject;
}

// Works on a temporary copy, so that setting the native size leaves m_Img_Image itself as it was.
// The copy is destroyed on every way out, an exception included.
Vector2 Comp_AccordionList::measureGroupPicture(Handle<Transform> parent) const {
    const Handle<SceneObject> copy = instantiate(m_Img_Image->sceneObject(), parent);
    const ScopeExit discard([&] { destroyNow(copy); });
    copy->setActive(true);
    const Handle<Image> image = copy->getComponent<Image>();
    SayOKTool::FindSprite("", btnlistData->outsideCommonData.selectPic, image);
    image->setNativeSize();
    return image->rectTransform().rect().size();
}

void Comp_AccordionList::showPicture(const Handle<Image>& image, const std::string& spriteName) {
    // Rows that were copied from their template before a late picture came do not have it.
    const SayOKTool::SpriteCallback renewRows(this, [this](const auto&) { mListView->rebuildItems(); });
    SayOKTool::FindSprite("", spriteName, image, nullptr, renewRows);
    image->setType(Image::Type::Sliced);
}

// This does not toggle: a click on the group that is already open leaves it open.
void Comp_AccordionList::OnExpandClicked(int index) {
    TreeCounter& counter = *mTreeItemCountMgr;
    for (int group = 0; group < counter.groupCount(); ++group) {
        counter.setExpanded(group, group == index);
    }
    mListView->setItemCount(counter.rowCount());
    mListView->refreshShownItems();
    // All groups before the open one are closed and take one row each, so the group's index is
    // also its flat row index. With group 2 open, rows 0 to 2 are groups and its children start at
    // row 3. An unknown group scrolls to the top.
    mListView->scrollToItem(counter.isExpanded(index) ? index : 0);
}

Handle<ListItem> Comp_AccordionList::OnGetItemByIndex(Handle<ListView> list, int index) {
    const std::optional<TreeCounter::Place> place = mTreeItemCountMgr->placeOf(index);
    if (!place) {
        return nullptr;
    }
    // A negative child marks the row of the group itself.
    return place->child < 0 ? groupRow(*list, place->group) : childRow(*list, *place);
}

Handle<ListItem> Comp_AccordionList::groupRow(ListView& list, int group) {
    const Handle<ListItem> item = list.newItem("itemPrefab1");
    auto& row = required(item->sceneObject().getComponent<AccordionItemRoot>(), "the row's AccordionItemRoot");
    // The view hands out used items again. The flag lets the set-up run once per item, since a
    // second run would add another click listener; the data below is set each time.
    if (!std::exchange(item->isSetUp, true)) {
        row.Init();
        row.SetClickCallBack(Callback<void(int)>::bind<&Comp_AccordionList::OnExpandClicked>(this));
    }
    row.SetItemData(btnlistData, group, mTreeItemCountMgr->isExpanded(group));
    return item;
}

Handle<ListItem> Comp_AccordionList::childRow(ListView& list, TreeCounter::Place place) {
    const Handle<ListItem> item = list.newItem("itemPrefab2");
    auto& row = required(item->sceneObject().getComponent<AccordionItemChild>(), "the row's AccordionItemChild");
    if (!std::exchange(item->isSetUp, true)) {
        row.Init(&list);
    }
    row.SetItemData(btnlistData, place.group, place.child);
    return item;
}

}  // namespace hollin
