#pragma once
// The base of interactive widgets (buttons, toggles, input fields, dropdowns, sliders): the
// interactable switch, which honours the canvas groups above, the state colours it tints its
// target graphic with, and selection by the event system when pressed.
#include "platform/math/math.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace engine {

struct ColorBlock {
    static constexpr const char* kTypeName = "ColorBlock";
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    static void Reflect(TypeBuilder<ColorBlock>& t);
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    CLOCKRUN_OBJECT(Selectable, Behaviour)
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, enabled, active, and allowed by every canvas group above.
    bool IsInteractable() const;
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    SelectionState currentSelectionState() const;
    bool IsPressed() const { return pressed_ && hovered_; }
    bool IsSelected() const { return selected_; }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void Reflect(TypeBuilder<Selectable>& t);

protected:
    void Awake() override;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    // Canvas groups can change at any time; the tint catches up once a frame, before drawing.
    void LateUpdate() override { RefreshTint(); }
    void RefreshTint();

private:
    bool interactable_ = true;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace engine
