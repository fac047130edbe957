#pragma once
// The live scene tree as JSON, for developers chasing a misbehaving level and for outside checks:
// every loaded scene with its objects (name, path, active state, tag, layer, world pose) and their
// components (type, enabled state, reflected fields; references written as the target's path).
//   { "activeScene": "Game", "scenes": [ { "name", "path", "objects": [
//       { "name": "Runner", "path": "Runner", "activeSelf": true, "activeInHierarchy": true,
//         "tag": "Player", "layer": 0, "position": [x, y, z], "rotation": [x, y, z],
//         "components": [ { "type": "MoveForward", "enabled": true, "fields": { "speed": 8 } } ],
//         "children": [ ... ] } ] } ] }
#include "platform/reflect/type_info.h"

namespace engine {

class GameObject;
class SceneManager;

Json DumpGameObject(const GameObject& object);
// Every loaded scene, the persistent one (objects kept across loads) last.
Json DumpScenes(const SceneManager& scenes);

}  // namespace engine
