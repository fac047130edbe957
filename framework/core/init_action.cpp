/*
 * Runs an action at the lifecycle moment selected by actionTime: Awake, OnEnable and Start each
 * compare it with their own value and call PerformAction on a match. The action of DestroyOnInit
 * removes its own game object.
 */
#include "framework/core/init_action.h"

#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(InitActionMonoBehaviour)
CLOCKRUN_DEFINE_OBJECT(DestroyOnInit)

void InitActionMonoBehaviour::Reflect(engine::TypeBuilder<InitActionMonoBehaviour>& t) {
    t.Field("actionTime", &InitActionMonoBehaviour::actionTime);
}

void InitActionMonoBehaviour::Awake() {
    if (actionTime == ComponentInitEventType::Awake) PerformAction();
}

// No earlier run is remembered, so with this choice the action repeats on every OnEnable call.
void InitActionMonoBehaviour::OnEnable() {
    if (actionTime == ComponentInitEventType::OnEnable) PerformAction();
}

void InitActionMonoBehaviour::Start() {
    if (actionTime == ComponentInitEventType::Start) PerformAction();
}

void DestroyOnInit::Reflect(engine::TypeBuilder<DestroyOnInit>& t) {
    t.Field("immediate", &DestroyOnInit::immediate);
}

void DestroyOnInit::PerformAction() {
    // Both branches log first, because the text reads the name of the object about to be
    // destroyed.
    if (immediate) {
        engine::Log::Warning("DestroyOnInit: calling DestroyImmediate on " + gameObject().name() +
                             " gameObject.");
        engine::DestroyImmediate(&gameObject());
    } else {
        engine::Log::Warning("DestroyOnInit: calling Destroy on " + gameObject().name() + " gameObject.");
        engine::Destroy(&gameObject());
    }
}

}  // namespace Tovrin::Karrow::Common
