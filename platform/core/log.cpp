/*
 * Sends each message to up to three sinks held in one process-wide state: the capture, the file
 * and the console. Write and the setters take the same mutex, so entries written from several
 * threads do not mix. The minimum level filters the console only; the capture and the file take
 * every level.
 */
#include "platform/core/log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool console = true;
    LogLevel minimumConsole = LogLevel::Info;
    bool capturing = false;
    std::vector<LogEntry> captured;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Keeps the message unchanged, so a trailing line break that the other two sinks drop is still
    // there to match.
    if (s.capturing) s.captured.push_back({level, std::string(message)});
    // Every entry ends its own line; a message that already ends with a line break (an event
    // emission's text does) would otherwise leave an empty line after it.
    std::string_view line = message;
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (s.file.is_open()) {
        s.file << '[' << ToString(level) << "] " << line << '\n';
        // Flushed after each entry, so the lines written so far survive a crash of the process.
        s.file.flush();
    }
    if (s.console && level >= s.minimumConsole) {
        FILE* out = level == LogLevel::Info ? stdout : stderr;
        // Decided once, at the first line that reaches the console, and only if both streams are
        // terminals: redirecting either one keeps escape codes out of both.
        static const bool colour = isatty(fileno(stdout)) && isatty(fileno(stderr));
        const char* start = "";
        const char* end = "";
        if (colour && level != LogLevel::Info) {
            start = level == LogLevel::Warning ? "\033[33m" : "\033[31m";
            end = "\033[0m";
        }
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(out, "%s[%s] %.*s%s\n", start, ToString(level), static_cast<int>(line.size()),
                     line.data(), end);
    }
}

void Log::SetConsole(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

void Log::SetMinimumConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimumConsole = level;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Closed first because opening a stream that is already open fails.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::out | std::ios::app);
    return s.file.is_open();
}

void Log::StartCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = true;
}

void Log::StopCapture() {
    std::lock_guard lock(State().mutex);
    // Entries captured so far stay until ClearCaptured; a new StartCapture adds to them.
    State().capturing = false;
}

const std::vector<LogEntry>& Log::Captured() { return State().captured; }

void Log::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

bool Log::CapturedContains(std::string_view text) {
    for (const auto& e : State().captured)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool Log::CapturedContains(LogLevel level, std::string_view text) {
    for (const auto& e : State().captured)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

size_t Log::CapturedCount(LogLevel level) {
    size_t n = 0;
    for (const auto& e : State().captured) n += e.level == level;
    return n;
}

}  // namespace engine
