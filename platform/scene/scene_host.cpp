/*
 * Keeps one process-wide host pointer that SetCurrent sets or clears; Current throws on null,
 * while TryCurrent hands the null back.
 */
#include "platform/scene/scene_host.h"

#include <stdexcept>

namespace engine {
namespace {
SceneHost* g_host = nullptr;
}  // namespace

SceneHost& SceneHost::Current() {
    if (!g_host) throw std::logic_error("Engine: no engine is running");
    return *g_host;
}

SceneHost* SceneHost::TryCurrent() {
    return g_host;
}

void SceneHost::SetCurrent(SceneHost* host) {
    g_host = host;
}

}  // namespace engine
