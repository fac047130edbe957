#pragma once
// A timer that calls its tick on a thread of its own, once per period, until the tick answers false
// or Stop is called. Stop joins the thread; so do destruction and a static reset, which stops every
// running timer. Start and Stop belong to the main thread; the tick must not call Stop itself.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Tovrin::Ops {

class RepeatingTimer {
public:
    // Answers whether the timer keeps running.
    using Tick = std::function<bool()>;

    RepeatingTimer() = default;
    ~RepeatingTimer() { Stop(); }
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

    // The first tick comes one period from now. A timer already running is stopped first.
    void Start(std::chrono::milliseconds period, Tick tick);
    void Stop();
    // False once stopped, or once the tick has answered false.
    bool IsRunning() const;

private:
    void Run(std::chrono::milliseconds period, Tick tick);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopRequested_ = false;
    bool running_ = false;
    std::thread thread_;
};

}  // namespace Tovrin::Ops
