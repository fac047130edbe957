#pragma once
// The clockrun command line: a stable contract that tests and tools rely on.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    bool autoplay = false;
    std::optional<int> levels;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::string script;
    std::string screenshot;
    std::string dumpScene;  // --dump-scene FILE: the live scene tree as JSON at --at-frame
    std::optional<int64_t> atFrame;
    std::string scene;
    std::string dataDir;
    std::string saveDir;
    std::optional<uint32_t> seed;
    bool dev = false;
    bool verbose = false;  // --verbose: the whole log on the console too
    std::string logFile;
    std::string analyticsLog;
    std::string remoteSettings;
    std::string report;       // --report FILE.csv: one row per level played
    std::string reportChart;  // --report-chart FILE.png: coins and gun strength per level
    int screenWidth = 540;
    int screenHeight = 960;
    std::optional<float> dpi;
    bool checkLevels = false;  // --check-levels: check every level of the database and exit
    std::optional<int> msaa;  // --msaa N: samples per pixel of the window (default: the renderer's choice)
    bool help = false;
    bool version = false;           // --version: prints "clockrun X.Y.Z" and exits
    bool hasWindowSupport = false;  // --has-window-support: answers whether this build can open a window
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were good
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
const char* Usage();

}  // namespace app
