/*
 * Shows the chosen option and, on a left click, opens a list cloned from a template with a row for
 * each option. The list is filled and placed first, then a sheet is put behind it, and activating
 * it comes last. A click on a row closes the list and sets the value; a click on the sheet only
 * closes it. `list_` marks the list as open, so `show` does nothing while it is set, and `hide`
 * clears it together with the blocker.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

/// Above any screen.
constexpr int listSortingOrder = 30000;

/// What stands in `copy` for `part`, which lies within `original`.
SceneObject& counterpartOf(const SceneObject& part, const SceneObject& original, SceneObject& copy) {
    // Climbs from the part to the original, then comes back down the copy by sibling index. This
    // needs the part to lie within the original, and the copy to have its children in the same
    // order.
    if (&part == &original) {
        return copy;
    }
    const SceneObject& parent = counterpartOf(*part.parent(), original, copy);
    return parent.transform().child(part.transform().siblingIndex()).sceneObject();
}

template <class T>
Handle<T> componentInCopy(const Handle<T>& part, const SceneObject& original, SceneObject& copy) {
    // Null for a part that is unset or lies elsewhere, so a template may do without an image or a
    // mark.
    if (!part || !part->sceneObject().liesWithin(original)) {
        return nullptr;
    }
    return counterpartOf(part->sceneObject(), original, copy).template getComponent<T>();
}

void present(const std::shared_ptr<Dropdown::OptionData>& option, const Handle<Text>& text,
             const Handle<Image>& image) {
    if (text) {
        text->setText(option ? option->text : "");
    }
    if (image) {
        image->setSprite(option ? option->image : nullptr);
        image->setEnabled(image->activeSprite() != nullptr);
    }
}

void raiseAbove(SceneObject& object, int sortingOrder) {
    const Handle<Canvas> canvas = object.getOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
}

/// A list that would leave the canvas at the bottom opens upwards instead.
void keepOnCanvas(RectTransform& list, const RectTransform& canvas) {
    if (list.boundsIn(canvas.worldToLocal()).y < canvas.rect().y) {
        // Turns the layout over from top to bottom. Anchors at 0.2 and 0.3 become 0.7 and 0.8;
        // minimum and maximum trade places so that the smaller stays first. A pivot at 1 becomes
        // 0, and an offset of -2 becomes 2.
        const auto mirrored = [](Vector2 v, float y) { return Vector2{v.x, 1 - y}; };
        list.setAnchors(mirrored(list.anchorMin(), list.anchorMax().y), mirrored(list.anchorMax(), list.anchorMin().y));
        list.setPivot(mirrored(list.pivot(), list.pivot().y));
        list.setAnchoredPosition(scaled(list.anchoredPosition(), {1, -1}));
    }
}

}  // namespace

int Dropdown::value() const {
    // The inner maximum keeps the range valid without options, when the value is 0. Callers that
    // index `options` still have to check the count.
    return clamp(value_, 0, std::max(optionCount() - 1, 0));
}

void Dropdown::setValue(int index) {
    const int before = value();
    setValueWithoutNotify(index);
    // Compares clamped values: with three options and the last chosen, setting 9 gives 2 again and
    // raises nothing.
    if (value() != before) {
        onValueChanged(value());
    }
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = index;
    // A template may give the value before the options.
    if (!sceneObject().isTemplate()) {
        value_ = value();
        refreshShownValue();
    }
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        options.add(std::make_shared<OptionData>(text));
    }
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options.clear();
    setValueWithoutNotify(0);
}

void Dropdown::refreshShownValue() {
    present(optionCount() > 0 ? options[value()] : nullptr, captionText, captionImage);
}

void Dropdown::show() {
    const Handle<Canvas> canvas = sceneObject().getComponentInParent<Canvas>();
    if (list_ || !canvas || !isUsable()) {
        return;
    }
    // Checked before anything is cloned, so that a template which throws leaves no half-built list
    // behind.
    const SceneObject& row = rowTemplate();
    listTemplate->sceneObject().setActive(false);
    const Handle<SceneObject> list = instantiate(listTemplate->sceneObject(), listTemplate->parent());
    list_ = list;
    list->setName("Dropdown List");
    raiseAbove(*list, listSortingOrder);
    fillList(*list, row);
    keepOnCanvas(RectTransform::of(*list), canvas->rootCanvas().rectTransform());
    addBlocker(canvas->rootCanvas());
    list->setActive(true);
}

void Dropdown::hide() {
    // The members are cleared before the objects are destroyed, so a call that comes back here
    // meanwhile finds nothing left to close.
    destroy(std::exchange(list_, nullptr));
    destroy(std::exchange(blocker_, nullptr));
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (event.button == InputButton::Left) {
        show();
    }
}

void Dropdown::onEnable() {
    Selectable::onEnable();
    refreshShownValue();
}

void Dropdown::onDisable() {
    hide();
    Selectable::onDisable();
}

SceneObject& Dropdown::rowTemplate() const {
    // The row is the nearest button at or above the item text. Inactive objects are included
    // because `show` deactivates the template.
    const auto button = itemText ? itemText->sceneObject().getComponentInParent<Button>(Inactive::Include) : nullptr;
    const SceneObject* holder = button ? button->sceneObject().parent() : nullptr;
    // The row's parent must lie within the template, so the row cannot be the template itself. Nor
    // may the dropdown lie in there, or each list would contain a copy of it.
    if (!listTemplate || !holder || !holder->liesWithin(listTemplate->sceneObject()) ||
        sceneObject().liesWithin(listTemplate->sceneObject())) {
        throw StateError("the template of the dropdown \"" + name() + "\" holds no button with its item text");
    }
    return button->sceneObject();
}

void Dropdown::fillList(SceneObject& list, const SceneObject& row) {
    RectTransform& model = RectTransform::of(counterpartOf(row, listTemplate->sceneObject(), list));
    RectTransform& holder = RectTransform::of(*model.sceneObject().parent());
    const float rowHeight = model.rect().height;
    for (int index = 0; index < optionCount(); ++index) {
        const Handle<SceneObject> copy = instantiate(model.sceneObject(), &holder);
        RectTransform& rect = RectTransform::of(*copy);
        // Anchors both edges to the top of the holder, so that the position below counts down from
        // there. With rows 20 high and a pivot of 0.5, the first lies at -10 and the second at
        // -30.
        rect.setAnchors({rect.anchorMin().x, 1}, {rect.anchorMax().x, 1});
        rect.setSize(Axis::Vertical, rowHeight);
        rect.setAnchoredPosition({rect.anchoredPosition().x, -rowHeight * (index + 1 - rect.pivot().y)});
        fillRow(*copy, row, index);
    }
    // Only now, since each row was cloned from it.
    destroyNow(&model.sceneObject());

    const float height = rowHeight * optionCount();
    RectTransform& frame = RectTransform::of(list);
    // The frame shrinks to a short list but does not grow for a long one. In a frame of 150, three
    // rows of 20 make it 60; ten rows leave it at 150, while the holder gets the full 200.
    frame.setSize(Axis::Vertical, std::min(frame.rect().height, height));
    holder.setSize(Axis::Vertical, height);
}

void Dropdown::fillRow(SceneObject& copy, const SceneObject& row, int index) {
    copy.setName("Item " + std::to_string(index));
    copy.setActive(true);
    // The item parts belong to the template's row. This copy has the same structure, so the same
    // path leads to its own parts.
    present(options[index], componentInCopy(itemText, row, copy), componentInCopy(itemImage, row, copy));
    if (const Handle<Graphic> mark = componentInCopy(itemMark, row, copy)) {
        mark->setEnabled(index == value());
    }
    copy.getComponent<Button>()->onClick.add({this, [this, index] {
                                                  // Closes first, so listeners to the new value find
                                                  // the dropdown closed. Choosing the current row
                                                  // closes the list and raises nothing.
                                                  hide();
                                                  setValue(index);
                                              }});
}

/// An unseen sheet behind the list, which closes it when it is clicked.
void Dropdown::addBlocker(Canvas& root) {
    blocker_ = root.sceneObject().createChild("Blocker");
    RectTransform::of(*blocker_).stretchOverParent();
    // One below the list, so the sheet covers the rest of the canvas but not the rows.
    raiseAbove(*blocker_, listSortingOrder - 1);
    blocker_->addComponent<Image>();
    const Handle<Button> button = blocker_->addComponent<Button>();
    button->navigation.mode = Navigation::Mode::None;
    button->setTransition(Transition::None);
    // Faded out at once instead of disabled, which keeps the image on the canvas to receive the
    // click.
    button->image()->crossFadeAlpha(0, 0);
    button->onClick.add(Action::bind<&Dropdown::hide>(this));
}

}  // namespace hollin
