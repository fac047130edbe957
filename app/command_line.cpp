/*
 * Turns the program's arguments into an options value or one error message, and holds the usage
 * text. Parsing has two stages: a loop reads the arguments one at a time, checking each value's
 * form and range, then a set of checks looks at the options together, since they may come in any
 * order. The first problem found ends the parse. The usage text is written by hand beside the
 * parser, so a changed limit, option or rule must be changed in both places.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace app {
namespace {

// Succeeds only when the whole text is one number that fits T: "12" passes, while "12x" stops at
// the x and fails, and a number too large for T comes back as an error code. from_chars skips no
// leading spaces, takes no plus sign and ignores the locale, so input reads alike on every
// machine. On failure `out` may already have been written ("12x" leaves 12 in it), so callers use
// it only after a true result.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars reads "nan" and "inf"; no option means either.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    // Reached by the integer types alone; the floating-point branch above has already returned.
    return true;
}

// The options given that only a played run uses, comma separated (empty when there are none).
std::string PlayedRunOptions(const Options& o) {
    // Numbers count as given when the optional holds a value, whatever that value is, so "--frames
    // 0" is still named. Strings count when not empty, which works because the parser refuses
    // empty values. A new option that matters only to a played run needs a row here, or
    // --check-levels would accept it without a word.
    const std::pair<const char*, bool> given[] = {
        {"--autoplay", o.autoplay},         {"--levels", o.levels.has_value()},
        {"--frames", o.frames.has_value()}, {"--seconds", o.seconds.has_value()},
        {"--script", !o.script.empty()},    {"--screenshot", !o.screenshot.empty()},
        {"--dump-scene", !o.dumpScene.empty()}, {"--report", !o.report.empty()},
        {"--report-chart", !o.reportChart.empty()}, {"--scene", !o.scene.empty()},
        {"--analytics-log", !o.analyticsLog.empty()}};
    std::string names;
    // Names come out in the order of the table, not of the command line: "--seconds 5 --autoplay"
    // gives "--autoplay, --seconds". The separator goes in front of each name but the first.
    for (const auto& [name, present] : given)
        if (present) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

}  // namespace

// The adjacent literals join into one string that lives as long as the program, so the caller
// neither copies nor frees it. The options listed under --check-levels mirror the table in
// PlayedRunOptions.
const char* Usage() {
    return "usage: clockrun [options]\n"
           "  Plays clockrun in a window (splash, then the game) unless --headless. Where no window\n"
           "  can be opened it says so and plays headless instead, when --autoplay or --script\n"
           "  plays or --frames or --seconds ends the run; with none of them it exits 1.\n"
           "\n"
           "  --headless             run without a window (virtual clock, as fast as the CPU allows);\n"
           "                         something must end it (--frames, --seconds, --levels with\n"
           "                         --autoplay or --script, --script, --screenshot, --dump-scene),\n"
           "                         else it exits 2\n"
           "  --autoplay             a bot plays: presses start, steers, buys upgrades, presses next\n"
           "  --levels N             stop after N completed levels (headless, someone must play them:\n"
           "                         --autoplay or --script)\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds (a paused game's seconds count too)\n"
           "  --script FILE          scripted input (taps, drags, holds, keys, text, UI clicks, waits; the\n"
           "                         format is in the README, examples in data/scripts/); a headless\n"
           "                         run ends when the script has played; a bad script exits 2,\n"
           "                         one that stops on an error (a click that finds nothing) 1\n"
           "  --screenshot FILE      save a PNG of the frame given by --at-frame; needs a display (a\n"
           "                         headless run renders in a hidden window); the run then ends\n"
           "                         unless --frames, --seconds or --levels say how long it lasts\n"
           "  --dump-scene FILE      at the end of the frame given by --at-frame, write the live\n"
           "                         scene tree as JSON (objects, components and their fields, the\n"
           "                         open menu, the time scale); the run then ends unless --frames,\n"
           "                         --seconds or --levels say how long it lasts\n"
           "  --at-frame N           the frame to capture or dump (default 1)\n"
           "  --scene PATH           start in this scene: a path relative to the data folder\n"
           "                         (scenes/Sandbox.scene.json), to the working folder or absolute,\n"
           "                         or the name of a scene of the build list (Game)\n"
           "  --data DIR             the game data folder (default: $CLOCKRUN_DATA_DIR, else an\n"
           "                         installed copy's share/clockrun/data, else the source tree's data/)\n"
           "  --save-dir DIR         where the settings store lives (default $XDG_DATA_HOME/clockrun)\n"
           "  --seed N               seed of the random generator (default: the clock)\n"
           "  --dev                  development build features (F3 frame time, F1 inspector, debug menu)\n"
           "  --log-file FILE        write the whole log to FILE (default: clockrun.log in the save\n"
           "                         folder); the console shows the progress lines, warnings and errors\n"
           "  --verbose              show the whole log on the console as well\n"
           "  --analytics-log FILE   write the publisher SDK's reports, the analytics events and the\n"
           "                         ad service's reports to FILE as JSON lines\n"
           "  --remote-settings FILE override remote settings with the keys of FILE\n"
           "  --report FILE.csv      write one row per level played (level, name, virtual index,\n"
           "                         seconds, coins earned and held, upgrades bought, gun level,\n"
           "                         hands, pin powers, doors levelled, clocks completed, hits taken,\n"
           "                         the interstitial after it) when the run ends\n"
           "  --report-chart FILE.png  draw the report as a chart: coins earned per level (gold bars,\n"
           "                         left scale) and the gun's strength, hands x pin power (blue line,\n"
           "                         right scale)\n"
           "  --screen WxH           window or virtual screen size (default 540x960)\n"
           "  --dpi N                screen dots per inch\n"
           "  --check-levels         check every level of the database headless (it loads, its finish\n"
           "                         is reachable, a big clock stands behind it, gates and clocks sit\n"
           "                         in the gun's reach, no pieces overlap, its run fits the curve of\n"
           "                         data/levels/curve.json); one line per level, exit 1 naming each\n"
           "                         failing level and check; it plays nothing, so the options of a\n"
           "                         played run (--autoplay, --levels, --frames, --seconds, --script,\n"
           "                         --screenshot, --dump-scene, --report, --report-chart, --scene,\n"
           "                         --analytics-log) exit 2 with it\n"
           "  --msaa N               multisampling of the window: N samples per pixel, 0 for none\n"
           "                         (default: 4 on a GPU, none on a software renderer)\n"
           "  --help                 this text\n"
           "  --version              print the version (clockrun X.Y.Z) and exit\n"
           "\n"
           "  In the window F12 saves a screenshot (in --save-dir, else the current folder).\n"
           "\n"
           "Exit codes: 0 success, 1 game data or start-up error, or a screenshot, scene dump,\n"
           "report or script asked for that could not be made or played through, 2 bad arguments.\n";
}

// Expects the program's name in argv[0] and starts after it. An option given twice keeps its last
// value. On an error the result also carries whatever options were read before it, so the error
// has to be looked at first.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    Options& o = result.options;
    // Stores the message and returns a copy of the result, which lets each check below stop the
    // parse with a single return.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view inlineValue;
        bool hasInline = false;
        // Splits "--levels=3" into "--levels" and "3". The cut is at the first equals sign, so a
        // value may contain more of them: "--data=a=b" gives "a=b". Arguments that don't begin
        // with two dashes stay whole. The views point into argv, and nothing is copied until an
        // option stores its value.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // Takes the value after the equals sign, or else the next argument, and moves `i` past it
        // so that the loop doesn't read it as an option. Call it at most once per option, since a
        // second call would swallow another argument. It fails when the option is the last
        // argument and has no inline value.
        auto value = [&](std::string_view& out) -> bool {
            if (hasInline) {
                out = inlineValue;
                return true;
            }
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // A switch is on by being present, so "--headless=no" is refused instead of being read as
        // on.
        auto flag = [&](bool& target) -> bool {
            if (hasInline) return false;
            target = true;
            return true;
        };
        std::string_view v;
        // Parsing goes on after this, so a bad argument further along still ends in an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            if (!flag(o.version)) return fail("--version takes no value");
        } else if (arg == "--headless") {
            if (!flag(o.headless)) return fail("--headless takes no value");
        } else if (arg == "--autoplay") {
            if (!flag(o.autoplay)) return fail("--autoplay takes no value");
        } else if (arg == "--verbose") {
            if (!flag(o.verbose)) return fail("--verbose takes no value");
        } else if (arg == "--check-levels") {
            if (!flag(o.checkLevels)) return fail("--check-levels takes no value");
        } else if (arg == "--dev") {
            if (!flag(o.dev)) return fail("--dev takes no value");
        } else if (arg == "--has-window-support") {
            if (!flag(o.hasWindowSupport)) return fail("--has-window-support takes no value");
        } else if (arg == "--levels") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1)
                return fail("--levels needs a whole number of at least 1");
            o.levels = n;
        } else if (arg == "--frames") {
            // Zero is allowed: the main loop tests the count before it runs a frame, so such a run
            // starts up and ends without playing one.
            int64_t n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return fail("--frames needs a whole number of at least 0");
            o.frames = n;
        } else if (arg == "--at-frame") {
            // Starts at 1 because the frame number is compared after a frame has run.
            int64_t n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1)
                return fail("--at-frame needs a whole number of at least 1");
            o.atFrame = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s < 0)
                return fail("--seconds needs a number of at least 0");
            o.seconds = s;
        } else if (arg == "--seed") {
            // The unsigned type does the range check: from_chars refuses a minus sign for it, and
            // 4294967296 overflows. Zero is a seed like any other, distinct from giving none,
            // which takes the clock.
            uint32_t s = 0;
            if (!value(v) || !ParseNumber(v, s))
                return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = s;
        } else if (arg == "--dpi") {
            float d = 0;
            if (!value(v) || !ParseNumber(v, d) || d <= 0) return fail("--dpi needs a positive number");
            o.dpi = d;
        } else if (arg == "--msaa") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > 16)
                return fail("--msaa needs a whole number of samples from 0 to 16");
            o.msaa = n;
        } else if (arg == "--screen") {
            int w = 0, h = 0;
            if (!value(v)) return fail("--screen needs WxH, e.g. 540x960");
            // For "540x960" the x is at 3, so the sides are "540" and "960". The test for a
            // missing x must come first, because npos + 1 wraps round to 0. "540x" fails on its
            // empty second side, and "540x960x2" on the text left after 960.
            auto x = v.find('x');
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
                return fail("--screen needs WxH with sides from 64 to 16384, e.g. 540x960");
            o.screenWidth = w;
            o.screenHeight = h;
        } else {
            // Options that take plain text share one path: a row ties the name to the field it
            // fills. Files and folders aren't looked up here.
            struct {
                const char* name;
                std::string* target;
            } const strings[] = {{"--script", &o.script},
                                 {"--screenshot", &o.screenshot},
                                 {"--dump-scene", &o.dumpScene},
                                 {"--scene", &o.scene},
                                 {"--data", &o.dataDir},
                                 {"--save-dir", &o.saveDir},
                                 {"--log-file", &o.logFile},
                                 {"--analytics-log", &o.analyticsLog},
                                 {"--remote-settings", &o.remoteSettings},
                                 {"--report", &o.report},
                                 {"--report-chart", &o.reportChart}};
            bool matched = false;
            for (const auto& s : strings) {
                if (arg != s.name) continue;
                // An empty value, as in "--script=", is refused because an empty string in these
                // fields means the option was not given.
                if (!value(v) || v.empty()) return fail(std::string(s.name) + " needs a value");
                *s.target = std::string(v);
                matched = true;
            }
            // Shows the argument as typed, with any "=value" part. No value has been taken at this
            // point, so `i` still stands on it.
            if (!matched) return fail("unknown option " + std::string(argv[i]));
        }
    }
    if (o.atFrame && o.screenshot.empty() && o.dumpScene.empty())
        return fail("--at-frame needs --screenshot or --dump-scene");
    // Headless, nothing presses start unless the bot or a script does: the run would never end.
    if (o.levels && o.headless && !o.autoplay && o.script.empty())
        return fail("--levels in a headless run needs --autoplay or --script to play the levels");
    // Asking for the usage or the version plays nothing, so the run's shape does not matter.
    if (o.help || o.version || o.hasWindowSupport) return result;
    if (o.checkLevels) {
        // The check reads the data and exits: an option of a played run would be ignored in silence.
        const std::string ignored = PlayedRunOptions(o);
        // With "--check-levels --frames 10" the message ends in "--frames".
        if (!ignored.empty())
            return fail("--check-levels checks the data and exits; it cannot go with " + ignored);
        // Leaves before the test for an ending, so --check-levels together with --headless needs
        // nothing else to stop it.
        return result;
    }
    // Headless, a virtual clock spins as fast as the CPU allows: without an end it would never stop.
    const bool ends = o.frames || o.seconds || o.levels || !o.script.empty() || !o.screenshot.empty() ||
                      !o.dumpScene.empty();
    // --autoplay alone doesn't count as an ending, since the bot would go on playing. "--frames 0"
    // does, as the test asks whether a number was given, not whether it is above zero.
    if (o.headless && !ends)
        return fail("a headless run needs something that ends it: --frames N, --seconds S, --levels N "
                    "(with --autoplay or --script), --script FILE (ends when played), or --screenshot FILE "
                    "or --dump-scene FILE (end at --at-frame)");
    return result;
}

}  // namespace app
