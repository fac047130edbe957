// A purchase stores its new stage and its spent coins together: a game killed between the two writes
// keeps neither, one that finishes keeps both. The game runs in a child process on a real store.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/upgrades/upgrade_fixture.h"

namespace upgrade_tests {
namespace {

class PurchaseDurabilityTest : public UpgradeTest {
protected:
    void TearDown() override {
        UpgradeTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Buys "Hour" for 100 of the 100 stored coins in a child process, killed (if asked) when the spend
    // notifies: after the stage was written, before the coins are.
    int BuyInChild(bool killBetweenTheWrites) {
        const pid_t child = fork();
        if (child != 0) {
            int status = 0;
            waitpid(child, &status, 0);
            return status;
        }
        engine::Settings::Install(engine::SqliteSettingsStore::Open(path));
        Store().SetFloat("Gold", 100);
        UpgradeResource& gold = Gold(0);
        ScriptableUpgrade& hour = Definition("Hour", {0, 100}, {1, 2});
        UpgradeButton& button = Button(0);
        Manager({&gold}, {&hour}, {&button});
        Frames(1);
        if (gold.value != 100) _exit(3);
        gold.onResourceChanged.AddListener([&] {
            if (killBetweenTheWrites) raise(SIGKILL);
        });
        button.OnButtonClick();
        engine::Settings::Reset();  // closes the store
        _exit(0);
    }

    std::string folder = [] {
        char pattern[] = "/tmp/clockrun-purchase-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    std::string path = folder + "/settings.sqlite3";
};

TEST_F(PurchaseDurabilityTest, AKillBetweenTheTwoWritesKeepsNeitherAndAFinishedPurchaseBoth) {
    const int killed = BuyInChild(true);
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL)
        << "the child was not killed mid-purchase";
    {
        auto store = engine::SqliteSettingsStore::Open(path);
        EXPECT_EQ(store->GetInt("Hour", 0), 0) << "no free stage";
        EXPECT_EQ(store->GetFloat("Gold"), 100) << "no coins taken for nothing";
    }
    const int finished = BuyInChild(false);
    ASSERT_TRUE(WIFEXITED(finished) && WEXITSTATUS(finished) == 0);
    auto store = engine::SqliteSettingsStore::Open(path);
    EXPECT_EQ(store->GetInt("Hour", 0), 1);
    EXPECT_EQ(store->GetFloat("Gold", -1), 0);
}

}  // namespace
}  // namespace upgrade_tests
