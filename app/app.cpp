#include "app/app.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/level_check_command.h"
#include "app/presentation.h"
#include "app/sandbox_demo.h"
#include "app/scene_dump_file.h"
#include "devtools/install.h"
#include "devtools/register_types.h"
#include "framework/core/exceptions.h"
#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/flow/register_types.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/register_types.h"
#include "framework/snapshotting/register_types.h"
#include "game/register_types.h"
#include "ops/publisher_setup.h"
#include "ops/register_types.h"
#include "platform/core/files.h"
#include "platform/core/app_facts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/data_root.h"
#include "platform/engine_types/register_engine_types.h"
#include "platform/input/screen.h"
#include "platform/reflect/type_registry.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/restart.h"
#include "platform/runtime/scene_manager.h"
#include "platform/settings/settings_store.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/autoplay/level_progress.h"
#include "tools/autoplay/level_report.h"
#include "tools/autoplay/report_chart.h"
#include "tools/script/script_player.h"
#include "upgrades/register_types.h"

namespace app {
namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) {
    g_stop = true;
}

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
            throw engine::DataError("build.json", "scenes[" + std::to_string(i) + "]",
                                    "expected a scene path");
        scenes.push_back(j["scenes"][i].get<std::string>());
    }
    return scenes;
}

// Every listed scene exists and parses now, rather than failing when the splash moves on.
void CheckScenes(const std::vector<std::string>& scenes) {
    for (const std::string& scene : scenes) engine::ReadDataFile(scene);
}

// A game without levels would load nothing after the splash and never end a --levels run.
void RequireLevels() {
    const auto* database =
        Tovrin::Karrow::Common::LevelManagement::LevelServiceLocator::Instance().ActiveDatabase();
    if (database && database->LevelCount() == 0)
        throw Tovrin::Karrow::Common::KarrowCommonException(
            "the level database has no levels (see the level database module in data/resources)");
}

// --scene as a user types it: a path relative to the data folder, to the working folder (as from
// the project root, data/scenes/X.scene.json) or absolute, or the name of a scene of the build list.
std::string FindScene(const std::string& given, const std::vector<std::string>& buildList,
                      std::string* tried) {
    if (std::string found = engine::DataRoot::Locate(given, tried); !found.empty()) return found;
    for (const std::string& path : buildList)
        if (engine::StemOf(path) == given) return path;
    return {};
}

// Opens the window a run needs: a visible one unless --headless, a hidden one when a headless run
// asks for a screenshot. Returns the exit code to stop with, or -1 to go on. A windowed run that
// cannot have its window plays headless instead (and may still exit 0) when something plays it or
// ends it; a screenshot that cannot be rendered is a start-up error.
int OpenWindow(const Options& o, Presentation& presentation) {
    const bool capture = !o.screenshot.empty();
    if (o.headless && !capture) return -1;
    std::string error;
    if (presentation.Open(o, o.headless, &error)) return -1;
    if (capture)
        return StartupError("--screenshot needs a window to render in, and none can be opened: " + error);
    // Headless, nobody would press start and the run would spin a core at full speed forever.
    const bool played = o.autoplay || !o.script.empty();
    const bool ends = o.frames || o.seconds || !o.dumpScene.empty();
    if (!played && !ends)
        return StartupError("cannot open a window (" + error +
                            "), and headless nothing would play the game or end the run: add --autoplay "
                            "(the bot plays) or --script FILE, or end it with --frames or --seconds");
    std::fprintf(stderr, "clockrun: cannot open a window (%s); running headless instead\n", error.c_str());
    return -1;
}

// With a target frame rate, waits out the rest of the frame's share of a second; otherwise the
// window's vsync paces the loop.
void Pace(std::chrono::steady_clock::time_point frameStart) {
    const int target = engine::AppFacts::targetFrameRate();
    if (target <= 0) return;
    std::this_thread::sleep_until(frameStart +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / target)));
}

}  // namespace

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
    Tovrin::Karrow::Common::RegisterFlowTypes();
    Tovrin::Karrow::Common::LevelManagement::RegisterLevelTypes();
    Tovrin::Karrow::Common::Snapshotting::RegisterSnapshottingTypes();
    Tovrin::Game::RegisterGameTypes();
    Tovrin::Karrow::UpgradeSystem::RegisterUpgradeTypes();
    Tovrin::Ops::RegisterOpsTypes();
    Tovrin::DevTools::RegisterDevToolsTypes();
    engine::TypeRegistry::Register<SandboxDemo>();
}

int Run(const Options& o, const tools::script::InputScript* script, int* scriptResumeLine) {
    using Clock = std::chrono::steady_clock;
    const auto wallStart = Clock::now();

    // The console shows what a player running the game from a terminal wants: the progress lines,
    // warnings and errors; the whole log goes to the log file (a player log in the save folder).
    engine::Log::SetMinimumConsoleLevel(o.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    std::string settingsPath = o.saveDir.empty()
                                   ? engine::DefaultSettingsPath()
                                   : (std::filesystem::path(o.saveDir) / "settings.sqlite3").string();
    if (!o.logFile.empty()) {
        engine::MakeParentFolder(o.logFile);
        if (!engine::Log::SetFile(o.logFile)) return StartupError("cannot open the log file " + o.logFile);
    } else if (!o.checkLevels) {
        const std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path();
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        // One session per file, as a player log: the one before is kept as clockrun-prev.log.
        const std::string playerLog = (folder / "clockrun.log").string();
        std::filesystem::rename(playerLog, folder / "clockrun-prev.log", ignored);
        if (!engine::Log::SetFile(playerLog))
            std::fprintf(stderr, "clockrun: cannot open the log file %s; logging to the console only\n",
                         playerLog.c_str());
    }
    // A file named on the command line that cannot be used would leave the run on defaults or
    // without its record, looking like success: better to stop before anything plays.
    if (!o.remoteSettings.empty() && !std::filesystem::is_regular_file(o.remoteSettings))
        return StartupError("no remote settings file " + o.remoteSettings);
    if (!o.analyticsLog.empty()) {
        engine::MakeParentFolder(o.analyticsLog);
        if (!std::ofstream(o.analyticsLog, std::ios::app))
            return StartupError("cannot open the analytics log " + o.analyticsLog);
    }
    if (!o.dataDir.empty()) engine::DataRoot::Set(o.dataDir);
    if (!engine::DataRoot::Exists("build.json"))
        return StartupError("no game data in " + engine::DataRoot::Get() + " (build.json is missing)");
    engine::Log::Info("clockrun " + engine::AppFacts::version() + ": game data in " +
                      engine::DataRoot::Get());

    // Checking the levels plays nothing, so it keeps its hands off the player's save.
    if (o.checkLevels) {
        engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
        RegisterAllTypes();
        return CheckLevelsCommand();
    }
    engine::Settings::Install(engine::SqliteSettingsStore::Open(settingsPath));

    uint32_t seed =
        o.seed ? *o.seed : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);

    if (o.dev) engine::AppFacts::SetDevelopmentBuild(true);
    RegisterAllTypes();
    // The screen a headless run pretends to have; a window replaces it with its drawable size.
    engine::Screen::SetResolution(o.screenWidth, o.screenHeight);
    if (o.dpi) engine::Screen::SetDpi(*o.dpi);

    Presentation presentation;
    if (const int code = OpenWindow(o, presentation); code >= 0) return code;
    // A visible window runs on the real clock; headless runs (a hidden window included) stay on
    // the virtual one, so their frames and screenshots are the same on every machine.
    const bool realClock = presentation.isOpen() && !o.headless;
    const bool capture = !o.screenshot.empty();
    const bool dump = !o.dumpScene.empty();
    const int64_t atFrame = o.atFrame.value_or(1);
    // A screenshot, a scene dump or a headless script is the point of the run unless something
    // else says how long it lasts; with several, the run lasts until all are done.
    const bool endsByItself =
        !o.frames && !o.seconds && !o.levels && (capture || dump || (script && o.headless));
    bool dumped = false;
    std::string dumpError;

    int64_t frames = 0;
    double simulated = 0;
    std::string failure;  // a scene that could not load: the run cannot go on
    Presentation::Capture captured = Presentation::Capture::None;
    std::string reportError;
    bool reportFailed = false;
    bool scriptFailed = false;  // a step gave up (a click on an object that never came)
    {
        engine::Engine engine(engine::EngineConfig{!realClock, 1.0f / 60.0f});
        std::vector<std::string> buildList;
        try {
            buildList = ReadBuildList();
            engine.scenes().SetBuildList(buildList);
            // Every module is initialised once, before the first scene loads.
            Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
            RequireLevels();
            CheckScenes(buildList);
            // The bridge listens on the event bus from before the first scene: it loads the next
            // level after the ending screen's next-level button.
            Tovrin::Ops::InstallPublisher(engine, {.remoteSettingsOverride = o.remoteSettings,
                                                   .analyticsLog = o.analyticsLog,
                                                   .seed = seed,
                                                   .keepReports = false});
            std::string firstScene = buildList.front();
            if (!o.scene.empty()) {
                std::string tried;
                firstScene = FindScene(o.scene, buildList, &tried);
                if (firstScene.empty())
                    return StartupError("no scene " + o.scene + " (looked for " + tried + ")");
            }
            engine.scenes().LoadSceneImmediate(firstScene);
            Tovrin::Ops::InstallAdService();
            Tovrin::DevTools::InstallDevTools();
        } catch (const engine::DataError& e) {
            return StartupError(e.what());
        } catch (const Tovrin::Karrow::Common::KarrowException& e) {
            return StartupError(e.what());
        }
        // One line per finished level; with --levels N the run ends after the N-th.
        tools::autoplay::LevelProgress* progress =
            o.levels || o.autoplay ? &tools::autoplay::LevelProgress::Install(engine, o.levels) : nullptr;
        if (progress) progress->PrintLines(!o.verbose);  // verbose: they come with the log
        if (o.autoplay) tools::autoplay::Autoplayer::Install(engine);
        tools::autoplay::LevelReport* report = o.report.empty() && o.reportChart.empty()
                                                   ? nullptr
                                                   : &tools::autoplay::LevelReport::Install(engine);
        auto levelsDone = [&] { return progress && progress->limitReached(); };
        tools::script::ScriptPlayer* player =
            script ? &tools::script::ScriptPlayer::Install(engine, *script) : nullptr;
        auto done = [&] {
            return endsByItself && !(capture && presentation.capture() == Presentation::Capture::Pending) &&
                   !(dump && !dumped && dumpError.empty()) && !(player && !player->finished());
        };
        presentation.Install(engine, o);
        if (capture) presentation.CaptureAtFrame(o.screenshot, atFrame);

        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        auto previous = Clock::now();
        while (!g_stop && !presentation.quitRequested()) {
            if (o.frames && frames >= *o.frames) break;
            if (levelsDone()) break;
            // On the run's own clock: a menu that pauses the game must not hold the run forever.
            if (o.seconds && engine::Time::State().unscaledTime >= *o.seconds - 1e-9) break;
            if (done()) break;
            if (engine::Restart::Requested()) break;
            const auto frameStart = Clock::now();
            engine.Frame(std::chrono::duration<float>(frameStart - previous).count());
            previous = frameStart;
            ++frames;
            if (dump && engine::Time::frameCount() == atFrame) {
                dumped = WriteSceneDump(o.dumpScene, &dumpError);
                if (dumped)
                    engine::Log::Info("Scene dump of frame " + std::to_string(atFrame) + " written to " +
                                      o.dumpScene);
            }
            if (!engine.scenes().loadFailure().empty()) {
                failure = engine.scenes().loadFailure();
                break;
            }
            if (realClock) Pace(frameStart);
        }
        simulated = engine::Time::timeAsDouble();
        captured = presentation.capture();
        if (scriptResumeLine) *scriptResumeLine = player ? player->ResumeLine() : 0;
        scriptFailed = player && player->failed();
        if (report && !o.report.empty() && !report->WriteCsv(o.report, &reportError)) reportFailed = true;
        if (report && !o.reportChart.empty() && !reportFailed) {
            const tools::autoplay::ChartImage chart = tools::autoplay::DrawReportChart(report->Rows());
            if (!SavePng(o.reportChart, chart.width, chart.height, chart.rgba, &reportError))
                reportFailed = true;
        }
    }  // the engine goes first: OnDisable and OnDestroy may still save settings
    // A restart after a wipe keeps nothing the shutdown wrote.
    if (engine::Restart::WipeSettings()) engine::Settings::Store().DeleteAll();
    engine::Settings::Store().Save();
    engine::Settings::Reset();  // closes the store while the log still exists
    if (!failure.empty()) return StartupError(failure);

    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    std::printf("clockrun: %lld frames, %.2f simulated seconds, %.3f s wall time\n",
                static_cast<long long>(frames), simulated, wall);
    if (reportFailed) {
        std::fprintf(stderr, "clockrun: the report was not written: %s\n", reportError.c_str());
        return 1;
    }
    // A script is a test of the game: one that could not play through has failed, whatever else ran.
    if (scriptFailed) {
        std::fprintf(stderr, "clockrun: the script %s stopped on an error (see above)\n", o.script.c_str());
        return 1;
    }
    if (dump && !dumped) {
        const std::string why =
            dumpError.empty() ? "the run ended before frame " + std::to_string(atFrame) : dumpError;
        std::fprintf(stderr, "clockrun: the scene dump %s was not written: %s\n", o.dumpScene.c_str(),
                     why.c_str());
        return 1;
    }
    if (capture && captured != Presentation::Capture::Saved) {
        const std::string why = captured == Presentation::Capture::Pending
                                    ? "the run ended before frame " + std::to_string(o.atFrame.value_or(1))
                                    : "writing the picture failed (see the log)";
        std::fprintf(stderr, "clockrun: the screenshot %s was not saved: %s\n", o.screenshot.c_str(),
                     why.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
