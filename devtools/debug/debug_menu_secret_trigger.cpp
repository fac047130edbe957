/*
 * Watches for the corner taps and creates the debug menu when they are complete. The menu is not
 * tracked by pointer: its opened and closed events switch this component off and on, so a menu
 * created in another way has the same effect.
 */
#include "devtools/debug/debug_menu_secret_trigger.h"

#include "devtools/resource_prefab.h"
#include "framework/core/event_bus.h"
#include "platform/core/app_facts.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(DebugMenuSecretTrigger)

void DebugMenuSecretTrigger::Reflect(engine::TypeBuilder<DebugMenuSecretTrigger>& t) {
    t.Field("pivot", &DebugMenuSecretTrigger::pivot)
        .Field("clickCount", &DebugMenuSecretTrigger::clickCount)
        .Field("duration", &DebugMenuSecretTrigger::duration);
}

DebugMenuSecretTrigger* DebugMenuSecretTrigger::OnRuntimeMethodLoad() {
    if (!engine::AppFacts::isEditor() && !engine::AppFacts::isDevelopmentBuild()) return nullptr;
    engine::GameObject* prefab = DevTools::LoadResourcePrefab("DebugMenuSecretTrigger");
    if (!prefab) {
        engine::Log::Error("DebugMenuSecretTrigger: there is no DebugMenuSecretTrigger resource");
        return nullptr;
    }
    return engine::Instantiate(*prefab).GetComponent<DebugMenuSecretTrigger>();
}

void DebugMenuSecretTrigger::OpenDebugMenu() {
    // The override is tried first, so a project's own menu replaces the default one without a
    // change here.
    engine::GameObject* menu = DevTools::LoadResourcePrefab("DebugMenuOverride");
    if (!menu) menu = DevTools::LoadResourcePrefab("DebugMenu");
    if (!menu) {
        engine::Log::Error("DebugMenuSecretTrigger: there is no DebugMenu resource to open");
        return;
    }
    engine::Instantiate(*menu);
}

void DebugMenuSecretTrigger::Awake() {
    // Only a root object is kept across scene loads by itself; a trigger placed under a parent
    // shares that parent's lifetime.
    if (&transform().root() == &transform()) engine::DontDestroyOnLoad(gameObject());
    // Listening lasts from Awake to OnDestroy and not just while enabled: the closed event has to
    // reach a disabled trigger, or it could not switch itself back on.
    EventBus<DebugMenuOpenedEvent>::AddListener({this, &DebugMenuSecretTrigger::OnDebugMenuOpened});
    EventBus<DebugMenuClosedEvent>::AddListener({this, &DebugMenuSecretTrigger::OnDebugMenuClosed});
}

void DebugMenuSecretTrigger::OnDestroy() {
    EventBus<DebugMenuOpenedEvent>::RemoveListener({this, &DebugMenuSecretTrigger::OnDebugMenuOpened});
    EventBus<DebugMenuClosedEvent>::RemoveListener({this, &DebugMenuSecretTrigger::OnDebugMenuClosed});
}

void DebugMenuSecretTrigger::Update() {
    if (_clickTimers.PollPress(pivot, radius, clickCount)) {
        // Cleared before the menu opens, so that the next opening needs a full set of taps.
        _clickTimers.Clear();
        OpenDebugMenu();
    }
    // Runs each frame, also without a press, so old taps drop out in time. With 3 taps in 2
    // seconds, presses at 0, 0.9 and 1.8 s open the menu; if the last comes at 2.5 s, the first
    // has already gone.
    _clickTimers.Expire(duration);
}

void DebugMenuSecretTrigger::OnDebugMenuOpened(engine::Object*, const DebugMenuOpenedEvent&) {
    SetEnabled(false);
}

void DebugMenuSecretTrigger::OnDebugMenuClosed(engine::Object*, const DebugMenuClosedEvent&) {
    SetEnabled(true);
}

}  // namespace Tovrin::Karrow::Common
