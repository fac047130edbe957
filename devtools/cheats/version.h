#pragma once
// A version "major.minor.iteration" as the cheat menu's gate compares them; parts after the third
// are ignored ("1.9.30.7" is 1.9.30).
#include <optional>
#include <string>

namespace Tovrin::Common::Cheat {

struct Version {
    int major = 0;
    int minor = 0;
    int iteration = 0;

    // Nothing when the text lacks three whole-number parts ("1.9", "1.x.3", "").
    static std::optional<Version> Parse(const std::string& versionString);
    // Greater at the first part that differs; equal versions are not newer.
    bool NewerThan(const Version& other) const;
    bool IsEqual(const Version& other) const;
};

}  // namespace Tovrin::Common::Cheat
