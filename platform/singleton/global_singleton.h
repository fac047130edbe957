#pragma once
// A component of which one instance lives for the whole run: `T::Instance()` finds it or makes it
// (on a new object named after T), and it is kept across scene loads. A second copy, say one
// placed in a scene, logs a warning and destroys itself before its OnEnable. A placed copy that is
// first becomes the instance and moves, as a root, to the persistent scene. T starts up in
// OnInstanceAwake (Awake is the base's, to sort out duplicates).
//   class AudioHub : public engine::GlobalSingleton<AudioHub> {
//       CLOCKRUN_OBJECT(AudioHub, engine::GlobalSingleton<AudioHub>)
//   };
// Once made, an instance is never made again behind the game's back: after it has been destroyed
// (as it is when the engine shuts down and unloads the persistent scene) Instance() throws instead
// of creating a new one, so an OnDestroy elsewhere cannot resurrect it; TryInstance() answers null.
// A copy that wakes later (a scene holding one is loaded) becomes the instance again.
#include <stdexcept>
#include <string>

#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/singleton/duplicate_instance.h"

namespace engine {

template <typename T>
class GlobalSingleton : public Behaviour {
    CLOCKRUN_OBJECT_INLINE(GlobalSingleton, Behaviour)
public:
    static T& Instance() {
        State& s = state();
        if (T* t = s.instance.Get()) return *t;
        if (s.made)
            throw std::logic_error(std::string(T::kTypeName) +
                                   ".Instance: the instance has been destroyed and is not made again");
        for (T* found : FindObjectsOfType<T>())
            if (!found->IsDestroyRequested()) {
                found->Claim();
                return *found;
            }
        GameObject& host = GameObject::CreateIn(SceneManager::Current().Persistent(), T::kTypeName, nullptr);
        return host.AddComponent<T>();  // its Awake claims it
    }
    static T* TryInstance() { return state().instance.Get(); }
    static bool HasInstance() { return TryInstance() != nullptr; }

protected:
    // Runs on the instance only; a duplicate is gone before anything of it runs.
    virtual void OnInstanceAwake() {}

private:
    struct State {
        Ref<T> instance;
        bool made = false;
    };
    static State& state() {
        static State s;
        static StaticResetRegistration reset{[] { s = State{}; }};
        return s;
    }

    void Awake() final {
        T* current = state().instance.Get();
        if (detail::DismissDuplicate(*this, current, T::kTypeName, "")) return;
        if (current != this) Claim();
        OnInstanceAwake();
    }

    void Claim() {
        State& s = state();
        s.instance = static_cast<T*>(this);
        s.made = true;
        if (transform().parent()) transform().SetParent(nullptr);
        DontDestroyOnLoad(gameObject());
    }
};

}  // namespace engine
