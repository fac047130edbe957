// A write that has returned survives the game being killed: a child process writes and reports each
// write that returned, the parent kills it mid-stream and reads the file back.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings/settings_store.h"
#include "tests/platform/settings/settings_test_support.h"

namespace engine::settings_test {
namespace {

using SettingsDurability = SettingsTest;

std::string Key(int i) {
    return "key" + std::to_string(i);
}

// Never returns: writes key i = i for i = 0, 1, ... and reports i on the pipe once SetInt returned.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportTo) {
    auto store = SqliteSettingsStore::Open(path);
    if (!store->IsPersistent()) _exit(1);
    for (int i = 0;; ++i) {
        store->SetInt(Key(i), i);
        if (write(reportTo, &i, sizeof i) != sizeof i) _exit(1);
    }
}

TEST_F(SettingsDurability, EveryWriteThatReturnedSurvivesAKill) {
    // Enough writes for several background checkpoints, so the kill may land in one.
    constexpr int kWritesBeforeKill = 1500;
    const std::string path = folder.File("settings.sqlite3");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        WriteUntilKilled(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);

    int lastReturned = -1;
    int reported = 0;
    while (lastReturned < kWritesBeforeKill &&
           read(pipeEnds[0], &reported, sizeof reported) == sizeof reported)
        lastReturned = reported;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Reports still in the pipe are writes that had returned too.
    while (read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) lastReturned = reported;
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    ASSERT_GE(lastReturned, kWritesBeforeKill);

    auto store = SqliteSettingsStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    for (int i = 0; i <= lastReturned; ++i)
        ASSERT_EQ(store->GetInt(Key(i), -1), i) << "write " << i << " was lost";
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning) + Log::CapturedCount(LogLevel::Error), 0u);
}

// A kill between two writes of one transaction keeps neither; a transaction that returned is kept.
TEST_F(SettingsDurability, AKillInsideATransactionKeepsNoneOfItsWrites) {
    const std::string path = folder.File("settings.sqlite3");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteSettingsStore::Open(path);
        if (!store->IsPersistent()) _exit(1);
        store->SetInt("stage", 1);
        store->SetFloat("coins", 300);
        store->Transaction([&] {
            store->SetFloat("coins", 100);
            store->SetInt("stage", 2);
        });
        store->Transaction([&] {
            store->SetInt("stage", 3);
            raise(SIGKILL);
            store->SetFloat("coins", -100);
        });
        _exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed";

    auto store = SqliteSettingsStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("stage"), 2);
    EXPECT_EQ(store->GetFloat("coins"), 100);
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning) + Log::CapturedCount(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine::settings_test
