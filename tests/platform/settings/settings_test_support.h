/*
 * Gives each test a directory on disk that lives as long as its fixture, byte-exact file helpers,
 * and a known starting state for statics and the log. SetUp resets the statics before capturing
 * starts, and TearDown resets them again while the folder still exists, so an installed store lets
 * go of its files before they are removed. A fixture that overrides either method must call the
 * base version, first in SetUp and last in TearDown.
 */
#pragma once
// What the settings tests share: a private temporary folder, and a fixture with fresh statics and
// the log captured instead of printed.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/static_reset.h"

namespace engine::settings_test {

// Owns its directory, so it can't be copied: two owners would both delete it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X's in place, which is why it gets the string's own writable
        // buffer. On failure the path stays empty, and SettingsTest::SetUp checks for that.
        std::string pattern = (std::filesystem::temp_directory_path() / "clockrun-settings-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        // The error_code overload doesn't throw, and an exception leaving a destructor would end
        // the process.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A file that can't be opened reads as an empty string. Binary mode keeps the bytes exact for
// comparison.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in the folder whose names start with the prefix, sorted.
inline std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start of the name. The bare name is tested,
        // but the full path is returned.
        if (name.rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    }
    // Directory order is unspecified, and callers rely on positions such as front() and [1].
    std::sort(found.begin(), found.end());
    return found;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::ResetAll();
        Log::SetConsole(false);
        Log::ClearCaptured();
        Log::StartCapture();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with an
        // empty path.
        ASSERT_FALSE(folder.Path().empty()) << "mkdtemp failed";
    }
    void TearDown() override {
        StaticReset::ResetAll();
        Log::StopCapture();
        Log::ClearCaptured();
        Log::SetConsole(true);
    }

    TempFolder folder;
};

}  // namespace engine::settings_test
