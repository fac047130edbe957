/*
 * Reads the first three dot-separated numbers of a text and compares versions part by part as
 * integers.
 */
#include "devtools/cheats/version.h"

#include <tuple>

#include "devtools/parameters/game_parameter.h"

namespace Tovrin::Common::Cheat {

std::optional<Version> Version::Parse(const std::string& versionString) {
    int parts[3] = {};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // A part that ended without a dot leaves start one past the end. "1.9" has size 3 and
        // start 4 on the third pass, so it stops here before substr could throw.
        if (start > versionString.size()) return std::nullopt;
        size_t dot = versionString.find('.', start);
        if (dot == std::string::npos) dot = versionString.size();
        const std::optional<int> part = Karrow::Common::ParseInt(versionString.substr(start, dot - start));
        if (!part) return std::nullopt;
        parts[i] = *part;
        start = dot + 1;
    }
    return Version{parts[0], parts[1], parts[2]};
}

bool Version::NewerThan(const Version& other) const {
    // Compares as numbers, major first: 1.10.0 is newer than 1.9.30 because 10 > 9.
    return std::tie(major, minor, iteration) > std::tie(other.major, other.minor, other.iteration);
}

bool Version::IsEqual(const Version& other) const {
    return major == other.major && minor == other.minor && iteration == other.iteration;
}

}  // namespace Tovrin::Common::Cheat
