#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "ui/accordion_markup.h"

namespace hollin {

class GUIButton;
class Image;
class ListView;
class Text;

/// What the rows of an accordion share. A row's template sets the four parts.
class AccordionRow : public Component {
public:
    using ListData = std::shared_ptr<const AccordionBtnListData>;

    Handle<Text> mText;
    Handle<GUIButton> mButton;
    Handle<Image> lightImg;
    Handle<Image> darkImg;

protected:
    void listenToButton();
    void show(const AccordionCaption& caption, const BtnCommonData& style, bool isLit) const;

    /// Hides the row's notification mark, and asks the scripts whether it should have one.
    void report(const AccordionCaption& caption) const;

    ListData accordionBtnListData;

private:
    virtual void onClicked() = 0;
};

/// The row of a group.
class AccordionItemRoot final : public AccordionRow {
public:
    void Init() { listenToButton(); }

    /// The handler gets the group's index, before the scripts hear of the click.
    void SetClickCallBack(Callback<void(int)> handler) { mClickHandler = std::move(handler); }
    void SetItemData(ListData list, int group, bool expanded);
    void SetExpand(bool expanded);

private:
    const AccordionBtnItemData& accordionBtnItemData() const;
    void onClicked() override;

    int mTreeItemIndex = -1;
    Callback<void(int)> mClickHandler;
};

/// The row of a child. A selection lasts only until the row is filled again.
class AccordionItemChild final : public AccordionRow {
public:
    void Init(Handle<ListView> listView);
    void SetItemData(ListData list, int group, int child);
    void SetState(bool selected);

private:
    const AccordionAcdItemData& accordionAcdItemData() const;
    void onClicked() override;

    int mItemDataIndex = -1;
    int mChildDataIndex = -1;
    Handle<ListView> listView_;
};

}  // namespace hollin
