// Headless autoplay runs on one save folder: the first plays level 1 from its start button over
// the finish line and leaves the progress in the store, the second resumes at level 2; an upgrade
// the bot buys in one run is on the gun when the next starts; and a two-level run waits out each
// level's countdown at the big clock and keeps the coins its targets paid.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/constants.h"
#include "platform/settings/settings_store.h"
#include "source_paths.h"

namespace {

using Keys = Tovrin::Karrow::Common::Core::Constants::PlayerPrefsKeys;

class AutoplayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/clockrun-e2e-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Plays one level; returns the exit code, with the run's console output and log file read.
    int PlayOneLevel(const std::string& name) { return Run(name, "--levels 1"); }
    // A headless bot run on the save folder with more options.
    int Run(const std::string& name, const std::string& options) {
        const std::string log = dir + "/" + name + ".log", out = dir + "/" + name + ".out";
        const std::string command = std::string(CLOCKRUN_BIN) + " --headless --autoplay " + options +
                                    " --data " + CLOCKRUN_SOURCE_DATA_DIR + " --save-dir " + dir +
                                    " --log-file " + log + " > " + out + " 2>&1";
        const int status = std::system(command.c_str());
        console = Read(out);
        logText = Read(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The stored value of a key, read with the engine's own store.
    int Stored(const char* key) {
        auto store = engine::SqliteSettingsStore::Open(dir + "/settings.sqlite3");
        return store->HasKey(key) ? store->GetInt(key) : -100;
    }
    float StoredFloat(const char* key) {
        auto store = engine::SqliteSettingsStore::Open(dir + "/settings.sqlite3");
        return store->HasKey(key) ? store->GetFloat(key) : -100;
    }
    // The coins of each "LevelProgress: ... N Gold earned" line of the console, in order.
    std::vector<int> GoldPerLevel() const {
        std::vector<int> gold;
        for (size_t at = console.find(" Gold earned"); at != std::string::npos;
             at = console.find(" Gold earned", at + 1)) {
            const size_t start = console.rfind(' ', at - 1) + 1;
            gold.push_back(std::stoi(console.substr(start, at - start)));
        }
        return gold;
    }
    // The coins the bot spent on upgrades, from its "Autoplayer: buying upgrade N for PRICE" lines.
    int Spent() const {
        int spent = 0;
        const std::string buying = "Autoplayer: buying upgrade ";
        for (size_t at = logText.find(buying); at != std::string::npos; at = logText.find(buying, at + 1))
            spent += std::stoi(logText.substr(logText.find(" for ", at) + 5));
        return spent;
    }
    size_t Count(const std::string& text) const {
        size_t n = 0;
        for (size_t at = logText.find(text); at != std::string::npos; at = logText.find(text, at + 1)) ++n;
        return n;
    }
    bool Logged(const std::string& text) const { return logText.find(text) != std::string::npos; }

    std::string dir, console, logText;
};

TEST_F(AutoplayRunTest, TheFirstRunCompletesLevelOneAndTheNextResumesAtLevelTwo) {
    ASSERT_EQ(PlayOneLevel("first"), 0) << console;
    EXPECT_TRUE(Logged("PrefabLevelLoader: Loading Level1"));
    const size_t click = logText.find("Clicked"), finish = logText.find("FinishLineCrossedEvent");
    ASSERT_NE(click, std::string::npos) << "the start button was not pressed";
    ASSERT_NE(finish, std::string::npos) << "the finish line was not crossed";
    EXPECT_LT(click, finish);
    EXPECT_NE(console.find("LevelProgress: level 1 succeeded"), std::string::npos) << console;
    EXPECT_EQ(Stored(Keys::LastSuccessfulLevelIndex), 0);
    EXPECT_EQ(Stored(Keys::LastSuccessfulVirtualLevelIndex), 0);

    ASSERT_EQ(PlayOneLevel("second"), 0) << console;
    EXPECT_TRUE(Logged("PrefabLevelLoader: Loading Level2"));
    EXPECT_NE(console.find("LevelProgress: level 2 succeeded"), std::string::npos) << console;
    EXPECT_EQ(Stored(Keys::LastSuccessfulLevelIndex), 1);
    EXPECT_EQ(Stored(Keys::LastSuccessfulVirtualLevelIndex), 1);
}

TEST_F(AutoplayRunTest, TwoLevelsWaitOutTheirCountdownsAndTheStoreKeepsTheCoinsAndTheClockLevel) {
    ASSERT_EQ(Run("two", "--levels 2 --seed 1"), 0) << console;
    const std::vector<int> gold = GoldPerLevel();
    ASSERT_EQ(gold.size(), 2u) << console;
    for (int earned : gold)
        EXPECT_GT(earned, 50) << "the targets and marks paid nothing beyond the finish line";
    EXPECT_EQ(Count("EventBus<GameFinishEvent>: Emitting"), 2u) << "one finish per level";
    // Each level counts once its countdown is over, not at its finish line.
    const size_t crossed = logText.find("EventBus<FinishLineCrossedEvent>"),
                 finished = logText.find("EventBus<GameFinishEvent>"),
                 counted = logText.find("LevelProgress: level 1 succeeded");
    ASSERT_NE(counted, std::string::npos);
    EXPECT_LT(crossed, finished);
    EXPECT_LT(finished, counted);
    // What the levels earned, less what the bot spent, is in the store: the lines count the pay
    // after each countdown too (bullets in flight, a hand still climbing to a mark).
    EXPECT_EQ(StoredFloat("Gold"), 100 + gold[0] + gold[1] - Spent());

    // The clock level rises once per top mark reached and survives the restart of the game.
    const size_t topMarks = Count("the top mark is reached");
    EXPECT_EQ(std::max(Stored("Clock_Level"), 0), static_cast<int>(topMarks));
    ASSERT_EQ(Run("three", "--levels 1 --seed 2"), 0) << console;
    EXPECT_EQ(std::max(Stored("Clock_Level"), 0),
              static_cast<int>(topMarks + Count("the top mark is reached")));
}

// Every PinScript's power in the dump under objects active in the hierarchy, in tree order.
void CollectPinPowers(const nlohmann::json& object, std::vector<int>& powers) {
    if (!object.value("activeInHierarchy", false)) return;
    for (const auto& c : object.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "PinScript") powers.push_back(c["fields"].value("pinPower", -1));
    for (const auto& child : object.value("children", nlohmann::json::array()))
        CollectPinPowers(child, powers);
}

TEST_F(AutoplayRunTest, AnUpgradeBoughtInTheFirstRunIsOnTheGunWhenTheNextRunStarts) {
    ASSERT_EQ(PlayOneLevel("buy"), 0) << console;
    const size_t bought = logText.find("Autoplayer: buying upgrade 2 for 50");
    ASSERT_NE(bought, std::string::npos) << "the bot bought nothing with a new player's 100 coins";
    EXPECT_LT(bought, logText.find("Clicked")) << "bought before the start";
    EXPECT_EQ(Stored("PinPower"), 1);

    // The next run, dumped on its first level's start screen, before the bot does anything.
    const std::string dump = dir + "/start.json";
    ASSERT_EQ(Run("next", "--scene scenes/Game.scene.json --dump-scene " + dump + " --at-frame 10"), 0)
        << console;
    const nlohmann::json scene = nlohmann::json::parse(Read(dump));
    EXPECT_EQ(scene["openMenu"].value("type", ""), "TutorialMenu");
    EXPECT_EQ(logText.find("Autoplayer: buying"), std::string::npos);
    std::vector<int> powers;
    for (const auto& s : scene["scenes"])
        for (const auto& object : s["objects"]) CollectPinPowers(object, powers);
    // One upgrade point, dealt to the first of the gun's four pins.
    EXPECT_EQ(powers, (std::vector<int>{2, 1, 1, 1}));
}

}  // namespace
