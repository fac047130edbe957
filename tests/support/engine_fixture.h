#pragma once
// The shared test fixture: a headless engine with the virtual clock, a memory settings store,
// the log captured (and kept off the console), fresh per-type statics, and an optional scratch
// data folder for tests that load game data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/behaviour.h"

namespace testing_support {

// A data folder in /tmp that is removed afterwards; DataRoot points at it while it lives.
class ScratchData {
public:
    ScratchData();
    ~ScratchData();
    void Write(const std::string& relative, const std::string& text) const;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::string previousRoot_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    void Frames(int n) { engine_->RunFrames(n); }
    bool Logged(engine::LogLevel level, const std::string& text) const {
        return engine::Log::CapturedContains(level, text);
    }
    // Writes data files into a scratch data folder made on first use.
    void WriteData(const std::string& relative, const std::string& text);

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ScratchData> data_;
};

}  // namespace testing_support
