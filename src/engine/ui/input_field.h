#pragma once

#include <string>

#include "base/event.h"
#include "engine/text/text_editor.h"
#include "engine/ui/selectable.h"

namespace hollin {

class CaretGraphic;
class Text;

/// Takes typed text while it is selected. It shows as much of it as fits in `textComponent`, around the caret, and
/// never reads tags in it. Return or a click elsewhere ends the edit; Escape ends it with the text that it began with.
class InputField : public Selectable, public DragHandler, public UpdateSelectedHandler, public SubmitHandler {
public:
    using ContentType = TextEditor::Content;

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  ///< Shown while the text is empty.
    Color selectionColor{0.66f, 0.81f, 1, 0.5f};

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    /// What the content type or the limit does not allow is left out.
    std::string text() const { return editor_.text(); }
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);

    ContentType contentType() const { return editor_.content; }
    void setContentType(ContentType type) { change(editor_.content, type); }
    int characterLimit() const { return editor_.characterLimit; }
    void setCharacterLimit(int limit) { editor_.characterLimit = limit; }
    bool multiLine() const { return editor_.multiLine; }
    void setMultiLine(bool multiLine) { change(editor_.multiLine, multiLine); }
    bool readOnly() const { return editor_.readOnly; }
    void setReadOnly(bool readOnly) { editor_.readOnly = readOnly; }

    int caretPosition() const { return editor_.caret(); }
    void setCaretPosition(int place);

    bool isFocused() const { return isFocused_; }
    void activate();
    void deactivate();

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override { pointAt(event, true); }
    void OnSelect(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;
    void OnUpdateSelected(BaseEventData& event) override;
    void OnSubmit(BaseEventData&) override { activate(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void onPropertyChanged() override;

private:
    void pointAt(const PointerEventData& event, bool selecting);
    void showText();
    void showCaret();

    TextEditor editor_;
    std::string textAtFocus_;
    bool isFocused_ = false;
    int firstShown_ = 0;
    float lastEditTime_ = 0;
    Handle<Text> shownIn_;
    Rect shownArea_;
    Handle<CaretGraphic> caret_;
};

}  // namespace hollin
