// Two headless autoplay runs on one save folder: the first plays level 1 from its start button over
// the finish line and leaves the progress in the store, the second resumes at level 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
    int PlayOneLevel(const std::string& name) {
        const std::string log = dir + "/" + name + ".log", out = dir + "/" + name + ".out";
        const std::string command = std::string(CLOCKRUN_BIN) + " --headless --autoplay --levels 1 --data " +
                                    CLOCKRUN_SOURCE_DATA_DIR + " --save-dir " + dir + " --log-file " + log +
                                    " > " + out + " 2>&1";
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

}  // namespace
