/*
 * Fills the two kinds of accordion row and answers their clicks. A row keeps a share of the list's
 * data plus its indices, and looks its item up each time, so SetItemData has to run before
 * anything is shown or clicked. Both kinds draw themselves through the shared show and report
 * their caption to the scripts. A group row leaves the opening to its click handler, whereas a
 * child row moves the highlight among its siblings itself; both then send their trigger on.
 */
#include "ui/accordion_rows.h"

#include "core/event_code.h"
#include "core/lua_script_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "ui/game_color.h"
#include "ui/gui_button.h"
#include "ui/say_ok_tool.h"

namespace hollin {

void AccordionRow::listenToButton() {
    required(mButton, "the row's button").onClick.add(Action::bind<&AccordionRow::onClicked>(this));
}

void AccordionRow::show(const AccordionCaption& caption, const BtnCommonData& style, bool isLit) const {
    lightImg->sceneObject().setActive(isLit);
    darkImg->sceneObject().setActive(!isLit);
    mText->setText(GameColor::GetTextColorString(isLit ? style.fontLightColor : style.fontDarkColor, caption.showStr));
    mText->setFontSize(style.fontSize);
}

// The mark is hidden before the event goes out, so that a script which shows it while handling the
// event is not overruled.
void AccordionRow::report(const AccordionCaption& caption) const {
    if (const Handle<SceneObject> mark = sceneObject().find("redPoint")) {
        mark->setActive(false);
    }
    LuaScriptMgr::SendEventToLua(
        {EventCode::EVENT_SayOk_SendSetRedpoint, caption.triggerName, caption.showStr, &sceneObject()});
}

void AccordionItemRoot::SetItemData(ListData list, int group, bool expanded) {
    accordionBtnListData = std::move(list);
    mTreeItemIndex = group;
    // Has to follow the two assignments, since it reads the item through them.
    SetExpand(expanded);
    report(accordionBtnItemData());
}

void AccordionItemRoot::SetExpand(bool expanded) {
    show(accordionBtnItemData(), required(accordionBtnListData).outsideCommonData, expanded);
}

const AccordionBtnItemData& AccordionItemRoot::accordionBtnItemData() const {
    // Before the first SetItemData the index is -1, which at() refuses with an exception instead
    // of reading out of range.
    return required(accordionBtnListData, "the row's data").itemDatas.at(mTreeItemIndex);
}

void AccordionItemRoot::onClicked() {
    // Opening the group fills the rows again, and this one may then stand for another group.
    const std::optional<std::string> trigger = accordionBtnItemData().triggerName;
    const Handle<SceneObject> row = &sceneObject();
    mClickHandler(mTreeItemIndex);
    SayOKTool::SendClickSayOK(trigger, "", row);
}

void AccordionItemChild::Init(Handle<ListView> listView) {
    listView_ = std::move(listView);
    listenToButton();
}

void AccordionItemChild::SetItemData(ListData list, int group, int child) {
    accordionBtnListData = std::move(list);
    mItemDataIndex = group;
    mChildDataIndex = child;
    // Only the child's index is compared, so whichever group is open shows its child of that
    // number as selected. An index of -1 selects none.
    SetState(child == required(accordionBtnListData).insideCommonData.showindex);
    report(accordionAcdItemData());
}

void AccordionItemChild::SetState(bool selected) {
    show(accordionAcdItemData(), required(accordionBtnListData).insideCommonData, selected);
}

const AccordionAcdItemData& AccordionItemChild::accordionAcdItemData() const {
    return required(accordionBtnListData, "the row's data")
        .itemDatas.at(mItemDataIndex)
        .btnitemDatas.at(mChildDataIndex);
}

void AccordionItemChild::onClicked() {
    SetState(true);
    // Group rows have no AccordionItemChild and are skipped. Siblings are lit or darkened by
    // index, so the previous selection goes dark. The shared data stays unchanged.
    for (const Handle<ListItem>& item : listView_->shownItems()) {
        const Handle<AccordionItemChild> row = item->sceneObject().getComponent<AccordionItemChild>();
        if (row && row->mItemDataIndex == mItemDataIndex) {
            row->SetState(row->mChildDataIndex == mChildDataIndex);
        }
    }
    SayOKTool::SendClickSayOK(accordionAcdItemData().triggerName, "", &sceneObject());
}

}  // namespace hollin
