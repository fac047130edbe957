#pragma once
// --dump-scene: writes the live scene tree (platform/runtime/scene_dump.h) with the run's state
// around it: the frame, the game and real time, the time scale and the open menu.
//   { "frame": 300, "time": 5.0, "unscaledTime": 5.0, "timeScale": 1,
//     "openMenu": { "type": "GameplayMenu", "path": "Canvas/GameplayMenu" } or null,
//     "activeScene": "Game", "scenes": [ ... ] }
#include <string>

#include "platform/reflect/type_info.h"

namespace app {

engine::Json DumpRun();
// False with the reason when the file cannot be written.
bool WriteSceneDump(const std::string& path, std::string* error);

}  // namespace app
