#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The file is a player's record of a session: one entry, one line, whether or not the message
// text ends its own line; the capture keeps the text exactly as it was written.
TEST(LogFile, AMessageEndingWithALineBreakGetsNoEmptyLineAfterIt) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("clockrun-log-test-" + std::to_string(getpid()) + ".log");
    std::filesystem::remove(path);
    engine::Log::SetConsole(false);
    engine::Log::StartCapture();
    ASSERT_TRUE(engine::Log::SetFile(path.string()));
    engine::Log::Info("EventBus<Ping>: Emitting to 2 listeners\n");
    engine::Log::Warning("plain");
    engine::Log::Info("first\nsecond\n\n");
    engine::Log::SetFile("");
    engine::Log::StopCapture();

    EXPECT_EQ(ReadFile(path),
              "[info] EventBus<Ping>: Emitting to 2 listeners\n[warning] plain\n[info] first\nsecond\n\n");
    EXPECT_EQ(engine::Log::Captured().front().message, "EventBus<Ping>: Emitting to 2 listeners\n");
    engine::Log::ClearCaptured();
    std::filesystem::remove(path);
}
