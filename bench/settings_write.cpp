// Cost of a settings write on the file store, checkpoints included: the mean from Google Benchmark,
// and the tail (p99, p99.9, max) of single writes timed one by one, which is what a frame feels.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/temp_store.h"
#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace {

// What a game writes: a few dozen keys, counters and timings, over and over.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 32; ++i) keys.push_back("progress.key" + std::to_string(i));
    return keys;
}

void Write(engine::SettingsStore& store, const std::vector<std::string>& keys, int i) {
    const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
    if (i % 2 == 0)
        store.SetInt(key, i);
    else
        store.SetFloat(key, static_cast<float>(i) * 0.5f);
}

void BM_SettingsWrite(benchmark::State& state) {
    engine::Log::SetConsole(false);
    TempStore temp;
    std::vector<std::string> keys = Keys();
    int i = 0;
    for (auto _ : state) Write(temp.Store(), keys, i++);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsWrite);

// Times `writes` writes one by one, in bursts of `burst` with an untimed pause of `pauseMs` between
// them. Back to back, the background checkpoint never catches up with the last commit, so the WAL
// only grows; with pauses, as a game writes, it catches up and the next write starts the WAL over,
// which syncs its header: the cost that lands on the writer.
void TimeWrites(benchmark::State& state, int burst, int pauseMs) {
    engine::Log::SetConsole(false);
    const int writes = static_cast<int>(state.range(0));
    std::vector<double> micros(static_cast<size_t>(writes));
    for (auto _ : state) {
        TempStore temp;
        std::vector<std::string> keys = Keys();
        for (int i = 0; i < writes; ++i) {
            if (i % burst == 0 && pauseMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            auto start = std::chrono::steady_clock::now();
            Write(temp.Store(), keys, i);
            auto end = std::chrono::steady_clock::now();
            micros[static_cast<size_t>(i)] = std::chrono::duration<double, std::micro>(end - start).count();
        }
    }
    double total = 0;
    for (double m : micros) total += m;
    std::sort(micros.begin(), micros.end());
    auto at = [&](double fraction) { return micros[static_cast<size_t>(fraction * (writes - 1))]; };
    state.counters["mean_us"] = total / writes;
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p99.9_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
}

void BM_SettingsWriteTailBackToBack(benchmark::State& state) {
    TimeWrites(state, 1, 0);
}
BENCHMARK(BM_SettingsWriteTailBackToBack)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SettingsWriteTailInBursts(benchmark::State& state) {
    TimeWrites(state, 50, 5);
}
BENCHMARK(BM_SettingsWriteTailInBursts)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
