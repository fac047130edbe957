#pragma once
// Where the simulated publisher SDK sends what a real one would upload: when a file is open, every
// report is appended to it as one JSON line, flushed at once so a crashed or killed run still leaves
// its reports behind. The latest reports stay in memory for tests and tools to read back, at most
// kKeptReports, or none where nothing reads them (the game), so a long run's memory does not grow
// with every level.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <fstream>
#include <string>

namespace engine::publisher {

class ReportSink {
public:
    static constexpr size_t kKeptReports = 1000;

    // Starts a fresh log at `path` (an existing file is replaced); an empty path closes the file.
    // Failure to open is logged once and the sink keeps reporting to memory.
    void Open(const std::string& path);
    void Close();
    bool IsFileOpen() const { return file_.is_open(); }

    // Stamps the report with "t" (seconds of real time) and "type", then records it. `fields` is an
    // object whose keys follow "t" and "type" in the line, in their own (alphabetical) order.
    void Add(double time, const std::string& type, const nlohmann::json& fields = nlohmann::json::object());

    // How many of the latest reports stay in memory (0: none); drops the older ones at once.
    void KeepInMemory(size_t count);

    // The latest reports, oldest first: all of them until there are more than KeepInMemory's count.
    const std::deque<nlohmann::json>& Reports() const { return reports_; }
    void ClearReports() { reports_.clear(); }

private:
    void WriteLine(const nlohmann::json& report);

    std::deque<nlohmann::json> reports_;
    size_t kept_ = kKeptReports;
    std::ofstream file_;
    std::string path_;
    bool writeErrorLogged_ = false;
};

}  // namespace engine::publisher
