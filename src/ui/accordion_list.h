#pragma once

#include <memory>
#include <string>

#include "engine/ui/list_view.h"
#include "engine/ui/tree_counter.h"
#include "ui/accordion_markup.h"

namespace hollin {

class Image;

/// Shows a dialogue's two-level list of choices, with one group open at a time. Its template sets the parts.
class Comp_AccordionList final : public Component {
public:
    Handle<Image> m_Img_Image;  ///< Serves to measure the picture of a group, which gives every row its size.
    Handle<ScrollRect> listScroll;
    Handle<RectTransform> listRt;
    Handle<ListView> mListView;

    /// The row templates "itemPrefab1" of the groups and "itemPrefab2" of the children, and their images.
    Handle<RectTransform> p1rt;
    Handle<RectTransform> p2rt;
    Handle<Image> outSelectPic;
    Handle<Image> outUnSelectPic;
    Handle<Image> insideSelectPic;
    Handle<Image> insideUnSelectPic;

    /// Replaces the list. Mark-up of another kind does nothing, and a damaged one throws before anything has changed.
    void Init(const std::string& s, Handle<SceneObject> btnlistViewGo, Handle<Transform> parent);

    /// Opens the group, closes the others, and scrolls to it. An unknown group opens none.
    void OnExpandClicked(int index);

private:
    Handle<SceneObject> Create_AccordionlistBtnList(Handle<SceneObject> listObject, Handle<Transform> parent);
    Vector2 measureGroupPicture(Handle<Transform> parent) const;
    void showPicture(const Handle<Image>& image, const std::string& spriteName);
    Handle<ListItem> OnGetItemByIndex(Handle<ListView> list, int index);
    Handle<ListItem> groupRow(ListView& list, int group);
    Handle<ListItem> childRow(ListView& list, TreeCounter::Place place);

    std::shared_ptr<const AccordionBtnListData> btnlistData;
    std::shared_ptr<TreeCounter> mTreeItemCountMgr = std::make_shared<TreeCounter>();
};

}  // namespace hollin
