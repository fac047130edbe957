#pragma once
// Timed routines as C++20 coroutines hosted by a Behaviour:
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
//   StartRoutine(Blink());
// A routine runs at once up to its first co_await; the frame loop resumes it when its wait is
// over. It stops when its host is destroyed or its host's object is deactivated.
#include <coroutine>
#include <exception>
#include <functional>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine;

namespace detail {
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, Realtime, FixedUpdate, Until, While, Child } kind = Kind::None;
    double resumeAt = 0;
    std::function<bool()> predicate;
    uint64_t child = 0;  // the nested routine this one waits for
};

struct RoutinePromise {
    RoutineWait wait;
    std::exception_ptr exception;
    bool done = false;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        done = true;
        return {};
    }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    template <typename W>
    struct Awaiter {
        RoutinePromise* promise;
        W what;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter<NextFrame> await_transform(NextFrame w) { return {this, w}; }
    Awaiter<WaitForSeconds> await_transform(WaitForSeconds w) { return {this, w}; }
    Awaiter<WaitForSecondsRealtime> await_transform(WaitForSecondsRealtime w) { return {this, w}; }
    Awaiter<WaitForFixedUpdate> await_transform(WaitForFixedUpdate w) { return {this, w}; }
    Awaiter<WaitUntil> await_transform(WaitUntil w) { return {this, std::move(w)}; }
    Awaiter<WaitWhile> await_transform(WaitWhile w) { return {this, std::move(w)}; }
    struct NestedAwaiter;
    NestedAwaiter await_transform(Routine&& nested);
};
}  // namespace detail

// Owns a coroutine frame until it is handed to a host with StartRoutine.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaiting another routine starts it under the same host and waits until it has finished.
struct detail::RoutinePromise::NestedAwaiter {
    RoutinePromise* promise;
    Routine nested;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
};

// Identifies a started routine, for StopRoutine. Zero is "none".
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
