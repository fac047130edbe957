#include "ops/repeating_timer.h"

#include <algorithm>
#include <vector>

#include "platform/core/static_reset.h"

namespace Tovrin::Ops {
namespace {

// Every timer with a thread, so a static reset can join them all. Main thread only.
std::vector<RepeatingTimer*>& Running() {
    static std::vector<RepeatingTimer*> timers;
    static const bool registered = (engine::StaticReset::Register([] {
                                        const std::vector<RepeatingTimer*> stopping = timers;
                                        for (RepeatingTimer* timer : stopping) timer->Stop();
                                    }),
                                    true);
    (void)registered;
    return timers;
}

}  // namespace

void RepeatingTimer::Start(std::chrono::milliseconds period, Tick tick) {
    Stop();
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = false;
        running_ = true;
    }
    thread_ = std::thread(&RepeatingTimer::Run, this, period, std::move(tick));
    Running().push_back(this);
}

void RepeatingTimer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
    if (!thread_.joinable()) return;
    thread_.join();
    std::erase(Running(), this);
}

bool RepeatingTimer::IsRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void RepeatingTimer::Run(std::chrono::milliseconds period, Tick tick) {
    // Due times follow the start, not the end of each tick, so slow ticks do not drift the count.
    auto due = std::chrono::steady_clock::now() + period;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (wake_.wait_until(lock, due, [this] { return stopRequested_; })) break;
        }
        if (!tick()) break;
        due += period;
    }
    std::lock_guard lock(mutex_);
    running_ = false;
}

}  // namespace Tovrin::Ops
