// The file store on a disk that fills up: the journal grows with each commit until a checkpoint
// lets it start over, so a write that finds no space checkpoints and tries again; a write that
// still fails is reported, its value kept for reads and stored by the next write that can.
#include <string>

#include "platform/settings/settings_store.h"
#include "tests/platform/settings/quota_vfs.h"
#include "tests/platform/settings/settings_test_support.h"

namespace engine::settings_test {
namespace {

constexpr int64_t kPage = 4096;

class FullDiskTest : public SettingsTest {
protected:
    QuotaVfs disk{int64_t{1} << 40};
    std::string path = folder.File("settings.sqlite3");
};

TEST_F(FullDiskTest, AWriteThatFindsTheDiskFullCheckpointsAndStoresItsValue) {
    auto store = SqliteSettingsStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("coins", 0);
    store->Save();  // the file holds its pages: a checkpoint rewrites them in place
    // Room for a journal far short of what wakes the background checkpoint.
    disk.SetQuota(disk.Used() + 64 * kPage);
    for (int coins = 1; coins <= 600; ++coins) store->SetInt("coins", coins);
    EXPECT_GT(disk.refusedWrites(), 0) << "the disk never filled up";
    EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 0u);
    store.reset();

    disk.SetQuota(int64_t{1} << 40);
    EXPECT_EQ(SqliteSettingsStore::Open(path)->GetInt("coins"), 600);
}

TEST_F(FullDiskTest, AWriteThatStillFailsIsKeptAndTheNextWriteStoresIt) {
    auto store = SqliteSettingsStore::Open(path);
    store->SetInt("level", 1);
    disk.SetQuota(0);  // not a byte to spare, even after a checkpoint
    store->SetInt("level", 2);
    store->SetString("name", "kept");
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "Settings: cannot write 'level'"));
    EXPECT_EQ(store->GetInt("level"), 2);
    EXPECT_EQ(store->GetString("name"), "kept");
    EXPECT_TRUE(store->HasKey("name"));

    disk.SetQuota(int64_t{1} << 40);
    store->SetInt("coins", 5);  // space again: this write stores the earlier ones first
    store.reset();
    auto reopened = SqliteSettingsStore::Open(path);
    EXPECT_EQ(reopened->GetInt("level"), 2);
    EXPECT_EQ(reopened->GetString("name"), "kept");
    EXPECT_EQ(reopened->GetInt("coins"), 5);
}

// A purchase's stage and coins go in one transaction: on a full journal it is committed after a
// checkpoint as a single write is, and where even that fails both values are kept and stored together.
TEST_F(FullDiskTest, ATransactionThatFindsTheDiskFullCheckpointsAndStoresAllItsWrites) {
    auto store = SqliteSettingsStore::Open(path);
    store->Transaction([&] {
        store->SetInt("stage", 0);
        store->SetInt("coins", 0);
    });
    store->Save();
    disk.SetQuota(disk.Used() + 64 * kPage);
    for (int stage = 1; stage <= 600; ++stage) {
        store->Transaction([&] {
            store->SetInt("stage", stage);
            store->SetInt("coins", -stage);
        });
    }
    EXPECT_GT(disk.refusedWrites(), 0) << "the disk never filled up";
    EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 0u);
    store.reset();

    disk.SetQuota(int64_t{1} << 40);
    auto reopened = SqliteSettingsStore::Open(path);
    EXPECT_EQ(reopened->GetInt("stage"), 600);
    EXPECT_EQ(reopened->GetInt("coins"), -600);
}

TEST_F(FullDiskTest, ATransactionThatStillFailsIsKeptAndTheNextWriteStoresIt) {
    auto store = SqliteSettingsStore::Open(path);
    store->SetInt("stage", 1);
    store->SetInt("coins", 100);
    disk.SetQuota(0);
    store->Transaction([&] {
        store->SetInt("stage", 2);
        store->SetInt("coins", 0);
    });
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "Settings: "));
    EXPECT_EQ(store->GetInt("stage"), 2);
    EXPECT_EQ(store->GetInt("coins"), 0);

    disk.SetQuota(int64_t{1} << 40);
    store->SetInt("level", 3);
    store.reset();
    auto reopened = SqliteSettingsStore::Open(path);
    EXPECT_EQ(reopened->GetInt("stage"), 2);
    EXPECT_EQ(reopened->GetInt("coins"), 0);
    EXPECT_EQ(reopened->GetInt("level"), 3);
}

}  // namespace
}  // namespace engine::settings_test
