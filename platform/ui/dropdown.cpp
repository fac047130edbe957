/*
 * Runs a selection box: it keeps a list of options and a chosen index, mirrors the choice in a
 * caption, and builds its pop-up list from scratch each time it opens. Show creates a full-screen
 * blocker and above it a list with one row per option. A click on a row sets the value and hides
 * the list, while a click on the blocker only hides it. The index is kept within the options,
 * since the caption code uses it without a check.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace engine {

// One row of the open list: a click picks its option. It takes the press itself, or the dropdown
// above it in the hierarchy would.
class DropdownItem final : public Component, public IPointerDownHandler, public IPointerClickHandler {
    CLOCKRUN_OBJECT(DropdownItem, Component)
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) {
            // Listeners of onValueChanged run inside this call, while the list is still open.
            // Picking the current option notifies nobody but still closes the list.
            d->SetValue(index);
            d->Hide();
        }
    }
};

// Covers the screen under the open list, so a click anywhere else only closes it.
class DropdownBlocker final : public Component, public IPointerDownHandler, public IPointerClickHandler {
    CLOCKRUN_OBJECT(DropdownBlocker, Component)
public:
    Ref<Dropdown> owner;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

CLOCKRUN_DEFINE_OBJECT(DropdownItem)
CLOCKRUN_DEFINE_OBJECT(DropdownBlocker)

namespace {

// The open list draws above every other canvas, its blocker just below it.
constexpr int kListSortingOrder = 30000;

// Without the override a nested canvas draws with its parent, and the order set here would not
// lift it above other canvases.
void AddOverrideCanvas(GameObject& object, int order) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

// Deactivated at once so the same frame's next click no longer sees it; gone at the end of the frame.
void RemoveObject(Ref<GameObject>& ref, bool deactivate) {
    if (GameObject* object = ref.Get()) {
        if (deactivate) object->SetActive(false);
        Destroy(object);
    }
    // Cleared in either case, so a second removal finds nothing to do.
    ref = nullptr;
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(Dropdown)

void DropdownOption::Reflect(TypeBuilder<DropdownOption>& t) {
    t.Field("text", &DropdownOption::text).Field("image", &DropdownOption::image);
}

void Dropdown::Reflect(TypeBuilder<Dropdown>& t) {
    t.Field("options", &Dropdown::options_)
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText_)
        .Field("captionImage", &Dropdown::captionImage_)
        .Field("itemHeight", &Dropdown::itemHeight_)
        .Field("itemColor", &Dropdown::itemColor_)
        .Field("selectedItemColor", &Dropdown::selectedItemColor_)
        .Field("itemTextColor", &Dropdown::itemTextColor_)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The stored index may not fit the stored options, so it is clamped before the caption is
    // looked up with it.
    value_ = ClampedValue(value_);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // Deactivating the dropdown's own object is under way: only schedule the list's removal.
    RemoveObject(list_, false);
    // The blocker hangs under the root canvas, not under the dropdown, so it would stay active and
    // go on catching clicks if it were not removed here.
    RemoveObject(blocker_, false);
    Selectable::OnDisable();
}

// With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart because its
// upper bound would be -1, below the lower one, which std::clamp does not allow.
int Dropdown::ClampedValue(int value) const {
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

// The choice is kept by index, not by text: index 4 with three new options becomes 2. Listeners
// are not told, even if the index changes.
void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    value_ = ClampedValue(value_);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

// Appending leaves the index valid. The caption still needs a refresh, because the first option
// added to an empty list becomes the shown one.
void Dropdown::AddOptions(const std::vector<std::string>& labels) {
    for (const auto& label : labels) options_.push_back({label, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Compares after clamping: with three options and index 2 chosen, asking for 9 changes nothing and
// notifies nobody. The new value and caption are in place before listeners run.
void Dropdown::SetValue(int value) {
    int clamped = ClampedValue(value);
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = ClampedValue(value);
    RefreshShownValue();
}

// With no options the caption is blanked. The image is disabled whenever there is no sprite to
// show.
void Dropdown::RefreshShownValue() {
    const DropdownOption* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (Text* caption = captionText_.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage_.Get()) {
        image->SetSprite(shown ? shown->image : std::string());
        image->SetEnabled(shown && !shown->image.empty());
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty() || !IsInteractable()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    RectTransform* own = GetComponent<RectTransform>();
    if (!canvas || !own) return;
    Canvas& root = canvas->rootCanvas();

    // Stretched over the root canvas, since under the dropdown it would cover only the dropdown's
    // own area.
    GameObject& blocker = ui::CreateStretched("Blocker", root.transform());
    AddOverrideCanvas(blocker, kListSortingOrder - 1);
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<DropdownBlocker>().owner = this;
    blocker_ = &blocker;

    const Rect ownRect = own->rect();
    // A row height of zero or less means rows as tall as the dropdown itself.
    const float rowHeight = itemHeight_ > 0 ? itemHeight_ : ownRect.height;
    const float listHeight = rowHeight * static_cast<float>(options_.size());
    // Below the dropdown when it fits on the screen, above it otherwise.
    const Rect screenRect = own->worldRect();
    // Converts canvas units to screen pixels. A dropdown 80 units high that covers 160 pixels
    // gives 2, so three rows of 80 units need 480 pixels between its lower edge and the bottom of
    // the screen.
    const float pixelsPerUnit = ownRect.height > 0 ? screenRect.height / ownRect.height : 1;
    const bool below = screenRect.yMin() - listHeight * pixelsPerUnit >= 0;
    // Opening downwards, the list's top edge is pinned to the dropdown's bottom edge; opening
    // upwards, its bottom edge is pinned to the dropdown's top. The horizontal anchors 0 and 1
    // give it the dropdown's width.
    GameObject& list =
        ui::CreateElement("Dropdown List", transform(), {0, below ? 0.0f : 1.0f}, {1, below ? 0.0f : 1.0f},
                          {}, {0, listHeight}, {0.5f, below ? 1.0f : 0.0f});
    AddOverrideCanvas(list, kListSortingOrder);
    list.AddComponent<Image>().SetColor(itemColor_);
    list_ = &list;

    const int fontSize = captionText_ ? captionText_->fontSize() : 40;
    for (size_t i = 0; i < options_.size(); ++i) {
        // Rows hang from the top of the list, each one height lower: with a height of 80, row 2
        // sits at -160.
        GameObject& item =
            ui::CreateElement("Item " + std::to_string(i), list.transform(), {0, 1}, {1, 1},
                              {0, -rowHeight * static_cast<float>(i)}, {0, rowHeight}, {0.5f, 1});
        item.AddComponent<Image>().SetColor(static_cast<int>(i) == value_ ? selectedItemColor_ : itemColor_);
        DropdownItem& pick = item.AddComponent<DropdownItem>();
        pick.owner = this;
        pick.index = static_cast<int>(i);
        // Stretched across the row but 32 units narrower, which keeps the text off the edges.
        GameObject& label =
            ui::CreateElement("Item Label", item.transform(), {0, 0}, {1, 1}, {}, {-2 * 16.0f, 0});
        Text& text = label.AddComponent<Text>();
        text.SetText(options_[i].text);
        text.SetFontSize(fontSize);
        text.SetColor(itemTextColor_);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetWrap(false);
        // Lets the pointer hit the row's image instead of the text.
        text.SetRaycastTarget(false);
    }
}

// Does nothing when the list is already closed, as both references are then empty.
void Dropdown::Hide() {
    RemoveObject(list_, true);
    RemoveObject(blocker_, true);
}

}  // namespace engine
