#pragma once
// Steers the demo vehicle by dragging: while the finger is more than `axis` pixels from where it
// went down, the vehicle heads the way the finger lies from that point (screen right is world x,
// screen up world z) at full speed, however far the drag goes. Lifting the finger stops it.
#include "platform/math/vector3.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_events.h"
#include "upgrades/demo/player.h"

namespace Tovrin::Karrow::UpgradeSystem::Demo {

class PlayerController : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
    CLOCKRUN_OBJECT(PlayerController, engine::Behaviour)
public:
    engine::Ref<Player> player;
    float axis = 10;  // screen pixels

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData&) override { _input = false; }

    bool input() const { return _input; }
    const engine::Vector3& direction() const { return _direction; }

    static void Reflect(engine::TypeBuilder<PlayerController>& t);

protected:
    void Update() override;

private:
    bool _input = false;
    engine::Vector3 _direction;
};

}  // namespace Tovrin::Karrow::UpgradeSystem::Demo
