#pragma once
// The framework's own persisted entries: the level progress that the progression manager writes
// and the level loader reads.
#include "framework/core/constants.h"
#include "framework/core/player_prefs_entry.h"
#include "platform/core/static_reset.h"

namespace Tovrin::Karrow::Common {

struct PlayerPrefsGateway {
    struct LevelManagement {
        using Keys = Core::Constants::PlayerPrefsKeys;
        static inline PlayerPrefsEntryInt LastSuccessfulLevelIndex{Keys::LastSuccessfulLevelIndex, -1};
        static inline PlayerPrefsEntryBool DidCompleteAtLeastOnce{Keys::DidCompleteAtLeastOnce, false};
        static inline PlayerPrefsEntryInt LastSuccessfulVirtualLevelIndex{
            Keys::LastSuccessfulVirtualLevelIndex, -1};

    private:
        static inline engine::StaticResetRegistration reset{[] {
            LastSuccessfulLevelIndex.OnValueSet.clear();
            DidCompleteAtLeastOnce.OnValueSet.clear();
            LastSuccessfulVirtualLevelIndex.OnValueSet.clear();
        }};
    };
};

}  // namespace Tovrin::Karrow::Common
