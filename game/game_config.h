#pragma once
// The game's own configuration module, booted with the framework's modules from the registry. It
// carries no settings yet; it is the place where game-wide tuning goes once the game needs some.
#include "framework/core/singleton_module.h"

namespace Tovrin::Game::Core {

class Constants {
public:
    static constexpr const char* GameName = "GAME NAME HERE";
    static constexpr const char* MenuPrefix = "Tovrin/GAME NAME HERE";
};

// Settings shared by every part of the game; none so far.
struct SharedConfiguration {
    static constexpr const char* kTypeName = "SharedConfiguration";
    static void Reflect(engine::TypeBuilder<SharedConfiguration>&) {}
};

class GameConfig : public Karrow::Common::SingletonModule<GameConfig> {
    CLOCKRUN_OBJECT(GameConfig, Karrow::Common::SingletonModule<GameConfig>)
public:
    static constexpr const char* TypeName = "GameConfig";
    static constexpr const char* MenuName = "Tovrin/GAME NAME HERE/GameConfig";

    const SharedConfiguration& Shared() const { return shared_; }

    static void Reflect(engine::TypeBuilder<GameConfig>& t);

private:
    SharedConfiguration shared_;
};

}  // namespace Tovrin::Game::Core
