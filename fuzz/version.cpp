// Any text through the cheat menu's version parser, which reads the build's version and a game
// parameter anyone with the data can change: it parses or refuses, and a parsed version reads back
// from its own three numbers and compares as an order (equal to itself, never newer than itself,
// never newer both ways against its successor).
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "devtools/cheats/version.h"

using Tovrin::Common::Cheat::Version;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<Version> version = Version::Parse(text);
    if (!version) return 0;
    const std::string written = std::to_string(version->major) + "." + std::to_string(version->minor) +
                                "." + std::to_string(version->iteration);
    const std::optional<Version> reread = Version::Parse(written);
    if (!reread || !reread->IsEqual(*version)) std::abort();
    if (!version->IsEqual(*version) || version->NewerThan(*version)) std::abort();
    if (version->iteration < INT_MAX) {
        const Version next{version->major, version->minor, version->iteration + 1};
        if (!next.NewerThan(*version) || version->NewerThan(next) || next.IsEqual(*version)) std::abort();
    }
    return 0;
}
