#include "app/app.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "framework/core/exceptions.h"
#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/flow/register_types.h"
#include "framework/levels/register_types.h"
#include "framework/snapshotting/register_types.h"
#include "platform/core/app_facts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/data_root.h"
#include "platform/reflect/type_registry.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/settings/settings_store.h"

namespace app {
namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

int StartupError(const std::string& message) {
    std::fprintf(stderr, "clockrun: %s\n", message.c_str());
    engine::Log::SetConsole(false);
    engine::Log::Error(message);
    return 1;
}

// Reads data/build.json: { "scenes": ["scenes/Splash.scene.json", ...] }.
std::vector<std::string> ReadBuildList() {
    engine::Json j = engine::ReadDataFile("build.json");
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty())
        throw engine::DataError("build.json", "scenes", "expected a non-empty list of scene paths");
    std::vector<std::string> scenes;
    for (size_t i = 0; i < j["scenes"].size(); ++i) {
        if (!j["scenes"][i].is_string())
            throw engine::DataError("build.json", "scenes[" + std::to_string(i) + "]", "expected a scene path");
        scenes.push_back(j["scenes"][i].get<std::string>());
    }
    return scenes;
}

}  // namespace

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
    Tovrin::Karrow::Common::RegisterFlowTypes();
    Tovrin::Karrow::Common::LevelManagement::RegisterLevelTypes();
    Tovrin::Karrow::Common::Snapshotting::RegisterSnapshottingTypes();
}

int Run(const Options& o) {
    using Clock = std::chrono::steady_clock;
    const auto wallStart = Clock::now();

    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile))
        return StartupError("cannot open the log file " + o.logFile);
    if (!o.dataDir.empty()) engine::DataRoot::Set(o.dataDir);
    if (!engine::DataRoot::Exists("build.json"))
        return StartupError("no game data in " + engine::DataRoot::Get() + " (build.json is missing)");

    std::string settingsPath = o.saveDir.empty() ? engine::DefaultSettingsPath()
                                                 : (std::filesystem::path(o.saveDir) / "settings.sqlite3").string();
    engine::Settings::Install(engine::SqliteSettingsStore::Open(settingsPath));

    uint32_t seed = o.seed ? *o.seed
                           : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);

    if (o.dev) engine::AppFacts::SetDevelopmentBuild(true);
    RegisterAllTypes();
    if (!o.headless) engine::Log::Info("clockrun: this build has no window yet; running headless");

    int64_t frames = 0;
    double simulated = 0;
    {
        engine::Engine engine(engine::EngineConfig{true, 1.0f / 60.0f});
        std::vector<std::string> buildList;
        try {
            buildList = ReadBuildList();
            engine.scenes().SetBuildList(buildList);
            // Every module is initialised once, before the first scene loads.
            Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
            engine.scenes().LoadSceneImmediate(o.scene.empty() ? buildList.front() : o.scene);
        } catch (const engine::DataError& e) {
            return StartupError(e.what());
        } catch (const Tovrin::Karrow::Common::KarrowException& e) {
            return StartupError(e.what());
        }

        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        while (!g_stop) {
            if (o.frames && frames >= *o.frames) break;
            if (o.seconds && engine::Time::timeAsDouble() >= *o.seconds - 1e-9) break;
            engine.Frame();
            ++frames;
        }
        simulated = engine::Time::timeAsDouble();
    }  // the engine goes first: OnDisable and OnDestroy may still save settings
    engine::Settings::Store().Save();
    engine::Settings::Reset();  // closes the store while the log still exists

    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    std::printf("clockrun: %lld frames, %.2f simulated seconds, %.3f s wall time\n", static_cast<long long>(frames),
                simulated, wall);
    return 0;
}

}  // namespace app
