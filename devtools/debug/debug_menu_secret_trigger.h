#pragma once
// The hidden way into the debug menu, in development builds only (--dev or a debug build): placed
// once per launch after the first scene has loaded, it opens the menu after `clickCount` taps
// within `duration` seconds close to its corner, and is switched off while a menu exists.
#include "devtools/corner_gesture.h"
#include "framework/core/common_events.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

class DebugMenuSecretTrigger : public engine::Behaviour {
    CLOCKRUN_OBJECT(DebugMenuSecretTrigger, engine::Behaviour)
public:
    Tovrin::Common::Cheat::Pivot pivot = Tovrin::Common::Cheat::Pivot::TopRight;
    float radius = 150;  // pixels; large enough for a thumb on a phone
    int clickCount = 3;
    float duration = 2;

    // The engine's hook after the first scene: makes the trigger from the "DebugMenuSecretTrigger"
    // template in development builds; nothing in release builds. Returns it, or null.
    static DebugMenuSecretTrigger* OnRuntimeMethodLoad();
    static void OpenDebugMenu();
    engine::Vector2 GetPivotPosition() const { return Tovrin::Common::Cheat::PivotPosition(pivot); }

    void OnDebugMenuOpened(engine::Object* sender, const DebugMenuOpenedEvent& e);
    void OnDebugMenuClosed(engine::Object* sender, const DebugMenuClosedEvent& e);

    static void Reflect(engine::TypeBuilder<DebugMenuSecretTrigger>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Tovrin::Common::Cheat::CornerTaps _clickTimers;
};

}  // namespace Tovrin::Karrow::Common
