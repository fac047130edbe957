#pragma once
// The stable 32-bit hash animators use for parameter and state names (FNV-1a over the UTF-8
// bytes), so game code can keep `static constexpr int kShoot = Animator::StringToHash("Shoot")`.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int AnimatorNameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
