// What a purchase costs the file store: the new stage and the spent coins (with the coins'
// infinity flag) written in one transaction, as the upgrade manager does, against the same three
// writes committed one by one.
#include <benchmark/benchmark.h>

#include "bench/temp_store.h"
#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace {

void Purchase(engine::SettingsStore& store, int i) {
    store.SetInt("PinPower", i % 13);
    store.SetFloat("Gold", static_cast<float>(1000 - i % 1000));
    store.SetInt("GoldInf", 0);
}

void BM_PurchaseInOneTransaction(benchmark::State& state) {
    engine::Log::SetConsole(false);
    TempStore temp;
    int i = 0;
    for (auto _ : state) temp.Store().Transaction([&] { Purchase(temp.Store(), i++); });
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PurchaseInOneTransaction);

void BM_PurchaseWriteByWrite(benchmark::State& state) {
    engine::Log::SetConsole(false);
    TempStore temp;
    int i = 0;
    for (auto _ : state) Purchase(temp.Store(), i++);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PurchaseWriteByWrite);

}  // namespace

BENCHMARK_MAIN();
