#pragma once
// A request to start the game again from its first scene with nothing of this run kept in memory
// (objects, modules, caches), as after a player wipes the saved data. The app honours it at the end
// of the frame: it shuts the engine down, wipes the settings store again when asked (so nothing the
// shutdown wrote survives) and boots afresh.
namespace engine {

class Restart {
public:
    static void Request(bool wipeSettings);
    static bool Requested();
    static bool WipeSettings();
    // The app, once it has restarted.
    static void Clear();
};

}  // namespace engine
