#pragma once
// A choice among labelled options. A click opens the option list over everything else; the next
// click picks an option (setting value and invoking onValueChanged when it changes) or, outside
// the list, just closes it. The caption shows the chosen option.
#include <string>
#include <vector>

#include "platform/events/callback_list.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace engine {

struct DropdownOption {
    static constexpr const char* kTypeName = "OptionData";
    std::string text;
    std::string image;  // sprite path, optional

    static void Reflect(TypeBuilder<DropdownOption>& t);
};

class Dropdown final : public Selectable, public IPointerClickHandler {
    CLOCKRUN_OBJECT(Dropdown, Selectable)
public:
    CallbackList<int> onValueChanged;

    const std::vector<DropdownOption>& options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& labels);
    void AddOptions(const std::vector<DropdownOption>& options);

    int value() const { return value_; }
    // Clamped to the options; invokes onValueChanged when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Writes the chosen option into the caption.
    void RefreshShownValue();

    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text) { captionText_ = text; }
    Image* captionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* image) { captionImage_ = image; }

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Alive(); }
    // The open list (its items are named "Item 0", "Item 1"...), or null.
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Dropdown>& t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int ClampedValue(int value) const;

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    float itemHeight_ = 0;  // 0: the dropdown's own height
    Color itemColor_ = Color::White();
    Color selectedItemColor_{0.85f, 0.85f, 0.85f, 1};
    Color itemTextColor_ = Color::Black();

    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
