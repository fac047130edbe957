/*
 * Checks that a RepeatingTimer ticks on a thread of its own and that its three ways to end work: a
 * tick that answers false, Stop, and the static reset. State shared with the ticking thread is
 * atomic, and the tests poll it instead of assuming how fast ticks arrive.
 */
#include "ops/repeating_timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/static_reset.h"

namespace {

using namespace std::chrono_literals;
using Tovrin::Ops::RepeatingTimer;

// Waits for a condition that another thread makes true; the limit only guards against a hang.
template <typename F>
bool Eventually(F done) {
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(1ms);
    // Asks once more, so a condition that came true just as the limit passed still counts.
    return done();
}

TEST(RepeatingTimerTest, TicksOnItsOwnThreadUntilTheTickAnswersFalse) {
    std::atomic<int> ticks{0};
    std::atomic<bool> otherThread{false};
    const auto mainThread = std::this_thread::get_id();
    // Declared after the variables its tick captures by reference, so it is destroyed before them.
    RepeatingTimer timer;
    timer.Start(1ms, [&] {
        otherThread = std::this_thread::get_id() != mainThread;
        // Ticks 1 and 2 answer true and tick 3 answers false, which fixes the count at 3.
        return ++ticks < 3;
    });
    ASSERT_TRUE(Eventually([&] { return !timer.IsRunning(); }));
    EXPECT_EQ(ticks.load(), 3);
    EXPECT_TRUE(otherThread.load());
}

TEST(RepeatingTimerTest, StopAndStaticResetJoinARunningTimer) {
    std::atomic<int> ticks{0};
    RepeatingTimer stopped;
    // The comma expression counts and then answers true, so this timer ends only through Stop.
    stopped.Start(1ms, [&] { return ++ticks, true; });
    ASSERT_TRUE(Eventually([&] { return ticks.load() > 0; }));
    stopped.Stop();
    EXPECT_FALSE(stopped.IsRunning());
    const int afterStop = ticks.load();
    // Five periods long, enough for a surviving thread to show itself by another tick.
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(ticks.load(), afterStop);

    RepeatingTimer reset;
    reset.Start(1h, [] { return true; });
    EXPECT_TRUE(reset.IsRunning());
    engine::StaticReset::ResetAll();  // must not wait for the hour
    EXPECT_FALSE(reset.IsRunning());
}

}  // namespace
