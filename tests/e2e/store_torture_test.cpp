// The store under a power cut in miniature: a bot run killed with SIGKILL at a random moment, twenty
// times over one save folder. After each kill the file passes SQLite's integrity check and the
// stored progress has not gone backwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "source_paths.h"
#include "tests/e2e/store_run.h"

namespace store_testing {
namespace {

int64_t VirtualLevel(const std::string& store) {
    const auto rows = ReadRows(store);
    auto it = rows.find("Tovrin.Karrow.Common__LastSuccessfulVirtualLevelIndex");
    if (it == rows.end()) return -1;
    const int64_t* value = std::get_if<int64_t>(&it->second.value);
    return value ? *value : -100;
}

TEST(StoreTortureTest, KilledAtRandomTheStoreStaysWholeAndProgressNeverGoesBack) {
    SaveFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A level plays in well under a second here and in a few seconds under the sanitizers.
    std::uniform_int_distribution<int> killAfterMs(20, 1500);
    const std::string log = folder.dir() + "/runs.log";
    int64_t progress = -1;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!std::freopen(log.c_str(), "a", stdout) || !std::freopen(log.c_str(), "a", stderr))
                _exit(126);
            execl(CLOCKRUN_BIN, CLOCKRUN_BIN, "--headless", "--autoplay", "--levels", "1000", "--data",
                  CLOCKRUN_SOURCE_DATA_DIR, "--save-dir", folder.dir().c_str(), nullptr);
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the run failed before the kill; see " << log;

        ASSERT_EQ(IntegrityCheck(folder.store()), "ok");
        const int64_t now = VirtualLevel(folder.store());
        EXPECT_GE(now, progress) << "stored progress went backwards";
        progress = std::max(progress, now);
    }
    // The store the kills left behind still carries a whole run on.
    std::string console;
    ASSERT_EQ(PlayLevels(folder, 1, &console), 0) << console;
    EXPECT_GE(VirtualLevel(folder.store()), progress + 1);
}

}  // namespace
}  // namespace store_testing
