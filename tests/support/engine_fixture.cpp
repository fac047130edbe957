/*
 * Gives each test fresh engine state and, on demand, a temporary data root. SetUp resets the
 * statics before it installs the settings, types and engine; TearDown releases the engine before
 * the data folder, so the root stays in place until the engine is gone, and then resets the
 * statics again.
 */
#include "tests/support/engine_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/static_reset.h"
#include "platform/data/data_root.h"
#include "platform/engine_types/register_engine_types.h"
#include "platform/settings/settings_store.h"

namespace testing_support {

ScratchData::ScratchData() {
    char pattern[] = "/tmp/clockrun-test-XXXXXX";
    // mkdtemp fills in the X characters in place, so the pattern must be a writable array.
    dir_ = mkdtemp(pattern);
    previousRoot_ = engine::DataRoot::Get();
    engine::DataRoot::Set(dir_);
}

ScratchData::~ScratchData() {
    engine::DataRoot::Set(previousRoot_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void ScratchData::Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

void EngineTest::SetUp() {
    engine::StaticReset::ResetAll();
    engine::Log::SetConsole(false);
    engine::Log::ClearCaptured();
    engine::Log::StartCapture();
    engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().CreateScene("Test");
}

void EngineTest::TearDown() {
    engine_.reset();
    data_.reset();
    engine::StaticReset::ResetAll();
    engine::Log::StopCapture();
    engine::Log::ClearCaptured();
}

void EngineTest::WriteData(const std::string& relative, const std::string& text) {
    if (!data_) data_ = std::make_unique<ScratchData>();
    data_->Write(relative, text);
}

}  // namespace testing_support
