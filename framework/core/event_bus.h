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
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "framework/core/event_bus_config_module.h"
#include "framework/core/event_listener.h"
#include "framework/core/object_summary.h"
#include "framework/core/type_name.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tovrin::Karrow::Common {

namespace detail {
// Logs an emission: "<bus>: Emitting to <n> listeners", and the event's members when the config
// asks for its arguments.
void LogEmission(const EventBusConfigModule& config, const std::string& busName, int listeners,
                 std::string (*summary)(const void* event), const void* event);

// The first position from `from` on holding `identity`, or `count`. On x86-64 it tests eight
// entries per step with vector compares (a pointer is equal when both of its 32-bit halves are).
inline size_t FindIdentity(const void* const* identities, size_t from, size_t count, const void* identity) {
    size_t at = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi64x(static_cast<long long>(reinterpret_cast<uintptr_t>(identity)));
    const auto equal = [&](size_t i) {
        const __m128i halves =
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(identities + i)), wanted);
        return _mm_and_si128(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
    };
    for (; at + 8 <= count; at += 8) {
        const __m128i any =
            _mm_or_si128(_mm_or_si128(equal(at), equal(at + 2)), _mm_or_si128(equal(at + 4), equal(at + 6)));
        if (_mm_movemask_epi8(any)) break;
    }
#endif
    while (at < count && identities[at] != identity) ++at;
    return at;
}
}  // namespace detail

template <typename TEvent>
class EventBus {
public:
    // "EventBus<LevelStartEvent>".
    static const std::string& TypeName() { return Get().typeName; }
    // Every operation reads it first, so a missing EventBusConfigModule throws before anything changes.
    static EventBusConfigModule& Config() { return EventBusConfigModule::Instance(); }

    static void AddListener(const EventListener<TEvent>& listener) {
        if (Config().LogAddListener) engine::Log::Info(TypeName() + ": Adding listener");
        Get();  // registers the reset of the list
        List& list = list_;
        list.listeners.push_back(listener);
        list.identities.push_back(listener.identity());
    }

    // Removes the first equal listener from the front; nothing happens when there is none.
    static void RemoveListener(const EventListener<TEvent>& listener) {
        if (Config().LogRemoveListener) engine::Log::Info(TypeName() + ": Removing listener");
        List& state = list_;
        // Over the identities alone, a dense array; only an entry of the same object is compared whole.
        const void* identity = listener.identity();
        const size_t count = state.identities.size();
        size_t at = detail::FindIdentity(state.identities.data(), 0, count, identity);
        while (at < count && !(state.listeners[at] == listener))
            at = detail::FindIdentity(state.identities.data(), at + 1, count, identity);
        if (at == count) return;
        const int position = static_cast<int>(at);
        state.listeners.erase(state.listeners.begin() + position);
        state.identities.erase(state.identities.begin() + position);
        for (Walk* walk = state.walks; walk; walk = walk->outer)
            if (walk->index > position) --walk->index;
    }

    static void Emit(engine::Object* sender, const TEvent& e) {
        MaybeLogEmit(sender, e);
        List& state = list_;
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

    static int GetListenerCount() { return static_cast<int>(list_.listeners.size()); }

    static void MaybeLogEmit(engine::Object* /*sender*/, const TEvent& e) {
        const EventBusConfigModule& config = Config();
        if (config.LogEmit) [[unlikely]]
            LogEmission(config, e);
    }

private:
    // Out of line, so the quiet path of Emit stays small; the line is written by code shared by
    // every bus, only the event's member summary is this bus's own.
    [[gnu::cold, gnu::noinline]] static void LogEmission(const EventBusConfigModule& config,
                                                         const TEvent& e) {
        detail::LogEmission(config, TypeName(), GetListenerCount(), &Summary, &e);
    }
    static std::string Summary(const void* e) {
        return Extensions::ToObjectSummaryString(*static_cast<const TEvent*>(e));
    }

    // One running emission: the position it visits next, and the emission it interrupted.
    struct Walk {
        int index;
        Walk* outer;
    };
    // What an emission reads, built before any code runs (no guard on the hot path).
    struct List {
        std::vector<EventListener<TEvent>> listeners;
        std::vector<const void*> identities;  // listeners[i].identity(), for RemoveListener's search
        Walk* walks = nullptr;
    };
    static inline constinit List list_{};
    // Built when the first listener is added.
    struct State {
        std::string typeName = Utils::GetFormattedName<EventBus<TEvent>>();
        engine::StaticResetRegistration reset{[] {
            list_.listeners.clear();
            list_.identities.clear();
        }};
    };
    struct WalkScope {
        List& state;
        WalkScope(List& s, Walk& walk) : state(s) { state.walks = &walk; }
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
