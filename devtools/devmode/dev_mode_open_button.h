#pragma once
// Reveals a hidden panel after `nClickToActivate` taps on a hidden button, each less than
// `interClickTimeout` seconds (game time) after the one before; a one-way switch per scene load.
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Karrow::DevModeSystem {

class DevModeOpenButton : public engine::Behaviour {
    CLOCKRUN_OBJECT(DevModeOpenButton, engine::Behaviour)
public:
    int nClickToActivate = 5;
    float interClickTimeout = 1;
    engine::Ref<engine::GameObject> hiddenUIToActivate;

    void OnHiddenButtonClicked();
    int clicks() const { return nClick; }

    static void Reflect(engine::TypeBuilder<DevModeOpenButton>& t);

protected:
    void Start() override;
    void Update() override;

private:
    int nClick = 0;
    float clickTimeCounter = 0;
};

}  // namespace Tovrin::Karrow::DevModeSystem
