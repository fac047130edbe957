#pragma once
// Empty hosts for timed routines that belong to no particular component: one for the whole run
// (made on first use, kept across scene loads) and one per loaded scene (made on first use).
#include "platform/singleton/global_singleton.h"
#include "platform/singleton/scene_singleton.h"

namespace Tovrin::Karrow::Common {

class GlobalMonoBehaviourSurrogate : public engine::GlobalSingleton<GlobalMonoBehaviourSurrogate> {
    CLOCKRUN_OBJECT(GlobalMonoBehaviourSurrogate, engine::GlobalSingleton<GlobalMonoBehaviourSurrogate>)
};

class SceneMonoBehaviourSurrogate : public engine::SceneSingleton<SceneMonoBehaviourSurrogate> {
    CLOCKRUN_OBJECT(SceneMonoBehaviourSurrogate, engine::SceneSingleton<SceneMonoBehaviourSurrogate>)
};

}  // namespace Tovrin::Karrow::Common
