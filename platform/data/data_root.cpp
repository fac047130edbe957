/*
 * Decides which folder holds the game data and turns data-relative names into filesystem paths
 * under it. The choice is one shared string, made on first use and replaced by Set, so files read
 * before Set come from the default folder. ReadDataFile resolves a name and passes it to
 * ReadJsonFile, keeping the short name for errors.
 */
#include "platform/data/data_root.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/static_reset.h"
#include "platform/data/json_file.h"
#include "source_paths.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// An installed copy keeps its data in <prefix>/share/clockrun/data beside <prefix>/bin/clockrun.
std::string InstalledData() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // /opt/game/bin/clockrun gives /opt/game/share/clockrun/data; build.json must be there for the
    // folder to count.
    const fs::path data = exe.parent_path().parent_path() / "share" / "clockrun" / "data";
    return fs::is_regular_file(data / "build.json", ec) ? data.string() : std::string();
}

std::string& Root() {
    static std::string root = [] {
        // An empty variable counts as unset.
        if (const char* env = std::getenv("CLOCKRUN_DATA_DIR"); env && *env) return std::string(env);
        if (std::string installed = InstalledData(); !installed.empty()) return installed;
        return std::string(CLOCKRUN_SOURCE_DATA_DIR);
    }();
    return root;
}
}  // namespace

void DataRoot::Set(std::string directory) {
    Root() = std::move(directory);
}
const std::string& DataRoot::Get() {
    return Root();
}

std::string DataRoot::Resolve(const std::string& relative) {
    // Joining with an absolute path drops the root, so the absolute names Locate can return still
    // open.
    return (std::filesystem::path(Root()) / relative).lexically_normal().string();
}

bool DataRoot::Exists(const std::string& relative) {
    return std::filesystem::is_regular_file(Resolve(relative));
}

std::string DataRoot::Locate(const std::string& path, std::string* tried) {
    std::error_code ec;
    const fs::path given(path);
    if (given.is_relative() && Exists(path)) return fs::path(path).lexically_normal().string();
    const fs::path full = fs::absolute(given, ec).lexically_normal();
    if (!ec && fs::is_regular_file(full, ec)) {
        const fs::path root = fs::absolute(Root(), ec).lexically_normal();
        const fs::path inside = full.lexically_relative(root);
        // With root /d, /d/scenes/A.json comes back as scenes/A.json; /e/A.json would be
        // ../e/A.json, so its full path is returned instead.
        if (!inside.empty() && *inside.begin() != "..") return inside.string();
        return full.string();
    }
    if (tried) *tried = given.is_relative() ? Resolve(path) + " and " + full.string() : full.string();
    return {};
}

Json ReadDataFile(const std::string& relative) {
    const std::string path = DataRoot::Resolve(relative);
    try {
        return ReadJsonFile(path, relative);
    } catch (const DataError&) {
        // A missing data file names the data folder, the usual reason it is not found.
        std::error_code code;
        if (!std::filesystem::exists(path, code))
            throw DataError(relative, "", "cannot open the file (looked in " + DataRoot::Get() + ")");
        // The file exists, so the original error, with its JSON path, says more.
        throw;
    }
}

std::string StemOf(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    // The first dot ends the name: "scenes/Game.scene.json" gives "Game".
    auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace engine
