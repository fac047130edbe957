#pragma once
// A UI element that follows one finger at a time: the first pointer down is held until it is
// lifted, every other pointer meanwhile is ignored. Disabling the handler mid-press ends the press,
// so subclasses always see an up for every down.
#include <limits>

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_events.h"

namespace Tovrin::Common::Input {

class SinglePointerInputHandler : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IDragHandler,
                                  public engine::IPointerUpHandler {
    CLOCKRUN_OBJECT(SinglePointerInputHandler, engine::Behaviour)
public:
    static constexpr int NullPointerID = std::numeric_limits<int>::min();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // True while a pointer is held.
    bool Input() const { return _pointerId != NullPointerID; }

protected:
    virtual void OnSinglePointerDown(const engine::PointerEventData& eventData) = 0;
    virtual void OnSinglePointerDrag(const engine::PointerEventData& eventData) = 0;
    virtual void OnSinglePointerUp(const engine::PointerEventData& eventData) = 0;

    void OnDisable() override;

private:
    int _pointerId = NullPointerID;
};

}  // namespace Tovrin::Common::Input
