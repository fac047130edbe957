#pragma once
// The runner game's own events: gates adding minute hands and pins, collectibles, the finish line
// and the end of the game, clocks and upgrade gates, and the next-level button.
#include <string>

#include "framework/core/object_summary.h"

namespace Tovrin::Game {

class FillingCollectible;

struct AddNewMinuteEvent {
    int newMinuteCount = 0;  // minute hands to add
    static void Describe(const AddNewMinuteEvent& e, Karrow::Common::ObjectSummary& s) {
        s.Add("newMinuteCount", e.newMinuteCount);
    }
};

struct AddNewPinEvent {
    int NewPinCount = 0;  // pins to add
    static void Describe(const AddNewPinEvent& e, Karrow::Common::ObjectSummary& s) {
        s.Add("NewPinCount", e.NewPinCount);
    }
};

struct LevelUpPinEvent {
    int PinLevel = 0;  // power added to every pin; 0 changes nothing
    static void Describe(const LevelUpPinEvent& e, Karrow::Common::ObjectSummary& s) {
        s.Add("PinLevel", e.PinLevel);
    }
};

struct CollectibleCollectedEvent {
    std::string collectibleName;
    static void Describe(const CollectibleCollectedEvent& e, Karrow::Common::ObjectSummary& s) {
        s.Add("collectibleName", e.collectibleName);
    }
};

struct FillingCollectibleCollectedEvent {
    engine::Ref<Tovrin::Game::FillingCollectible> fillingCollectible;
    static void Describe(const FillingCollectibleCollectedEvent& e, Karrow::Common::ObjectSummary& s) {
        s.Add("fillingCollectible", e.fillingCollectible);
    }
};

struct FillingCollectibleAddedToGateEvent {
    float fillValue = 0;
    static void Describe(const FillingCollectibleAddedToGateEvent& e, Karrow::Common::ObjectSummary& s) {
        s.Add("fillValue", e.fillValue);
    }
};

struct FinishLineCrossedEvent {};
struct GameFinishEvent {};
struct NextClockEvent {};

struct UpgradeCommandEvent {
    std::string upgradeName;  // e.g. "Speed", "Distance"
    float value = 0;
    static void Describe(const UpgradeCommandEvent& e, Karrow::Common::ObjectSummary& s) {
        s.Add("upgradeName", e.upgradeName).Add("value", e.value);
    }
};

}  // namespace Tovrin::Game

namespace Tovrin::Game::Events {
struct NextLevelButtonClickedEvent {};
}  // namespace Tovrin::Game::Events
