// The developer tools from the executable, driven by scripts as a tester's fingers would: the cheat
// menu's corner gesture, its coins and level jump, the debug menu's list of developer values
// scrolled to its last line and saved, the cheat menu's interstitial switch, which the ad service
// honours at the next endings and after a relaunch, and "clear", which wipes the saves and starts
// the game again at the splash in a fresh process, so nothing the first run held is written back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/settings/settings_store.h"
#include "source_paths.h"

namespace {

class DevToolsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/clockrun-devtools-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A headless run on this test's save folder; each run's log on its own.
    int Run(const std::string& options) {
        std::filesystem::remove(dir + "/run.log");
        const std::string command = std::string(CLOCKRUN_BIN) + " --headless --seed 3 " + options +
                                    " --data " + CLOCKRUN_SOURCE_DATA_DIR + " --save-dir " + dir +
                                    " --log-file " + dir + "/run.log > " + dir + "/console.txt 2>&1";
        const int status = std::system(command.c_str());
        console = Read(dir + "/console.txt");
        log = Read(dir + "/run.log");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::unique_ptr<engine::SqliteSettingsStore> Store() const {
        return engine::SqliteSettingsStore::Open(dir + "/settings.sqlite3");
    }

    std::string dir, console, log;
};

TEST_F(DevToolsRunTest, TheCheatMenuScriptOpensTheMenuGivesCoinsAndJumpsToTheThirdLevel) {
    ASSERT_EQ(Run(std::string("--script ") + CLOCKRUN_SOURCE_DATA_DIR + "/scripts/cheat_menu.txt"), 0)
        << console;
    EXPECT_NE(log.find("cheat_menu.txt: played to the end"), std::string::npos) << log;
    const size_t opened = log.find("CheatMenu");
    ASSERT_NE(opened, std::string::npos);
    EXPECT_NE(log.find("PrefabLevelLoader: Loading Level3", opened), std::string::npos) << log;
    EXPECT_GE(Store()->GetFloat("Gold", 0), 1000.0f) << "the coins given are the player's and saved";
}

TEST_F(DevToolsRunTest, TheDebugMenuScriptScrollsToTheLastDeveloperValueAndSavesIt) {
    ASSERT_EQ(Run(std::string("--dev --script ") + CLOCKRUN_SOURCE_DATA_DIR + "/scripts/debug_menu.txt"), 0)
        << console;
    EXPECT_NE(log.find("debug_menu.txt: played to the end"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(Store()->GetFloat("param_tuning_12", -1), 2.5f) << log;
}

TEST_F(DevToolsRunTest, ClearWipesTheSavesAndStartsTheGameAgainAtTheSplash) {
    const std::string script = Write("clear.txt",
                                     "wait 5s\n"
                                     "tap 20 20\ntap 20 20\ntap 20 20\n"
                                     "wait 10\n"
                                     "click CheatMenu(Clone)/Coins/Give\n"
                                     "click CheatMenu(Clone)/Command\n"
                                     "type clear\n"
                                     "click CheatMenu(Clone)/Send\n"
                                     "wait 5s\n");
    ASSERT_EQ(Run("--script " + script), 0) << console;
    EXPECT_NE(console.find("clockrun: restarting"), std::string::npos) << console;
    const std::string wipe = "CheatMenu: every saved key deleted; the game starts again";
    const size_t wiped = log.find(wipe);
    ASSERT_NE(wiped, std::string::npos) << log;
    const size_t splash = log.find("SplashScreenController: SceneLoadBehaviour", wiped);
    EXPECT_NE(splash, std::string::npos) << "the second process starts at the splash";
    EXPECT_NE(log.find("PrefabLevelLoader: Loading Level1", splash), std::string::npos)
        << "the wiped progress starts from the first level";
    EXPECT_EQ(log.find(wipe, wiped + 1), std::string::npos)
        << "the script goes on after the command, not from its start";
    EXPECT_NE(log.find("clear.txt: played to the end", wiped), std::string::npos);
    EXPECT_LT(Store()->GetFloat("Gold", 0), 1000.0f) << "the coins held in memory were not saved back";
}

// The pacing allows an interstitial after every level; the bot plays. A run's last level ends the
// run before its next-level button, so only the levels before it meet the interstitial.
TEST_F(DevToolsRunTest, TheInterstitialSwitchBlocksTheNextEndingsAndStaysOffAfterARelaunch) {
    const std::string remote = Write("remote.json", R"({ "vorlane_ads_first_interstitial_delay": 0,
        "vorlane_ads_interstitial_display_interval": 0, "vorlane_ads_interstitial_first_level_to_display": -1,
        "vorlane_ads_interstitial_level_frequency": -1 })");
    const std::string play = "--autoplay --remote-settings " + remote + " --report " + dir + "/report.csv ";
    const std::string switchedOff =
        "InterstitialDisplayManager: Interstitials are switched off for this level";
    ASSERT_EQ(Run(play + "--levels 2"), 0) << console;
    EXPECT_NE(Read(dir + "/report.csv").find(",shown"), std::string::npos) << "switched on, one is shown";

    std::filesystem::remove(dir + "/settings.sqlite3");
    // During the splash, before the bot's finger is on the screen.
    const std::string script = Write("switch.txt",
                                     "wait 1s\n"
                                     "tap 20 20\ntap 20 20\ntap 20 20\n"
                                     "wait 10\n"
                                     "click CheatMenu(Clone)/AdSwitches/Interstitial\n"
                                     "click CheatMenu(Clone)/Close\n");
    ASSERT_EQ(Run(play + "--levels 3 --script " + script), 0) << console;
    EXPECT_NE(log.find("Set Game Parameter int_ad_enabled to 0"), std::string::npos) << log;
    const std::string report = Read(dir + "/report.csv");
    EXPECT_EQ(report.find(",shown"), std::string::npos) << report;
    EXPECT_NE(log.find(switchedOff), std::string::npos);
    EXPECT_NE(log.find(switchedOff, log.find(switchedOff) + 1), std::string::npos) << "at both endings";

    ASSERT_EQ(Run(play + "--levels 2"), 0) << console;
    EXPECT_NE(log.find(switchedOff), std::string::npos) << "the switch is saved";
    EXPECT_EQ(Read(dir + "/report.csv").find(",shown"), std::string::npos);
}

}  // namespace
