#pragma once
// The engine's log: information, warning and error lines, to the console (coloured on a terminal),
// an optional file, and an in-memory capture that tests read back.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Console output on or off (tests and benchmarks turn it off; the capture still records).
    static void SetConsole(bool enabled);
    static void SetMinimumConsoleLevel(LogLevel level);
    // Appends every line to this file from now on; an empty path closes it. False if it cannot open.
    static bool SetFile(const std::string& path);

    // The capture keeps every line written while it is on.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    // True if a captured line of this level (any level when null) contains the text.
    static bool CapturedContains(std::string_view text);
    static bool CapturedContains(LogLevel level, std::string_view text);
    static size_t CapturedCount(LogLevel level);
};

const char* ToString(LogLevel level);

}  // namespace engine
