// Event emission with logging off against the dispatch floor, for 1, 10 and 100 listeners, plus
// adding and removing a listener by identity in a list of 100. The floor is what any delegate list
// pays: a vector of {object, thunk} entries, each called through its pointer, newest first (the
// thunk calls the member, which is kept out of line as a listener in another file would be). Each
// emission's allocations are counted and reported.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/event_bus.h"
#include "framework/core/event_bus_config_module.h"
#include "platform/core/log.h"
#include "platform/data/assets.h"

namespace {

size_t allocations = 0;

struct Tick {
    int value = 1;
};

struct Listener {
    long sum = 0;
    // Kept out of line so the floor pays for a call too, as a listener in another file would.
    [[gnu::noinline]] void OnTick(engine::Object*, const Tick& e) { sum += e.value; }
};

using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::EventBusConfigModule;
using Tovrin::Karrow::Common::EventListener;

void InstallQuietConfig() {
    static bool installed = [] {
        engine::Log::SetConsole(false);
        auto module = std::make_unique<EventBusConfigModule>();
        module->LogEmit = false;
        EventBusConfigModule* config = module.get();
        engine::Assets::Add("resources/modules/BenchEventBusConfig.json", std::move(module));
        config->Bootstrap();
        return true;
    }();
    (void)installed;
}

// One delegate of the floor: the member is bound at compile time inside the thunk.
struct Delegate {
    void* object;
    void (*thunk)(void* object, engine::Object* sender, const Tick& e);
};
template <auto Method>
void Thunk(void* object, engine::Object* sender, const Tick& e) {
    (static_cast<Listener*>(object)->*Method)(sender, e);
}

void BM_DelegateFloor(benchmark::State& state) {
    std::vector<Listener> listeners(state.range(0));
    std::vector<Delegate> delegates;
    for (auto& l : listeners) delegates.push_back({&l, &Thunk<&Listener::OnTick>});
    benchmark::DoNotOptimize(delegates.data());
    const Tick tick;
    for (auto _ : state) {
        for (size_t i = delegates.size(); i-- > 0;) delegates[i].thunk(delegates[i].object, nullptr, tick);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Emit(benchmark::State& state) {
    InstallQuietConfig();
    std::vector<Listener> listeners(state.range(0));
    for (auto& l : listeners) EventBus<Tick>::AddListener({&l, &Listener::OnTick});
    const Tick tick;
    const size_t before = allocations;
    for (auto _ : state) {
        EventBus<Tick>::Emit(nullptr, tick);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/emit"] = benchmark::Counter(static_cast<double>(allocations - before) /
                                                       static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (auto& l : listeners) EventBus<Tick>::RemoveListener({&l, &Listener::OnTick});
}

void BM_AddRemoveIn100(benchmark::State& state) {
    InstallQuietConfig();
    std::vector<Listener> listeners(100);
    for (auto& l : listeners) EventBus<Tick>::AddListener({&l, &Listener::OnTick});
    Listener extra;
    for (auto _ : state) {
        EventBus<Tick>::AddListener({&extra, &Listener::OnTick});
        EventBus<Tick>::RemoveListener({&extra, &Listener::OnTick});
    }
    for (auto& l : listeners) EventBus<Tick>::RemoveListener({&l, &Listener::OnTick});
}

BENCHMARK(BM_DelegateFloor)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Emit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_AddRemoveIn100);

}  // namespace

// Counts every allocation of the process; out of line so the compiler never pairs an inlined
// malloc with an inlined free and mistakes them for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
