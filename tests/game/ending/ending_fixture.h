/*
 * Builds the scene as JSON text, loads it through the engine and hands the tests the live clock,
 * its hand and a record of what was emitted. Mark and Target each return the text of one object;
 * LoadClock joins them, writes the scene file, loads it, finds the two scripts by type and
 * connects the journal. SetUp writes the animator controller first, because the targets name its
 * path. A test has to call LoadClock before the other helpers that read the clock or the hand,
 * since both pointers are null until then.
 */
#pragma once
// A big clock as a level's data lays it out, loaded as a scene: the clock with three looks, a hand
// (a long trigger box from the pivot along its local y) and five marks at 210 to 330 degrees on the
// hand's sweep, each with its label; three pop-up targets whose animator has the three target
// triggers and no transitions, so the triggers a test sets stay readable; the countdown label.
// A journal keeps the coins paid and the GameFinishEvents.
#include <cmath>
#include <string>
#include <vector>

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "framework/core/upgrade_system_events.h"
#include "game/clock_level.h"
#include "game/ending/ending_clock_hand_script.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/ending/ending_target.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"
#include "tests/game/game_fixture.h"

namespace ending_tests {

using Tovrin::Karrow::Common::EventBus;

struct EndingJournal {
    std::vector<int> gold;  // every "Gold" payout, in order
    int finishes = 0;
    float timerAtFinish = 0;
    double fixedTimeAtFinish = 0;
    std::string labelAtFinish;
    // Must be set before a finish can arrive, because OnFinish reads through it without a check.
    const Tovrin::Game::EndingClockManagerScript* clock = nullptr;

    // The listeners are bound to this object's address, so the journal has to stay in place while
    // events can still reach it.
    void Listen() {
        EventBus<Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent>::AddListener(
            {this, &EndingJournal::OnGold});
        EventBus<Tovrin::Game::GameFinishEvent>::AddListener({this, &EndingJournal::OnFinish});
    }
    void OnGold(engine::Object*, const Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent& e) {
        if (e.resourceName == "Gold") gold.push_back(static_cast<int>(e.valueChange));
    }
    // Runs during the emit, so it sees the timer and label as they are at that moment. A later
    // finish overwrites the values, and only the count tells that there was more than one.
    void OnFinish(engine::Object*, const Tovrin::Game::GameFinishEvent&) {
        ++finishes;
        timerAtFinish = clock->countdownTimer;
        fixedTimeAtFinish = engine::Time::State().fixedTime;
        labelAtFinish = clock->timerText->text;
    }
    int Total() const {
        int sum = 0;
        for (int g : gold) sum += g;
        return sum;
    }
};

// The name doubles as the id, and the label's id is the name plus "Label"; LoadClock's reference
// lists depend on both. The text goes into the JSON unescaped, so it must hold no quotes. The
// hand's box reaches from 0 to 3 along its y, which puts radius 2.5 near the tip. At 270 degrees
// the sine is -1 and the cosine 0, so the mark sits at (2.5, 0).
inline std::string Mark(const std::string& name, const std::string& tag, float degrees) {
    // Where the hand's tip region passes at that angle: (0, 2.5, 0) turned about z.
    const float r = 2.5f, a = degrees * 3.14159265f / 180;
    const std::string x = std::to_string(-r * std::sin(a)), y = std::to_string(r * std::cos(a));
    return R"({ "name": ")" + name + R"(", "id": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" +
           x + ", " + y +
           R"(, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4, 0.4] } ],
      "children": [ { "name": "Label", "id": ")" +
           name + R"(Label", "components": [ { "type": "TextMesh", "text": "?" } ] } ] })";
}

// Places targets 0, 1 and 2 at x = -2, 0 and 2. The animator is on the root, which the clock's
// list refers to, while EndingTarget is on the child; tests therefore look for it among the
// children.
inline std::string Target(int i) {
    const std::string n = std::to_string(i);
    return R"({ "name": "Target)" + n + R"(", "id": "target)" + n + R"(", "position": [)" +
           std::to_string(i * 2 - 2) +
           R"(, 0, -5], "components": [ { "type": "Animator", "controller": "animators/Target.controller.json" } ],
      "children": [ { "name": "Body", "components": [ { "type": "BoxCollider", "isTrigger": true },
                                                      { "type": "EndingTarget" } ] } ] })";
}

constexpr const char* kTargetController = R"({ "type": "AnimatorController",
  "parameters": [ { "name": "TargetOpen", "type": "Trigger" }, { "name": "TargetHit", "type": "Trigger" },
                  { "name": "TargetClose", "type": "Trigger" } ],
  "states": [ { "name": "Idle", "clip": { "length": 1 } } ] })";

class EndingTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteData("animators/Target.controller.json", kTargetController);
    }

    // Stores the clock level, then loads the big clock; `clockFields` go onto its component.
    void LoadClock(int clockLevel = 0, const std::string& clockFields = "") {
        // Stored before the scene loads, so the clock finds the level when it starts. The default
        // argument writes a real 0; only kNoStoredLevel leaves the store as it was.
        if (clockLevel != kNoStoredLevel)
            engine::Settings::Store().SetInt(Tovrin::Game::ClockLevel::kKey, clockLevel);
        // The order follows the hand's way up from rest at 180 and matches the two lists below, so
        // index i means the same mark in both.
        std::string marks = Mark("Double", "double", 210) + "," + Mark("Triple", "triple", 240) + "," +
                            Mark("Quadra", "quadra", 270) + "," + Mark("Penta", "penta", 300) + "," +
                            Mark("Hexa", "hexa", 330);
        // `clockFields` is pasted straight after the last list, so text that isn't empty has to
        // begin with a comma.
        WriteData(
            "scenes/Ending.scene.json", R"({ "objects": [ { "name": "Ending", "id": "clock", "components": [
            { "type": "EndingClockManagerScript", "handTransform": "hand", "timerText": "timer", "FullClock": "full",
              "_targetList": ["target0", "target1", "target2"],
              "TxtColliders": ["Double", "Triple", "Quadra", "Penta", "Hexa"],
              "MultTxts": ["DoubleLabel", "TripleLabel", "QuadraLabel", "PentaLabel", "HexaLabel"],
              "ClockVisuals": ["look0", "look1", "look2"])" +
                                            clockFields + R"( } ],
          "children": [
            { "name": "FullClock", "id": "full", "children": [
                { "name": "Look0", "id": "look0" }, { "name": "Look1", "id": "look1" }, { "name": "Look2", "id": "look2" },
                { "name": "Hand", "id": "hand", "rotation": [0, 0, 180], "components": [
                    { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [0.2, 3, 0.2] },
                    { "type": "EndingClockHandScript", "EndMoneyTXT": "money", "BigClock": "clock" } ] },
                { "name": "Money", "id": "money", "components": [ { "type": "TextMesh", "text": "0" } ] },
                )" + marks + R"( ] },
            { "name": "Targets", "children": [ )" +
                                            Target(0) + "," + Target(1) + "," + Target(2) + R"( ] },
            { "name": "Timer", "id": "timer", "components": [ { "type": "TextMesh", "text": "10" } ] } ] } ] })");
        engine().scenes().LoadSceneImmediate("scenes/Ending.scene.json");
        clock = engine().FindObjectOfType<Tovrin::Game::EndingClockManagerScript>();
        hand = engine().FindObjectOfType<Tovrin::Game::EndingClockHandScript>();
        // The clock is set before listening starts, and listening starts before the first frame,
        // so nothing emitted in that frame is lost.
        journal.clock = clock;
        journal.Listen();
        Frames(1);
    }
    // Far from the small negative levels that tests store on purpose, such as -3.
    static constexpr int kNoStoredLevel = -1000;

    // Emits the event directly, with no sender, so no runner or finish line object is needed.
    void CrossFinishLine() { EventBus<Tovrin::Game::FinishLineCrossedEvent>::Emit(nullptr, {}); }
    // Pushes the hand to the top until `done`, one push per frame; false after 10 s.
    template <typename Done>
    bool PushHandUntil(Done done) {
        // The condition is tested before each push, so one that already holds moves nothing. It is
        // asked once more after the loop, which lets the last frame count, so `done` must be
        // repeatable.
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            clock->RotateHand(360);
            Frames(1);
        }
        return done();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& label : clock->MultTxts) out.push_back(label->text);
        return out;
    }
    // Gives the index of the single active look, -1 when none is active and -2 when several are,
    // so a look left on beside the right one fails the comparison.
    int ShownLook() const {
        int shown = -1;
        for (size_t i = 0; i < clock->ClockVisuals.size(); ++i)
            if (clock->ClockVisuals[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    engine::Collider& HandCollider() const { return *hand->GetComponent<engine::Collider>(); }
    // Reads the raw setting without bringing it into range; -1 means that no level is stored,
    // which keeps that case apart from a stored 0.
    int StoredLevel() const { return engine::Settings::Store().GetInt(Tovrin::Game::ClockLevel::kKey, -1); }

    Tovrin::Game::EndingClockManagerScript* clock = nullptr;
    Tovrin::Game::EndingClockHandScript* hand = nullptr;
    EndingJournal journal;
};

}  // namespace ending_tests
