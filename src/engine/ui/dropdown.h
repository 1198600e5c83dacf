#pragma once

#include <string>

#include "base/event.h"
#include "base/sequences.h"
#include "engine/ui/selectable.h"

namespace hollin {

class Text;

/// Shows one of its options, and on a click a list of all to choose from.
///
/// The list is a copy of `listTemplate`, an inactive object. Its row is the nearest button at or above `itemText`, and
/// is repeated downwards from the top of its parent, which grows to hold them.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
public:
    struct OptionData : AnyObject {
        explicit OptionData(std::string caption = {}, std::shared_ptr<Sprite> picture = nullptr)
            : text(std::move(caption)), image(std::move(picture)) {}

        std::string text;
        std::shared_ptr<Sprite> image;
    };

    using Options = List<std::shared_ptr<OptionData>>;

    /// The caption follows changes at the end of the frame's updates, or at once with `refreshShownValue`.
    Options options;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    Handle<RectTransform> listTemplate;
    Handle<Text> itemText;
    Handle<Image> itemImage;
    Handle<Graphic> itemMark;  ///< Shown in the row of the chosen option.

    Event<int> onValueChanged;

    /// The index of the chosen option; 0 when there are none.
    int value() const;
    void setValue(int index);
    void setValueWithoutNotify(int index);

    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();
    void refreshShownValue();

    /// Throws a StateError when the template has no such row.
    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData&) override { show(); }
    void OnCancel(BaseEventData&) override { hide(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override { refreshShownValue(); }

private:
    int optionCount() const { return options ? options.size() : 0; }
    SceneObject& rowTemplate() const;
    void fillList(SceneObject& list, const SceneObject& row);
    void fillRow(SceneObject& copy, const SceneObject& row, int index);
    void addBlocker(Canvas& root);

    int value_ = 0;
    Handle<SceneObject> list_;
    Handle<SceneObject> blocker_;
};

}  // namespace hollin
