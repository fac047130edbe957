#pragma once
// A one-line text field. Pressing it focuses it (caret at the end); while focused, typed text and
// the editing keys (backspace, delete, arrows, home, end) edit it, Return submits and Escape puts the
// text back as it was. Losing focus ends the edit. The label shows the text and a blinking caret;
// the placeholder shows while the text is empty.
#include <string>

#include "platform/events/callback_list.h"
#include "platform/text/text_edit.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace engine {

class InputField final : public Selectable, public ITextInputHandler {
    CLOCKRUN_OBJECT(InputField, Selectable)
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    CallbackList<std::string> onValueChanged;
    CallbackList<std::string> onEndEdit;
    CallbackList<std::string> onSubmit;

    const std::string& text() const { return text_; }
    // Filtered and cut like typing; invokes onValueChanged when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* graphic) { placeholder_ = graphic; }

    bool isFocused() const { return focused_; }
    // The caret as a byte index into the text.
    size_t caretPosition() const { return model_.caret(); }
    void SetCaretPosition(size_t byteIndex) { model_.SetCaret(byteIndex); }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDeselect() override;
    void OnKeyDown(KeyCode key) override;
    void OnTextInput(std::string_view utf8) override;

    static void Reflect(TypeBuilder<InputField>& t);

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ConfigureModel();
    // Copies the model's text out, refreshes the label and tells listeners when it changed.
    void TextEdited(bool notify);
    void RefreshLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;

    TextEditModel model_;
    bool configured_ = false;
    bool focused_ = false;
    std::string textAtFocus_;
    float focusTime_ = 0;
};

}  // namespace engine
