// The whole loop as a player meets it, from the executable: a two-level run's report rows, and
// fifteen levels from the splash (the list played in order, then wrapping into its random order)
// with interstitials shown and skipped by the pacing, coins earned, upgrades bought and the progress
// left in the save folder, which a second run continues. And the data folder's table of the levels
// says what the level checker reads in them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/constants.h"
#include "platform/settings/settings_store.h"
#include "source_paths.h"

namespace {

using Keys = Tovrin::Karrow::Common::Core::Constants::PlayerPrefsKeys;

class ContentRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/clockrun-content-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int Run(const std::string& name, const std::string& options) {
        const std::string out = dir + "/" + name + ".out";
        const std::string command = std::string(CLOCKRUN_BIN) + " --headless --autoplay " + options + " --data " +
                                    CLOCKRUN_SOURCE_DATA_DIR + " --save-dir " + dir + " --log-file " + dir + "/" +
                                    name + ".log > " + out + " 2>&1";
        const int status = std::system(command.c_str());
        console = Read(out);
        log = Read(dir + "/" + name + ".log");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The report's rows, each split at its commas (the header is checked and dropped).
    std::vector<std::vector<std::string>> Rows(const std::string& path) const {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line.rfind("level,name,virtual_index,seconds,coins_earned,coins_held,", 0), 0u) << line;
        std::vector<std::vector<std::string>> rows;
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::stringstream cellStream(line);
            for (std::string cell; std::getline(cellStream, cell, ',');) cells.push_back(cell);
            if (line.back() == ',') cells.emplace_back();
            rows.push_back(cells);
        }
        return rows;
    }
    // The levels loaded, in order, by name.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        const std::regex loading("PrefabLevelLoader: Loading (Level[0-9]+)\n");
        for (auto it = std::sregex_iterator(log.begin(), log.end(), loading); it != std::sregex_iterator(); ++it)
            names.push_back((*it)[1]);
        return names;
    }
    int Stored(const char* key) {
        auto store = engine::SqliteSettingsStore::Open(dir + "/settings.sqlite3");
        return store->HasKey(key) ? store->GetInt(key) : -100;
    }

    std::string dir, console, log;
};

enum Column { kLevel, kName, kVirtual, kSeconds, kEarned, kHeld, kBought, kGun, kHands, kPins, kDoors, kClocks, kHits, kInter };

TEST_F(ContentRunTest, TheReportHasOneRowPerLevelPlayedAndItsChart) {
    ASSERT_EQ(Run("two", "--levels 2 --report " + dir + "/out/report.csv --report-chart " + dir + "/out/chart.png"), 0)
        << console;
    EXPECT_EQ(Read(dir + "/out/chart.png").substr(0, 4), "\x89PNG") << "the chart beside it";
    const auto rows = Rows(dir + "/out/report.csv");
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const auto& r = rows[i];
        ASSERT_EQ(r.size(), 14u);
        EXPECT_EQ(r[kLevel], std::to_string(i + 1));
        EXPECT_EQ(r[kName], "Level" + std::to_string(i + 1));
        EXPECT_EQ(r[kVirtual], std::to_string(i));
        EXPECT_GT(std::stod(r[kSeconds]), 20);
        EXPECT_GE(std::stoi(r[kEarned]), 50) << "the finish line pays 50";
        EXPECT_GE(std::stoi(r[kHands]), 1);
        EXPECT_EQ(std::count(r[kPins].begin(), r[kPins].end(), ' '), 3) << "four pins: " << r[kPins];
        EXPECT_GT(std::stoi(r[kDoors]), 0) << "the gun levels doors up";
        EXPECT_GT(std::stoi(r[kClocks]), 0) << "and shoots clocks open";
        EXPECT_EQ(r[kHits], "0");
    }
    // Each level's progress line says what its row says.
    const std::regex progress(
        "LevelProgress: level ([0-9]+) succeeded in [0-9.]+ s, ([0-9]+) Gold earned, gun level ([0-9]+), ([0-9]+) "
        "hands \\(level index ([0-9]+), [0-9]+ completed\\)\n");
    int lines = 0;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), progress); it != std::sregex_iterator();
         ++it, ++lines) {
        ASSERT_LT(lines, 2);
        const auto& m = *it;
        const auto& r = rows[lines];
        EXPECT_EQ(m[1], std::to_string(lines + 1));
        // Both count the pay that comes after the countdown: the bullets still in the air and the
        // big clock's hand easing onto a mark.
        EXPECT_GT(std::stoi(m[2]), 50);
        EXPECT_EQ(m[2], r[kEarned]);
        EXPECT_EQ(m[3], r[kGun]);
        EXPECT_EQ(m[4], r[kHands]);
        EXPECT_EQ(std::stoi(m[5]) + 1, std::stoi(r[kLevel]));
    }
    EXPECT_EQ(lines, 2) << console;
    // A new player's 100 coins buy a first stage on the first start screen.
    EXPECT_FALSE(rows[0][kBought].empty());
    EXPECT_EQ(rows[0][kInter].rfind("skipped: the time-spent lock (", 0), 0u)
        << "a new player has not played long enough for one: " << rows[0][kInter];
    EXPECT_EQ(rows[1][kInter], "none") << "the run ended before a next level";

    EXPECT_EQ(Run("unwritable", "--levels 1 --report " + dir + "/two.out/report.csv"), 1);
    EXPECT_NE(console.find("the report was not written"), std::string::npos) << console;
}

TEST_F(ContentRunTest, FifteenLevelsOfTheWholeLoopAndASecondRunThatContinues) {
    // Interstitials from the third level on, every third level: the level lock skips the others.
    const std::string remote = dir + "/remote.json";
    std::ofstream(remote) << R"({ "vorlane_ads_first_interstitial_delay": 0, "vorlane_ads_interstitial_display_interval": 0,
        "vorlane_ads_interstitial_first_level_to_display": 3, "vorlane_ads_interstitial_level_frequency": 3 })";
    ASSERT_EQ(Run("fifteen", "--levels 15 --seconds 1500 --remote-settings " + remote + " --report " + dir +
                                 "/report.csv"),
              0)
        << console;
    EXPECT_NE(log.find("SplashScreen"), std::string::npos) << "it starts at the splash screen";
    for (int level = 1; level <= 15; ++level)
        EXPECT_NE(console.find("LevelProgress: level " + std::to_string(level) + " succeeded"), std::string::npos)
            << level;

    const std::vector<std::string> loaded = Loaded();
    ASSERT_EQ(loaded.size(), 15u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(loaded[i], "Level" + std::to_string(i + 1)) << "the list in order";
    for (int i = 12; i < 15; ++i) EXPECT_NE(loaded[i], loaded[i - 1]) << "then random, never the same twice";

    const auto rows = Rows(dir + "/report.csv");
    ASSERT_EQ(rows.size(), 15u);
    int shown = 0, skipped = 0, bought = 0, earned = 0;
    for (const auto& r : rows) {
        shown += r[kInter] == "shown";
        skipped += r[kInter].rfind("skipped", 0) == 0;
        if (r[kInter].rfind("skipped", 0) == 0) {
            EXPECT_TRUE(r[kInter] == "skipped: the level lock" || r[kInter] == "skipped: no interstitial loaded")
                << r[kName] << ": " << r[kInter] << " (only the level lock is set)";
        }
        bought += !r[kBought].empty();
        earned += std::stoi(r[kEarned]);
        EXPECT_EQ(r[kHits], "0") << r[kName] << ": the bot takes no run-ins";
    }
    // Each level's progress line counts the coins its row counts, the ending's late pay included.
    const std::regex gold("LevelProgress: level [0-9]+ succeeded in [0-9.]+ s, ([0-9]+) Gold earned");
    std::vector<std::string> lineGold;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), gold); it != std::sregex_iterator(); ++it)
        lineGold.push_back((*it)[1]);
    ASSERT_EQ(lineGold.size(), 15u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(lineGold[i], rows[i][kEarned]) << rows[i][kName];
    EXPECT_GE(shown, 3);
    EXPECT_GE(skipped, 6);
    EXPECT_GE(bought, 5) << "upgrades bought along the way";
    EXPECT_GE(earned, 15 * 50);
    // The curve rises: the stronger gun of the list's last levels earns more than its first levels'.
    int early = 0, late = 0;
    for (int i = 0; i < 3; ++i) early += std::stoi(rows[i][kEarned]), late += std::stoi(rows[9 + i][kEarned]);
    EXPECT_GT(late, 2 * early) << "levels 1-3 earned " << early << ", levels 10-12 " << late;
    EXPECT_EQ(Stored(Keys::LastSuccessfulVirtualLevelIndex), 14);
    EXPECT_EQ(Stored(Keys::DidCompleteAtLeastOnce), 1);

    ASSERT_EQ(Run("sixteenth", "--levels 1"), 0) << console;
    EXPECT_NE(console.find("LevelProgress: level 16 succeeded"), std::string::npos) << console;
    EXPECT_EQ(Stored(Keys::LastSuccessfulVirtualLevelIndex), 15);
}

// data/README's curve table against `--check-levels`: a designer who changes a level keeps its row
// true, and the curve rises (lengths, the track's obstacles and belts per 100 units, expected coins).
TEST(LevelCurveTable, EachRowSaysWhatTheCheckerReadsInItsLevelAndTheCurveRises) {
    const std::string data = CLOCKRUN_SOURCE_DATA_DIR;
    std::vector<std::string> lines;
    {
        FILE* pipe =
            popen((std::string(CLOCKRUN_BIN) + " --check-levels --data " + data + " 2>&1").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) lines.emplace_back(buffer);
        ASSERT_EQ(pclose(pipe), 0);
    }
    struct Facts {
        int length, seconds, gates, obstacles;
    };
    std::map<int, Facts> levels;
    const std::regex line(
        "level ([0-9]+) \\S+ ok: ([0-9]+) units, ([0-9]+)\\.0 s, ([0-9]+) gates and clocks, ([0-9]+) "
        "obstacles and belts\n");
    for (const std::string& l : lines)
        if (std::smatch m; std::regex_match(l, m, line))
            levels[std::stoi(m[1])] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    ASSERT_GE(levels.size(), 12u);

    std::ifstream readme(data + "/README.md");
    const std::regex row(
        "\\| ([0-9]+) \\| \\w+ \\| [^|]+ \\| ([0-9]+) \\| ([0-9]+) s \\| ([0-9]+) \\| ([0-9]+) "
        "\\(([0-9.]+)\\) \\| ([0-9]+) \\|");
    int rows = 0;
    double density = 0;
    int length = 0, coins = 0;
    for (std::string l; std::getline(readme, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, row)) continue;
        const int level = std::stoi(m[1]);
        SCOPED_TRACE(l);
        ASSERT_TRUE(levels.count(level));
        const Facts& f = levels[level];
        EXPECT_EQ(level, ++rows) << "one row per level, in order";
        EXPECT_EQ(std::stoi(m[2]), f.length);
        EXPECT_EQ(std::stoi(m[3]), f.seconds);
        EXPECT_EQ(std::stoi(m[4]), f.gates);
        EXPECT_EQ(std::stoi(m[5]), f.obstacles);
        EXPECT_NEAR(std::stod(m[6]), 100.0 * f.obstacles / f.length, 0.051);
        EXPECT_GT(f.length, length);
        EXPECT_GE(100.0 * f.obstacles / f.length, density);
        EXPECT_GT(std::stoi(m[7]), coins);
        length = f.length, density = 100.0 * f.obstacles / f.length, coins = std::stoi(m[7]);
    }
    EXPECT_EQ(rows, static_cast<int>(levels.size())) << "a row for every level";
}

}  // namespace
