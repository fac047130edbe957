#pragma once
// An on/off switch: a click flips isOn and invokes onValueChanged with the new state; the
// `graphic` (a checkmark) shows while it is on.
#include "platform/events/callback_list.h"
#include "platform/ui/selectable.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
    CLOCKRUN_OBJECT(Toggle, Selectable)
public:
    CallbackList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Invokes onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Toggle>& t);

protected:
    void Awake() override;

private:
    void ShowGraphic();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
