#pragma once
// The framework's general events: level start and its siblings, the debug menu's lifetime, game
// parameter requests and changes, and the cheat command line.
#include <functional>
#include <string>
#include <vector>

#include "framework/core/any_value.h"
#include "framework/core/object_summary.h"

namespace Tovrin::Karrow::Common {

class DebugMenu;

struct LevelStartEvent {
    int LevelIndex = 0;    // the level's position in the level database
    int VirtualIndex = 0;  // the ever-growing level number

    // The active level loader's current level and virtual level index. The level library installs
    // the source; without one it is the default event.
    static LevelStartEvent CurrentLevel();
    using CurrentLevelSource = LevelStartEvent (*)();
    static void SetCurrentLevelSource(CurrentLevelSource source);

    static void Describe(const LevelStartEvent& e, ObjectSummary& s) {
        s.Add("CurrentLevel", CurrentLevel())
            .Add("LevelIndex", e.LevelIndex)
            .Add("VirtualIndex", e.VirtualIndex);
    }
};

struct BonusClaimedEvent {
    int LevelIndex = 0;
    static void Describe(const BonusClaimedEvent& e, ObjectSummary& s) { s.Add("LevelIndex", e.LevelIndex); }
};

struct TutorialCompletedEvent {
    int LevelIndex = 0;
    static void Describe(const TutorialCompletedEvent& e, ObjectSummary& s) {
        s.Add("LevelIndex", e.LevelIndex);
    }
};

struct DebugMenuOpenedEvent {
    engine::Ref<Tovrin::Karrow::Common::DebugMenu> DebugMenu;
    static void Describe(const DebugMenuOpenedEvent& e, ObjectSummary& s) { s.Add("DebugMenu", e.DebugMenu); }
};

struct DebugMenuClosedEvent {
    engine::Ref<Tovrin::Karrow::Common::DebugMenu> DebugMenu;
    static void Describe(const DebugMenuClosedEvent& e, ObjectSummary& s) { s.Add("DebugMenu", e.DebugMenu); }
};

struct GameParamChangedEvent {
    std::string parameterName;
    AnyValue value;  // the new value
    static void Describe(const GameParamChangedEvent& e, ObjectSummary& s) {
        s.Add("parameterName", e.parameterName).Add("value", e.value);
    }
};

struct GameParamChangeRequestEvent {
    std::string parameterName;
    AnyValue value;  // the value to set
    static void Describe(const GameParamChangeRequestEvent& e, ObjectSummary& s) {
        s.Add("parameterName", e.parameterName).Add("value", e.value);
    }
};

struct GameParamRequestEvent {
    std::string parameterName;
    std::function<void(const AnyValue&)>
        outFunction;  // called during the emission with the value, or nothing
    static void Describe(const GameParamRequestEvent& e, ObjectSummary& s) {
        s.Add("parameterName", e.parameterName).Add("outFunction", e.outFunction);
    }
};

struct RewardedWatchedEvent {
    std::string description;  // the upgrade that the ad paid for
    static void Describe(const RewardedWatchedEvent& e, ObjectSummary& s) {
        s.Add("description", e.description);
    }
};

struct SkipItUsedEvent {
    float skipItCost = 0;
    static void Describe(const SkipItUsedEvent& e, ObjectSummary& s) { s.Add("skipItCost", e.skipItCost); }
};

struct CommandEvent {
    std::vector<std::string> parameters;  // a typed command split at single spaces
    static void Describe(const CommandEvent& e, ObjectSummary& s) { s.Add("parameters", e.parameters); }
};

}  // namespace Tovrin::Karrow::Common
