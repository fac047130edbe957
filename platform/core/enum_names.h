#pragma once
// Names of enum values for game data: specialise EnumNames<E> to let data say "Additive" instead
// of 1. Without a specialisation an enum reads from its integer value only.
#include <string>
#include <utility>
#include <vector>

namespace engine {

template <typename E>
struct EnumNames {
    static const std::vector<std::pair<int, std::string>>& Get() {
        static const std::vector<std::pair<int, std::string>> none;
        return none;
    }
};

}  // namespace engine

// CLOCKRUN_ENUM_NAMES(LoadSceneMode, {0, "Single"}, {1, "Additive"}) — at namespace scope, outside any namespace.
#define CLOCKRUN_ENUM_NAMES(Enum, ...)                                               \
    template <>                                                                      \
    struct engine::EnumNames<Enum> {                                                 \
        static const std::vector<std::pair<int, std::string>>& Get() {               \
            static const std::vector<std::pair<int, std::string>> names{__VA_ARGS__}; \
            return names;                                                            \
        }                                                                            \
    };
