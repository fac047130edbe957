#include "platform/publisher/report_sink.h"

#include "platform/core/log.h"

namespace engine::publisher {

void ReportSink::Open(const std::string& path) {
    Close();
    path_ = path;
    writeErrorLogged_ = false;
    if (path.empty()) return;
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) {
        Log::Error("Analytics log " + path + " cannot be opened; reports are kept in memory only");
        writeErrorLogged_ = true;
    }
}

void ReportSink::Close() {
    if (file_.is_open()) file_.close();
    file_.clear();
    path_.clear();
}

void ReportSink::Add(double time, const std::string& type, const nlohmann::json& fields) {
    // nlohmann's default object sorts its keys; the line is written by hand so "t" and "type" lead.
    nlohmann::json report = fields.is_object() ? fields : nlohmann::json::object();
    report["t"] = time;
    report["type"] = type;
    if (file_.is_open()) WriteLine(report);
    if (kept_ == 0) return;
    reports_.push_back(std::move(report));
    if (reports_.size() > kept_) reports_.pop_front();
}

void ReportSink::KeepInMemory(size_t count) {
    kept_ = count;
    while (reports_.size() > kept_) reports_.pop_front();
}

namespace {
// Replaces invalid UTF-8 instead of throwing: a report with a bad name must not end the game.
std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void ReportSink::WriteLine(const nlohmann::json& report) {
    std::string line = "{\"t\":" + Dump(report["t"]) + ",\"type\":" + Dump(report["type"]);
    for (const auto& [key, value] : report.items()) {
        if (key == "t" || key == "type") continue;
        line += "," + Dump(key) + ":" + Dump(value);
    }
    line += "}\n";
    file_ << line << std::flush;
    if (!file_ && !writeErrorLogged_) {
        Log::Error("Analytics log " + path_ + " cannot be written; later reports are kept in memory only");
        writeErrorLogged_ = true;
    }
}

}  // namespace engine::publisher
