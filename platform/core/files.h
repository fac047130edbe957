#pragma once
// Output files named by a user (a log, a screenshot, a report, a dump) may go in a folder that does
// not exist yet: the writer makes it first.
#include <filesystem>
#include <string>

namespace engine {

// Makes the folder `file` goes in, with its parents. Failing quietly is right: opening the file
// then fails with the writer's own message.
inline void MakeParentFolder(const std::string& file) {
    std::error_code ignored;
    if (const auto parent = std::filesystem::path(file).parent_path(); !parent.empty())
        std::filesystem::create_directories(parent, ignored);
}

}  // namespace engine
