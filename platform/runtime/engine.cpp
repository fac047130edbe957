/*
 * Drives the program one frame at a time: advances the clock, then runs the systems, queued
 * Starts, fixed steps, component callbacks and routines, and ends with deferred destruction on
 * both sides of the scene operations. Components enter through ActivateComponent, which lists them
 * per phase and queues their Start; RunPhase walks those lists, and Unregister leaves holes in
 * them that a later walk closes up. Component and system callbacks made here go through Guard.
 * Since a callback can destroy objects, the lifecycle code holds Ref handles and tests them again
 * afterwards.
 */
#include "platform/runtime/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/fault_guard.h"
#include "platform/core/log.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/behaviour.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineConfig config) : config_(config), scenes_(std::make_unique<SceneManager>()) {
    // Throwing before the assignment leaves the running engine's pointer intact, because ~Engine
    // does not run for an object whose constructor threw.
    if (g_current) throw std::logic_error("Engine: only one engine may exist at a time");
    g_current = this;
    SetCurrent(this);
    Time::State() = TimeState{};
}

Engine::~Engine() {
    // Objects go first, with their OnDisable/OnDestroy, while systems still exist.
    scenes_->UnloadAll();
    DestroyPending();
    scheduler_.StopAll();
    systems_.clear();
    SetCurrent(nullptr);
    // Cleared last, so callbacks that run during the teardown above can still call Get().
    g_current = nullptr;
}

Engine& Engine::Get() {
    if (!g_current) throw std::logic_error("Engine: no engine is running");
    return *g_current;
}

Engine* Engine::TryGet() {
    return g_current;
}

// ---- the frame -----------------------------------------------------------------------------

void Engine::Frame(float realDelta) {
    TimeState& t = Time::State();
    float dt = config_.virtualClock ? config_.frameTime : std::max(0.0f, realDelta);
    t.realtimeSinceStartup += dt;
    // The clamp comes before the scaling: with maximumDeltaTime 0.1 and timeScale 0.5, a 2 s stall
    // adds 2 to realtimeSinceStartup, 0.1 to unscaledTime and 0.05 to time.
    float unscaled = std::min(dt, t.maximumDeltaTime);
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaled;
    t.frameCount++;

    ForEachSystem(&EngineSystem::Input, "the Input step");  // 1.
    RunStarts();                                            // 2.
    RunFixedSteps();                                        // 3.
    RunPhase<kUpdate>();                                    // 4.
    scheduler_.ResumeRoutines(false);                       // 5.
    scheduler_.RunInvokes();
    ForEachSystem(&EngineSystem::Animate, "the Animate step");  // 6.
    RunPhase<kLateUpdate>();                                    // 7.
    ForEachSystem(&EngineSystem::Present, "the Present step");  // 8.
    // 9. Destruction runs twice. First what was destroyed during the frame goes, before the scene
    // operations, so an unload never meets half-destroyed objects and a load's Awakes never find
    // them. Then the loads and unloads run their own Awakes and OnDestroys, which may destroy more
    // (a second singleton removing itself, a level's teardown): the second pass takes those now,
    // so nothing asked for this frame lives on into the next frame's Update.
    DestroyPending();
    scenes_->ProcessPending();
    DestroyPending();
    ForEachSystem(&EngineSystem::EndOfFrame, "the EndOfFrame step");
}

void Engine::InsertSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    const SystemOrder order = system->order();
    // Stops at the first greater order, so systems of equal order keep their order of
    // installation: adding a 2 to orders 1, 2, 2, 3 inserts at index 3.
    auto at = std::find_if(systems_.begin(), systems_.end(),
                           [order](const auto& entry) { return entry.second->order() > order; });
    const size_t index = static_cast<size_t>(at - systems_.begin());
    systems_.insert(at, {type, std::move(system)});
    // Inserted before the one being called: the walk moves with it, so none runs twice.
    if (systemWalk_ != SIZE_MAX && index <= systemWalk_) ++systemWalk_;
}

void Engine::ForEachSystem(void (EngineSystem::*phase)(), const char* site) {
    // By index: a system may install another (on first use) while this walk is under way.
    for (systemWalk_ = 0; systemWalk_ < systems_.size(); ++systemWalk_) {
        // The plain pointer survives an insert that reallocates systems_, since the unique_ptr
        // moves but the system it owns does not.
        EngineSystem* system = systems_[systemWalk_].second.get();
        engine::Guard(nullptr, site, [&] { (system->*phase)(); });
    }
    systemWalk_ = SIZE_MAX;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame(config_.frameTime);
}

void Engine::RunStarts() {
    // Starts may instantiate objects whose own Start must also run before their first Update.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch;
        // The swap empties the queue, so a Start that activates more components appends to a fresh
        // list and not to the one being iterated.
        batch.swap(pendingStarts_);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when the Start is skipped below, so that a disabled component can be
            // queued again on a later activation.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            engine::Guard(c, "Start", [&] { c->Start(); });
        }
    }
}

void Engine::RunFixedSteps() {
    TimeState& t = Time::State();
    // The remainder carries over: with a step of 0.02 and a deltaTime of 0.05, two steps run and
    // 0.01 waits for the next frame.
    fixedAccumulator_ += t.deltaTime;
    const double step = t.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        scheduler_.BeginFixedUpdate();
        RunPhase<kFixedUpdate>();
        scheduler_.EndFixedUpdate();
        ForEachSystem(&EngineSystem::FixedStep, "the FixedStep step");
        scheduler_.ResumeRoutines(true);
        t.inFixedStep = false;
    }
}

namespace {
unsigned FramePhasesOf(const Component& c) {
    return c.OverriddenCallbacks() & kAllFramePhases;
}
// Indexed by Phase, as phases_ and kSites are, so the order here must match the enum's values.
constexpr unsigned kPhaseBits[] = {kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase};
}  // namespace

template <Engine::Phase phase>
void Engine::RunPhase() {
    static constexpr std::string_view kSites[] = {"FixedUpdate", "Update", "LateUpdate"};
    PhaseList& list = phases_[phase];
    // Compacting moves entries to lower indices, so it waits until no walk is running; done inside
    // a nested walk, it would make the outer one skip components.
    if (list.hasHoles && !iterating_) list.Compact(phase);
    ++iterating_;
    // By index and with the count taken once: components woken during the walk join at the end
    // and are first called next time; one that leaves is nulled in place.
    for (size_t i = 0, n = list.items.size(); i < n; ++i) {
        Component* c = list.items[i];
        // Components are listed from just before Awake until they are destroyed, so disabled,
        // inactive and not yet started ones are still in the list and get filtered here on each
        // walk.
        if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !c->gameObject_->activeInHierarchy())
            continue;
        engine::Guard(c, kSites[phase], [c] {
            if constexpr (phase == kFixedUpdate)
                c->FixedUpdate();
            else if constexpr (phase == kUpdate)
                c->Update();
            else
                c->LateUpdate();
        });
    }
    --iterating_;
}

void Engine::PhaseList::Compact(int phase) {
    size_t w = 0;
    for (Component* c : items)
        if (c) {
            // The slot has to follow the move, because Unregister nulls entries by slot: A, null,
            // B becomes A, B and B's slot goes from 2 to 1.
            c->phaseSlots_[phase] = static_cast<int>(w);
            items[w++] = c;
        }
    items.resize(w);
    hasHoles = false;
}

// ---- lifecycle -----------------------------------------------------------------------------

void Engine::Register(Component& c) {
    if (c.registered_) return;
    c.registered_ = true;
    const unsigned phases = FramePhasesOf(c);
    for (int p = 0; p < kPhaseCount; ++p)
        if (phases & kPhaseBits[p]) {
            c.phaseSlots_[p] = static_cast<int>(phases_[p].items.size());
            phases_[p].items.push_back(&c);
        }
}

void Engine::Unregister(Component& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    for (int p = 0; p < kPhaseCount; ++p)
        if (int& slot = c.phaseSlots_[p]; slot >= 0) {
            // Nulled and not erased: erasing would shift the indices that a running walk and the
            // other components' slots rely on.
            phases_[p].items[slot] = nullptr;
            phases_[p].hasHoles = true;
            slot = -1;
        }
}

void Engine::ActivateComponent(Component& c) {
    if (c.destroyed_ || !c.gameObject_ || !c.gameObject_->activeInHierarchy()) return;
    // Awake or OnEnable may destroy c and free it. The handle then tests false, so it is checked
    // before c is read again after each callback.
    Ref<Component> alive(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        Register(c);
        engine::Guard(&c, "Awake", [&] { c.Awake(); });
        // An Awake that deactivates its own object stops here. OnEnable and Start wait for the
        // next activation, where awoken_ keeps Awake from running again.
        if (!alive || c.destroyed_ || !c.gameObject_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        engine::Guard(&c, "OnEnable", [&] { c.OnEnable(); });
        if (!alive || c.destroyed_) return;
    }
    if (c.enabled_ && !c.started_) QueueStart(c);
}

void Engine::DeactivateComponent(Component& c) {
    // The flag pairs the callbacks: OnDisable runs only after an OnEnable, and once for each.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    engine::Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::QueueStart(Component& c) {
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

namespace {
// Parents come before their children, so AwakeTree reaches a parent's components first.
void CollectPreorder(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectPreorder(child->gameObject(), out);
}
}  // namespace

void Engine::AwakeTree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectPreorder(root, objects);
    // Handles are gathered before the first Awake, since an Awake may add or remove components and
    // so change the lists being read.
    std::vector<Ref<Component>> components;
    for (GameObject* o : objects)
        for (const auto& c : o->components()) components.emplace_back(c.get());
    for (auto& c : components)
        if (c) ActivateComponent(*c);
}

// ---- destruction ---------------------------------------------------------------------------

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    // Only an undelayed request marks the object at once. With a delay of 2 at time 10 the object
    // stays unmarked, and falls due at the first frame end from time 12 on.
    if (delay <= 0) object->destroyRequested_ = true;
    pendingDestroy_.emplace_back(Ref<Object>(object), Time::timeAsDouble() + std::max(0.0f, delay));
}

void Engine::DestroyImmediate(Object* object) {
    if (object) DestroyNow(object);
}

void Engine::DestroyPending() {
    // Destroying may request more destruction (OnDestroy); take rounds until none is due. A chain
    // that never ends (each OnDestroy making and destroying another object) stops at the cap and
    // carries over to the next frame, with a warning, instead of hanging the frame.
    constexpr int kMaxRounds = 64;
    const double now = Time::timeAsDouble();
    auto isDue = [now](const std::pair<Ref<Object>, double>& entry) { return entry.second <= now + 1e-9; };
    for (int round = 0; round < kMaxRounds && !pendingDestroy_.empty(); ++round) {
        std::vector<std::pair<Ref<Object>, double>> due, later;
        for (auto& entry : pendingDestroy_) (isDue(entry) ? due : later).push_back(std::move(entry));
        // Put back before anything is destroyed, so that requests made by an OnDestroy join the
        // live queue and are looked at in the next round.
        pendingDestroy_ = std::move(later);
        if (due.empty()) return;
        for (auto& [ref, when] : due)
            if (Object* o = ref.Get()) DestroyNow(o);
    }
    const auto left = std::count_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                    [&](const auto& entry) { return isDue(entry) && entry.first; });
    if (left > 0)
        Log::Warning("Engine: deferred destruction gave up after " + std::to_string(kMaxRounds) +
                     " rounds with " + std::to_string(left) +
                     " objects still to destroy (an OnDestroy keeps destroying more); they go at the next "
                     "frame's end");
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform of \"" + c->gameObject().name() +
                       "\" is not allowed; destroy the object");
            return;
        }
        DestroyComponent(*c, true);
    } else {
        object->destroyRequested_ = true;  // assets belong to the resource store
    }
}

// Pass disable as true for a component destroyed on its own, and false when DestroyGameObject has
// already run OnHostDeactivated and OnDisable over the whole subtree.
void Engine::DestroyComponent(Component& c, bool disable) {
    if (c.destroyed_) return;
    if (disable) {
        engine::Guard(&c, "OnHostDeactivated", [&] { c.OnHostDeactivated(); });
        DeactivateComponent(c);
    }
    if (c.awoken_) engine::Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    c.destroyed_ = true;
    Unregister(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        scheduler_.StopAllRoutines(*b);
        scheduler_.CancelInvoke(*b, nullptr);
    }
    GameObject* owner = c.gameObject_;
    if (!owner || owner->destroyRequested_) return;  // freed with its object
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Taken out of the list first, so the component's destructor runs after the erase is
            // complete. From then on c is dangling.
            std::unique_ptr<Component> dead = std::move(*it);
            list.erase(it);
            break;
        }
}

void Engine::DestroyGameObject(GameObject& object) {
    if (object.dying_) return;
    std::vector<GameObject*> subtree;
    CollectPreorder(object, subtree);
    // The whole subtree is marked before any callback runs, so a nested destroy of one of its
    // objects returns early, and DestroyComponent leaves the freeing to the owning object.
    for (GameObject* o : subtree) {
        o->dying_ = true;
        o->destroyRequested_ = true;
    }
    std::vector<Ref<Component>> components;
    for (GameObject* o : subtree)
        for (const auto& c : o->components()) components.emplace_back(c.get());
    // Disabling finishes for the whole subtree before the OnDestroy pass below begins.
    for (auto& c : components)
        if (c) {
            engine::Guard(c.Get(), "OnHostDeactivated", [&] { c->OnHostDeactivated(); });
            if (c) DeactivateComponent(*c);
        }
    for (auto& c : components)
        if (c) DestroyComponent(*c, false);
    object.transform().DetachFromParent();
    // Release hands over ownership; holding the objects here keeps the subtree alive until each
    // one has left its scene.
    std::vector<std::unique_ptr<GameObject>> freed;
    for (GameObject* o : subtree)
        if (SceneContents* s = o->owner_)
            if (auto owned = s->Release(*o)) freed.push_back(std::move(owned));
    freed.clear();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    if (&root != &object.transform()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; \"" + object.name() + "\" has a parent");
        return;
    }
    SceneContents& persistent = scenes_->Persistent();
    SceneContents* from = object.owner_;
    // A repeated call ends here, so the object is not added to the persistent roots twice.
    if (from == &persistent) return;
    if (from) {
        from->RemoveRoot(object);
        Transform::MoveSubtree(object, *from, persistent);
    }
    persistent.AddRoot(object);
}

SceneContents* Engine::FindScene(int handle) const {
    return scenes_->Find(handle);
}

SceneContents& Engine::SceneForNewObjects() {
    Scene active = scenes_->GetActiveScene();
    // Without a valid active scene one is created on demand, so new objects have somewhere to go.
    if (!active.IsValid()) active = scenes_->CreateScene("Untitled");
    return *active.Contents();
}

// ---- queries -------------------------------------------------------------------------------

std::vector<GameObject*> Engine::AllRoots() const {
    std::vector<GameObject*> out;
    for (SceneContents* s : scenes_->LoadedScenes(true))
        out.insert(out.end(), s->roots.begin(), s->roots.end());
    return out;
}

// Searches each root's tree depth first and returns the first active match; inactive objects of
// that name are passed over, and no match gives null.
GameObject* Engine::Find(std::string_view name) const {
    for (GameObject* root : AllRoots()) {
        std::vector<GameObject*> all;
        CollectPreorder(*root, all);
        for (GameObject* o : all)
            if (o->name() == name && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

size_t Engine::ObjectCount() const {
    size_t n = 0;
    for (SceneContents* s : scenes_->LoadedScenes(true)) n += s->objects.size();
    return n;
}

}  // namespace engine
