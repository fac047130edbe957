// Every configuration of the interstitial pacing, played by the bot for three levels headless with
// --remote-settings: each run completes its three levels, loads each next level once, and shows
// the interstitials its configuration allows. The demo scene of the operations layer runs too.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "source_paths.h"

namespace {

using nlohmann::json;

// A file that cannot be opened reads as an empty string, so Count finds nothing in a log that was
// never written.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search resumes after the whole match, so matches never overlap: "aa" counts once in "aaa".
// `what` must not be empty, or the search would stop advancing.
int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// Gives each test a temporary save folder of its own; runs within one test share it, while the
// members hold the output of the latest run only.
class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/clockrun-e2e-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs clockrun headless with the arguments; returns the exit code, with its console, log and
    // analytics log read.
    int Run(const std::string& arguments) {
        // The shell splits this line at spaces, so paths with spaces would break it. The
        // redirection of stderr follows that of stdout, which puts both streams into run.out.
        const std::string command = std::string(CLOCKRUN_BIN) + " --headless --seed 11 --data " +
                                    CLOCKRUN_SOURCE_DATA_DIR + " --save-dir " + dir + " --log-file " + dir +
                                    "/run.log --analytics-log " + dir + "/analytics.jsonl " + arguments +
                                    " > " + dir + "/run.out 2>&1";
        const int status = std::system(command.c_str());
        console = Read(dir + "/run.out");
        log = Read(dir + "/run.log");
        // Without this, a second run in the same test would be counted together with the first.
        reports.clear();
        std::ifstream lines(dir + "/analytics.jsonl");
        // Each line must be a complete JSON value; parse throws on a broken one, which fails the
        // test instead of dropping the report.
        for (std::string line; std::getline(lines, line);) reports.push_back(json::parse(line));
        // std::system returns a wait status, from which the exit code has to be extracted; -1
        // stands for a command that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // An empty `event` matches every report of the type. A report may lack "event", which then
    // reads as empty, but it must have "type", since operator[] on a const object requires the
    // key.
    int CountReports(const std::string& type, const std::string& event = "") const {
        int count = 0;
        for (const json& report : reports)
            if (report["type"] == type && (event.empty() || report.value("event", "") == event)) ++count;
        return count;
    }

    std::string dir, console, log;
    std::vector<json> reports;
};

// One configuration and the inclusive range of interstitials it may display; equal bounds demand
// an exact number.
struct PacingCase {
    const char* name;
    json remote;
    int minDisplays;
    int maxDisplays;
};

class PacingConfigurationTest : public RunTest, public testing::WithParamInterface<PacingCase> {};

TEST_P(PacingConfigurationTest, TheBotCompletesThreeLevelsAndEachNextLevelLoadsOnce) {
    const PacingCase& c = GetParam();
    const std::string settings = dir + "/remote.json";
    // The unnamed stream is destroyed at the end of this statement, so the settings are flushed
    // and closed before the run reads them.
    std::ofstream(settings) << c.remote.dump();
    // The time cap ends a run stuck on an ending screen; its checks then fail.
    ASSERT_EQ(Run("--autoplay --levels 3 --seconds 600 --remote-settings " + settings), 0) << console;

    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(Count(console, "LevelProgress: level " + std::to_string(level) + " succeeded"), 1)
            << console;
        // The newline closes the name, so that "Level1" does not also match a line for "Level10".
        EXPECT_EQ(Count(log, "PrefabLevelLoader: Loading Level" + std::to_string(level) + "\n"), 1);
    }
    EXPECT_EQ(CountReports("level_started"), 3);
    const int displays = CountReports("mediation", "interstitial_displayed");
    EXPECT_GE(displays, c.minDisplays);
    EXPECT_LE(displays, c.maxDisplays);
    EXPECT_EQ(CountReports("mediation", "interstitial_hidden"), displays) << "every ad has gone";
}

// Locks open: no time spent needed, no level lock, no interval.
json OpenLocks(json more = json::object()) {
    json remote = {{"vorlane_ads_first_interstitial_delay", 0},
                   {"vorlane_ads_interstitial_first_level_to_display", -1},
                   {"vorlane_ads_interstitial_level_frequency", -1},
                   {"vorlane_ads_interstitial_display_interval", 0}};
    // Keys in `more` replace the open values and the others stay: an interval of 600 closes the
    // timer while the other three locks remain open. The default is an empty object because update
    // throws on null.
    remote.update(more);
    return remote;
}

// The case's name becomes part of the test's name, so names must be unique and free of spaces or
// punctuation. AllOpen expects 2 displays in three levels, one for each level but the last.
INSTANTIATE_TEST_SUITE_P(
    Pacing, PacingConfigurationTest,
    testing::Values(
        PacingCase{"RemoteSwitchOff", OpenLocks({{"vorlane_interstitial_enabled", false}}), 0, 0},
        PacingCase{"MediationNeverReady", OpenLocks({{"sim_mediation_initializes", false}}), 0, 0},
        PacingCase{"Incremental",
                   OpenLocks({{"vorlane_ads_display_logic", "incremental"},
                              {"vorlane_ads_interstitial_first_int_display_after_start", 5},
                              {"vorlane_ads_interstitial_display_interval", 10}}),
                   1, 3},
        PacingCase{"UnrecognisedLogic", OpenLocks({{"vorlane_ads_display_logic", "sometimes"}}), 0, 0},
        PacingCase{"DisplayFailed", OpenLocks({{"sim_interstitial_display_fail_rate", 1.0}}), 0, 0},
        PacingCase{"NothingLoaded", OpenLocks({{"sim_interstitial_fill_rate", 0.0}}), 0, 0},
        PacingCase{"TimeSpentLockClosed", OpenLocks({{"vorlane_ads_first_interstitial_delay", 1200}}), 0, 0},
        // The first completion opens it for the first time; the next are inside the interval.
        PacingCase{"TimerLockClosed", OpenLocks({{"vorlane_ads_interstitial_display_interval", 600}}), 1, 1},
        PacingCase{"LevelLockClosed", OpenLocks({{"vorlane_ads_interstitial_first_level_to_display", 100}}),
                   0, 0},
        PacingCase{"AllOpen", OpenLocks(), 2, 2}),
    [](const testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

TEST_F(RunTest, TheOpsDemoSceneAsksForAnInterstitialOnItsCountdown) {
    // The run lasts 6 s past the request at 20 s, which leaves time for the interstitial to be
    // reported as shown.
    ASSERT_EQ(Run("--scene scenes/OpsDemo.scene.json --seconds 26"), 0) << console;
    int shown = 0;
    // The type is compared first, so "event" and "ad_type" are looked up only in reports of the
    // "ads" type.
    for (const json& report : reports)
        if (report["type"] == "ads" && report["event"] == "shown" && report["ad_type"] == 0) ++shown;
    EXPECT_EQ(shown, 1) << "one request at 20 s, none while it is on screen";
    EXPECT_EQ(Count(log, "Ad ready"), 2);
    EXPECT_EQ(Count(log, "[error]"), 0) << log;
}

}  // namespace
