/*
 * Connects a text field to its label, its callbacks and the TextEditModel that does the editing.
 * Keys and typed text change model_, then TextEdited copies the result to text_, redraws the label
 * and reports a change. Focus starts in ActivateInputField, from a press or from code. It ends in
 * DeactivateInputField, reached by deselecting, disabling, submitting or cancelling, which raises
 * onEndEdit once per focus.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"

CLOCKRUN_ENUM_NAMES(engine::InputField::ContentType, {0, "Standard"}, {1, "IntegerNumber"},
                    {2, "DecimalNumber"}, {3, "Alphanumeric"})

namespace engine {
namespace {

constexpr float kCaretBlinkPeriod = 1.06f;  // on for half of it, off for the other half

TextEditModel::ContentType ModelType(InputField::ContentType type) {
    switch (type) {
        case InputField::ContentType::IntegerNumber:
            return TextEditModel::ContentType::IntegerNumber;
        case InputField::ContentType::DecimalNumber:
            return TextEditModel::ContentType::DecimalNumber;
        case InputField::ContentType::Alphanumeric:
            return TextEditModel::ContentType::Alphanumeric;
        // Covers Standard and any value without a case of its own.
        default:
            return TextEditModel::ContentType::Standard;
    }
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(InputField)

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit_)
        .Field("contentType", &InputField::contentType_)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit);
}

void InputField::Awake() {
    Selectable::Awake();
    ConfigureModel();
    // Typed markup must show as plain characters rather than style the label.
    if (Text* label = textComponent_.Get()) label->SetRichText(false);
    RefreshLabel();
}

void InputField::ConfigureModel() {
    // The designer's text goes through the same rules as typing.
    model_.SetContentType(ModelType(contentType_));
    // Clamped before the cast, as -1 would turn into an enormous size_t.
    model_.SetCharacterLimit(static_cast<size_t>(std::max(0, characterLimit_)));
    model_.SetText(text_);
    text_ = model_.text();
    configured_ = true;
}

void InputField::SetText(std::string_view text) {
    // Code may set the text before Awake has run; the model needs its content type and limit
    // first. Awake then configures again from text_, which TextEdited has kept current, so the new
    // text is not lost.
    if (!configured_) ConfigureModel();
    model_.SetText(text);
    TextEdited(true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (!configured_) ConfigureModel();
    model_.SetText(text);
    TextEdited(false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    model_.SetCharacterLimit(static_cast<size_t>(characterLimit_));
    TextEdited(true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    model_.SetContentType(ModelType(type));
    TextEdited(true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetRichText(false);
    RefreshLabel();
}

void InputField::TextEdited(bool notify) {
    // Compared before text_ is overwritten. The callback comes last, so listeners find the field
    // and its label already up to date.
    const bool changed = model_.text() != text_;
    text_ = model_.text();
    RefreshLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::RefreshLabel() {
    if (Text* label = textComponent_.Get()) {
        label->SetText(text_);
        // The caret shows for the first 0.53 seconds of each 1.06 second period: 0.6 seconds after
        // focusing it is off, at 1.1 it is on again. Passing -1 draws none.
        const bool caretOn = focused_ && std::fmod(Time::unscaledTime() - focusTime_, kCaretBlinkPeriod) <
                                             kCaretBlinkPeriod / 2;
        label->SetCaret(caretOn ? static_cast<int>(model_.caret()) : -1);
    }
    if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    if (!configured_) ConfigureModel();
    // Set before selecting, so a selection handler that calls back into this method returns at
    // once.
    focused_ = true;
    // Keys go to the selected object, so a field focused from code takes the selection too.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != &gameObject())
        es->SetSelectedGameObject(&gameObject());
    focusTime_ = Time::unscaledTime();
    // Kept so that Escape can restore it.
    textAtFocus_ = text_;
    model_.End();
    RefreshLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that deselects or disables the field cannot raise
    // onEndEdit a second time.
    focused_ = false;
    RefreshLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnDisable() {
    // A field disabled while being edited still ends its edit and tells its listeners.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Keeps the caret blinking while no input arrives.
    if (focused_) RefreshLabel();
}

void InputField::OnKeyDown(KeyCode key) {
    if (!focused_) return;
    // The caret restarts its blink on every key, so it is visible while typing.
    focusTime_ = Time::unscaledTime();
    switch (key) {
        case KeyCode::Backspace:
            model_.Backspace();
            break;
        case KeyCode::Delete:
            model_.Delete();
            break;
        case KeyCode::LeftArrow:
            model_.MoveLeft();
            break;
        case KeyCode::RightArrow:
            model_.MoveRight();
            break;
        case KeyCode::Home:
            model_.Home();
            break;
        case KeyCode::End:
            model_.End();
            break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            model_.Submit();
            // Listeners hear onSubmit before onEndEdit. The object may stay selected afterwards,
            // but keys are ignored until it is focused again.
            onSubmit.Invoke(text_);
            DeactivateInputField();
            return;
        case KeyCode::Escape:
            // Cancels the edit: onValueChanged fires only if the text had changed, then onEndEdit
            // receives the restored text.
            model_.SetText(textAtFocus_);
            TextEdited(true);
            DeactivateInputField();
            return;
        default:
            return;
    }
    // Caret moves leave the text equal, so they only redraw the label and raise no onValueChanged.
    TextEdited(true);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    focusTime_ = Time::unscaledTime();
    model_.Insert(utf8);
    // If the model's rules reject the input, the text is unchanged and no listener is called.
    TextEdited(true);
}

}  // namespace engine
