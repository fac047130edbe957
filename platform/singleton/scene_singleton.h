#pragma once
// A component of which each loaded scene holds at most one: `T::Instance()` finds the active
// scene's or makes one there (on a new object named after T); it goes with its scene. A second copy
// in the same scene logs a warning and destroys itself before its OnEnable. T starts up in
// OnInstanceAwake (Awake is the base's, to sort out duplicates).
//   class LevelHud : public engine::SceneSingleton<LevelHud> {
//       CLOCKRUN_OBJECT(LevelHud, engine::SceneSingleton<LevelHud>)
//   };
// As for global singletons, a scene's instance is made at most once: after it has been destroyed
// (its scene unloading) Instance() throws for that scene instead of making another one there, and a
// scene that is unloading never gets a new one. TryInstance() never makes one.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/singleton/duplicate_instance.h"

namespace engine {

template <typename T>
class SceneSingleton : public Behaviour {
    CLOCKRUN_OBJECT_INLINE(SceneSingleton, Behaviour)
public:
    static T& Instance() {
        SceneManager& scenes = SceneManager::Current();
        Scene scene = scenes.GetActiveScene();
        if (!scene.IsValid()) scene = scenes.CreateScene("Untitled");
        Entry& entry = EntryFor(scene.handle());
        if (T* t = entry.instance.Get(); t && !t->gameObject().IsBeingDestroyed()) return *t;
        if ((entry.made && !entry.instance) || scene.Contents()->unloading)
            throw std::logic_error(std::string(T::kTypeName) + ".Instance: scene \"" + scene.name() +
                                   "\" has lost its instance and gets no new one");
        for (GameObject* root : scene.GetRootGameObjects())
            for (T* found : root->GetComponentsInChildren<T>())
                if (!found->IsDestroyRequested() && !found->gameObject().IsBeingDestroyed()) {
                    found->Claim();
                    return *found;
                }
        GameObject& host = GameObject::CreateIn(*scene.Contents(), T::kTypeName, nullptr);
        return host.AddComponent<T>();  // its Awake claims it
    }
    // The active scene's instance, or null; never makes one.
    static T* TryInstance() {
        Scene scene = SceneManager::Current().GetActiveScene();
        return scene.IsValid() ? EntryFor(scene.handle()).instance.Get() : nullptr;
    }

protected:
    // Runs on the instance only; a duplicate is gone before anything of it runs.
    virtual void OnInstanceAwake() {}

private:
    struct Entry {
        int scene = 0;
        Ref<T> instance;
        bool made = false;
    };
    static std::vector<Entry>& entries() {
        static std::vector<Entry> all;
        static StaticResetRegistration reset{[] { all.clear(); }};
        return all;
    }
    static Entry& EntryFor(int sceneHandle) {
        auto& all = entries();
        // Entries of scenes that are gone are dropped as we go (handles are never reused).
        std::erase_if(all, [](const Entry& e) { return !e.instance && !Scene(e.scene).IsValid(); });
        for (Entry& e : all)
            if (e.scene == sceneHandle) return e;
        return all.emplace_back(Entry{sceneHandle, {}, false});
    }

    void Awake() final {
        Entry& entry = EntryFor(gameObject().scene().handle());
        T* current = entry.instance.Get();
        // An instance on its way out (its level is being replaced) gives way to the new one.
        if (detail::DismissDuplicate(*this, current, T::kTypeName,
                                     " in scene \"" + gameObject().scene().name() + "\""))
            return;
        if (current != this) Claim();
        OnInstanceAwake();
    }

    void Claim() {
        Entry& entry = EntryFor(gameObject().scene().handle());
        entry.instance = static_cast<T*>(this);
        entry.made = true;
    }
};

}  // namespace engine
