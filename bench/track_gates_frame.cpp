// A frame of the track under fire: every gate kind and a clock series from the game's prefabs,
// each with a gun of its own shooting single bullets and five-bullet fans into it (bars filling
// and draining, hit routines, bullets in flight, clocks turning and handing over), and a filling
// lane whose clocks the belt carries into its gate.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/event_bus_config_module.h"
#include "framework/core/register_types.h"
#include "game/gun/shoot_manager.h"
#include "game/player.h"
#include "game/register_types.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/data/assets.h"
#include "platform/engine_types/register_engine_types.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Tovrin::Game::ShootManager;

// Frames after which the track is built again, so the clocks and bars never run out of work.
constexpr int kRebuildFrames = 600;

struct Lane {
    const char* prefab;
    float gunX;  // where its gun stands, relative to the piece
};
// Each piece 10 apart across x, its gun 6 in front of it (inside the default range of 10).
constexpr Lane kLanes[] = {{"MinuteGate", 0},    {"PinGate", 0},     {"TimerGate", -2.35f},
                           {"TimerGate", 2.35f}, {"UpgradeGate", 0}, {"SealedUpgradeGate", 0},
                           {"ClockSeries", 0},   {"ClockSeries", 0}};

struct Track {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Ref<ShootManager>> guns;
    std::vector<engine::Ref<GameObject>> pieces;
    engine::Ref<GameObject> walker;

    Track() {
        engine::StaticReset::ResetAll();
        engine::Log::SetConsole(false);
        engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
        engine::RegisterEngineTypes();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        Tovrin::Game::RegisterGameTypes();
        engine = std::make_unique<engine::Engine>();
        auto config = std::make_unique<Tovrin::Karrow::Common::EventBusConfigModule>();
        config->LogEmit = false;
        auto& module = *config;
        engine::Assets::Add("resources/modules/BenchEventBusConfig.json", std::move(config));
        module.Bootstrap();
        Build();
    }
    ~Track() {
        engine.reset();
        engine::StaticReset::ResetAll();
    }

    GameObject& Place(const std::string& prefab, Vector3 at) {
        GameObject* original = engine::Assets::LoadPrefab("prefabs/" + prefab + ".prefab.json");
        return engine::Instantiate(*original, at, engine::Quaternion::Identity(), nullptr);
    }

    void Build() {
        for (auto& piece : pieces)
            if (piece) engine::Destroy(piece.Get());
        pieces.clear();
        guns.clear();
        engine->RunFrames(1);
        GameObject* bullet = engine::Assets::LoadPrefab("prefabs/Bullet.prefab.json");
        float x = 0;
        for (const Lane& lane : kLanes) {
            pieces.emplace_back(Place(lane.prefab, {x, 0, 8}));
            GameObject& gun = GameObject::Create("Gun");
            gun.transform().SetPosition({x + lane.gunX, 1.3f, 2});
            gun.transform().SetEulerAngles({90, 0, 0});  // local y along world +z
            auto& shooter = gun.AddComponent<ShootManager>();
            shooter.bulletPrefab = {bullet};
            shooter.firePoint = &gun.transform();
            shooter.bulletSpeed = 24;
            guns.emplace_back(shooter);
            pieces.emplace_back(gun);
            x += 10;
        }
        // A filling lane with a figure walking through it at the runner's speed.
        pieces.emplace_back(Place("FillingLane", {x + 10, 0, 0}));
        GameObject& figure = GameObject::Create("Figure");
        figure.transform().SetPosition({x + 10, 0, 0});
        figure.AddComponent<Tovrin::Game::Player>();
        walker = &figure;
        pieces.emplace_back(figure);
        engine->RunFrames(2);
        Tovrin::Karrow::Common::EventBus<Tovrin::Karrow::Common::LevelStartEvent>::Emit(nullptr, {});
    }

    void Frame(int frame) {
        for (auto& gun : guns) {
            if (!gun) continue;
            if (frame % 12 == 0)
                gun->ShootFiveBullet(1);
            else if (frame % 4 == 0)
                gun->Shoot(1);
        }
        if (walker) walker->transform().Translate({0, 0, 5.0f / 60});
        engine->Frame();
    }
};

void BM_TrackGatesUnderFire(benchmark::State& state) {
    Track track;
    int frame = 0;
    for (auto _ : state) {
        track.Frame(frame);
        if (++frame < kRebuildFrames) continue;
        state.PauseTiming();
        track.Build();
        frame = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrackGatesUnderFire)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
