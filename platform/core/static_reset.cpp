#include "platform/core/static_reset.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void StaticReset::Register(std::function<void()> reset) { Hooks().push_back(std::move(reset)); }

void StaticReset::ResetAll() {
    // Index loop: a reset may touch a type whose static registers itself for the first time.
    for (size_t i = 0; i < Hooks().size(); ++i) Hooks()[i]();
}

}  // namespace engine
