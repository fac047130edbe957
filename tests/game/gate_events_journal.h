/*
 * Turns events from six buses into plain text lines, so that a test can compare a whole run of
 * payouts with one expected list. A journal listens from its construction to its destruction, and
 * both go through the same Listen call, so the added and removed listeners match. It has to exist
 * before the action under test, since earlier events are not recorded. Each handler appends one
 * line and ignores the sender.
 */
#pragma once
// Records what gates and track pieces tell the gun and the belts, in the order it goes out:
// "AddNewMinute 3", "AddNewPin 2", "LevelUpPin 1", "UpgradeCommand Speed 2.5", "NextClock",
// "FillingCollected <object name>".
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "game/track/filling_collectible.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"

namespace game_tests {

struct GateEventsJournal {
    std::vector<std::string> lines;

    GateEventsJournal() { Listen(true); }
    ~GateEventsJournal() { Listen(false); }
    // The listeners hold this object's address. A copy would not be registered itself, yet its
    // destructor would still try to remove listeners.
    GateEventsJournal(const GateEventsJournal&) = delete;

    void Listen(bool on) {
        using Tovrin::Karrow::Common::EventBus;
        using Tovrin::Karrow::Common::EventListener;
        using namespace Tovrin::Game;
        // The first argument is an empty tag that only carries the bus type, so one lambda can
        // reach the static functions of six different buses without a bus object.
        auto hook = [on](auto bus, auto listener) {
            if (on)
                decltype(bus)::type::AddListener(listener);
            else
                decltype(bus)::type::RemoveListener(listener);
        };
        // On removal a new listener is built from the same object and method, so a handler changed
        // here changes on both sides.
        hook(std::type_identity<EventBus<AddNewMinuteEvent>>{},
             EventListener<AddNewMinuteEvent>{this, &GateEventsJournal::OnMinute});
        hook(std::type_identity<EventBus<AddNewPinEvent>>{},
             EventListener<AddNewPinEvent>{this, &GateEventsJournal::OnPin});
        hook(std::type_identity<EventBus<LevelUpPinEvent>>{},
             EventListener<LevelUpPinEvent>{this, &GateEventsJournal::OnLevelUpPin});
        hook(std::type_identity<EventBus<UpgradeCommandEvent>>{},
             EventListener<UpgradeCommandEvent>{this, &GateEventsJournal::OnCommand});
        hook(std::type_identity<EventBus<NextClockEvent>>{},
             EventListener<NextClockEvent>{this, &GateEventsJournal::OnNextClock});
        hook(std::type_identity<EventBus<FillingCollectibleCollectedEvent>>{},
             EventListener<FillingCollectibleCollectedEvent>{this, &GateEventsJournal::OnFilling});
    }

    void OnMinute(engine::Object*, const Tovrin::Game::AddNewMinuteEvent& e) {
        lines.push_back("AddNewMinute " + std::to_string(e.newMinuteCount));
    }
    void OnPin(engine::Object*, const Tovrin::Game::AddNewPinEvent& e) {
        lines.push_back("AddNewPin " + std::to_string(e.NewPinCount));
    }
    void OnLevelUpPin(engine::Object*, const Tovrin::Game::LevelUpPinEvent& e) {
        lines.push_back("LevelUpPin " + std::to_string(e.PinLevel));
    }
    void OnCommand(engine::Object*, const Tovrin::Game::UpgradeCommandEvent& e) {
        // Gives "15" or "2.5", where std::to_string would write six decimals for a floating-point
        // value.
        lines.push_back("UpgradeCommand " + e.upgradeName + " " + engine::ToString(e.value));
    }
    void OnNextClock(engine::Object*, const Tovrin::Game::NextClockEvent&) { lines.push_back("NextClock"); }
    void OnFilling(engine::Object*, const Tovrin::Game::FillingCollectibleCollectedEvent& e) {
        // The name is copied into the line, so the entry stays valid after the collectible is
        // destroyed. An event without a collectible reads "none".
        lines.push_back("FillingCollected " + (e.fillingCollectible
                                                   ? e.fillingCollectible->gameObject().name()
                                                   : std::string("none")));
    }
};

}  // namespace game_tests
