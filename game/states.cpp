/*
 * Keeps one shared reference to the holder in use. Awake fills it and OnDestroy clears it. When it
 * is empty or its holder is being destroyed, Instance searches by type and stores what it finds,
 * so a lookup can succeed before the holder wakes.
 */
#include "game/states.h"

#include "game/level_lifetime.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

namespace {

engine::Ref<States>& Registered() {
    static engine::Ref<States> instance;
    static engine::StaticResetRegistration reset{[] { instance = nullptr; }};
    return instance;
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(States)

void States::Reflect(engine::TypeBuilder<States>& t) {
    t.Field("tutorialState", &States::tutorialState)
        .Field("gameplayState", &States::gameplayState)
        .Field("endingState", &States::endingState);
}

States* States::Instance() {
    engine::Ref<States>& registered = Registered();
    if (registered && !IsBeingDestroyed(*registered)) return registered.Get();
    registered = nullptr;
    for (States* found : engine::FindObjectsOfType<States>())
        if (!IsBeingDestroyed(*found)) return (registered = found).Get();
    return nullptr;
}

void States::Awake() {
    engine::Ref<States>& registered = Registered();
    // Instance may already have registered this very holder before it woke, so finding itself here
    // does not make it a duplicate.
    if (registered && registered.Get() != this && !IsBeingDestroyed(*registered)) {
        engine::Log::Warning("States: a second States on \"" + gameObject().name() +
                             "\" destroys itself; the instance lives on \"" +
                             registered->gameObject().name() + "\"");
        engine::Destroy(this);
        return;
    }
    registered = this;
}

void States::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the holder that
    // stays.
    if (Registered().Get() == this) Registered() = nullptr;
}

}  // namespace Tovrin::Game
