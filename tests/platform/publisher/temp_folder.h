/*
 * Gives each test its own directory for input and output files, tied to the lifetime of one
 * object.
 */
#pragma once
// A fresh folder under the system's temp directory for one test, removed with its contents.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine::publisher::testing {

class TempFolder {
public:
    // Needs a running test, since current_test_info() is null outside one. The process id keeps
    // parallel runs apart, and leftovers under the same name are cleared first.
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() / ("clockrun-publisher-" + std::to_string(getpid()) +
                                                          "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name)) << text;
        return File(name);
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::publisher::testing
