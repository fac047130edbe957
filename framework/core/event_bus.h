#pragma once
// The typed publish/subscribe bus: one static bus per event type. Emit calls every listener at once,
// newest first; an exception thrown by a listener is logged at error level and the others still run.
//
// Changes during an emission: the walk visits positions from the top down, reading each entry when
// it gets there. A listener added meanwhile is appended above the walk, so it is first called by the
// next emission. A listener removed meanwhile that has not been called yet is not called; every
// other listener is called exactly once, because removing an entry below the walk's position moves
// that position down with the entries above it (in every emission running on this bus).
//
// With EventBusConfigModule::LogEmit off an emission allocates nothing.
#include <exception>
#include <string>
#include <vector>

#include "framework/core/event_bus_config_module.h"
#include "framework/core/event_listener.h"
#include "framework/core/object_summary.h"
#include "framework/core/type_name.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common {

template <typename TEvent>
class EventBus {
public:
    // "EventBus<LevelStartEvent>".
    static const std::string& TypeName() { return Get().typeName; }
    // Every operation reads it first, so a missing EventBusConfigModule throws before anything changes.
    static EventBusConfigModule& Config() { return EventBusConfigModule::Instance(); }

    static void AddListener(const EventListener<TEvent>& listener) {
        if (Config().LogAddListener) engine::Log::Info(TypeName() + ": Adding listener");
        State& state = Get();
        state.listeners.push_back(listener);
        state.identities.push_back(listener.identity());
    }

    // Removes the first equal listener from the front; nothing happens when there is none.
    static void RemoveListener(const EventListener<TEvent>& listener) {
        if (Config().LogRemoveListener) engine::Log::Info(TypeName() + ": Removing listener");
        State& state = Get();
        // Over the identities alone, a dense array, so the common miss costs one compare.
        const void* identity = listener.identity();
        const size_t count = state.identities.size();
        size_t at = 0;
        while (at < count && !(state.identities[at] == identity && state.listeners[at] == listener)) ++at;
        if (at == count) return;
        const int position = static_cast<int>(at);
        state.listeners.erase(state.listeners.begin() + position);
        state.identities.erase(state.identities.begin() + position);
        for (Walk* walk = state.walks; walk; walk = walk->outer)
            if (walk->index > position) --walk->index;
    }

    static void Emit(engine::Object* sender, const TEvent& e) {
        MaybeLogEmit(sender, e);
        State& state = Get();
        if (state.listeners.empty()) return;
        Walk walk{static_cast<int>(state.listeners.size()) - 1, state.walks};
        WalkScope scope(state, walk);
        for (; walk.index >= 0; --walk.index) {
            try {
                // The call reads everything it needs from the entry before the listener runs, so
                // the listener may add or remove listeners (and move the list) safely.
                state.listeners[walk.index](sender, e);
            } catch (const std::exception& error) {
                engine::Log::Error(error.what());
            } catch (...) {
                engine::Log::Error("unknown exception");
            }
        }
    }

    static int GetListenerCount() { return static_cast<int>(Get().listeners.size()); }

    static void MaybeLogEmit(engine::Object* /*sender*/, const TEvent& e) {
        const EventBusConfigModule& config = Config();
        if (config.LogEmit) [[unlikely]]
            LogEmission(config, e);
    }

private:
    // Out of line, so the quiet path of Emit stays small.
    [[gnu::cold, gnu::noinline]] static void LogEmission(const EventBusConfigModule& config,
                                                         const TEvent& e) {
        std::string text =
            engine::Format("{0}: Emitting to {1} listeners", TypeName(), GetListenerCount()) + "\n";
        if (config.LogArguments) text += Extensions::ToObjectSummaryString(e) + "\n";
        engine::Log::Info(text);
    }

    // One running emission: the position it visits next, and the emission it interrupted.
    struct Walk {
        int index;
        Walk* outer;
    };
    struct State {
        std::string typeName = Utils::GetFormattedName<EventBus<TEvent>>();
        std::vector<EventListener<TEvent>> listeners;
        std::vector<const void*> identities;  // listeners[i].identity(), for RemoveListener's search
        Walk* walks = nullptr;
        engine::StaticResetRegistration reset{[] {
            Get().listeners.clear();
            Get().identities.clear();
        }};
    };
    struct WalkScope {
        State& state;
        WalkScope(State& s, Walk& walk) : state(s) { state.walks = &walk; }
        ~WalkScope() { state.walks = state.walks->outer; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
    };
    static State& Get() {
        static State state;
        return state;
    }
};

}  // namespace Tovrin::Karrow::Common
