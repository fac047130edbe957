#include "platform/core/static_reset.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {
std::vector<StaticReset::ResetFunction>& Hooks() {
    static std::vector<StaticReset::ResetFunction> hooks;
    return hooks;
}
}  // namespace

void StaticReset::Register(ResetFunction reset) { Hooks().push_back(reset); }

void StaticReset::ResetAll() {
    // Index loop: a reset may touch a type whose static registers itself for the first time.
    for (size_t i = 0; i < Hooks().size(); ++i) Hooks()[i]();
}

}  // namespace engine
