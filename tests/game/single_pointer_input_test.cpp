/*
 * Checks how touches on the steering surface become start, drag and end calls. Each test sends
 * fingers through the game fixture, and probes write what they receive into one shared log, so the
 * order between listeners is visible as well as the values. A press belongs to one finger until it
 * is lifted or the handler is disabled. Drags are measured in inches from the point of the press,
 * which makes them depend on the screen's density. Listeners may join, leave or be destroyed at
 * any time without seeing an unmatched start or end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/input/single_pointer_runner_input_handler.h"
#include "platform/reflect/reflect.h"
#include "tests/game/game_fixture.h"

namespace game_tests {
namespace {

using engine::Vector2;
using testing::ElementsAre;
using Tovrin::Common::Input::ISinglePointerRunnerInputListener;
using Tovrin::Common::Input::SinglePointerRunnerInputHandler;

// Writes "<name>:start", "<name>:drag x,y" (inches) and "<name>:end" into a shared log.
class ListenerProbe final : public engine::Behaviour, public ISinglePointerRunnerInputListener {
    CLOCKRUN_OBJECT_INLINE(ListenerProbe, engine::Behaviour)
public:
    // Must be set before the first event, because Write dereferences it unchecked; Listener() does
    // this right after creating the probe.
    std::vector<std::string>* log = nullptr;

    void OnInputStart() override { Write("start"); }
    void OnDrag(Vector2 d) override {
        char text[64];
        // Three significant digits without trailing zeros hide float noise, so 200 pixels read as
        // 0.5 and -40 as -0.1.
        std::snprintf(text, sizeof text, "drag %.3g,%.3g", d.x, d.y);
        Write(text);
    }
    void OnInputEnd() override { Write("end"); }

private:
    void Write(const std::string& what) { log->push_back(gameObject().name() + ":" + what); }
};

class SinglePointerInputTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        handler = &SteeringSurface();
    }
    ListenerProbe& Listener(const std::string& name) {
        // Each call makes a new object, even for a name already used, and the name is what marks
        // the probe's lines in the log.
        auto& probe = engine::GameObject::Create(name).AddComponent<ListenerProbe>();
        probe.log = &log;
        return probe;
    }

    SinglePointerRunnerInputHandler* handler = nullptr;
    std::vector<std::string> log;
    const Vector2 centre{540, 960};
};

TEST_F(SinglePointerInputTest, AGestureReachesListenersNewestFirstAsInchesSincePress) {
    handler->AddListener(Listener("a"));
    handler->AddListener(Listener("b"));
    Down(1, centre);
    EXPECT_TRUE(handler->Input());
    Move(1, centre + Vector2{200, -40});
    // Offsets count from the press and not from the previous move: at 400 pixels per inch this is
    // -100 / 400 = -0.25, where a step from the last point would give -0.75.
    Move(1, centre + Vector2{-100, 0});
    // On release each listener gets the last drag and its end together before the next listener's
    // turn, unlike a move, which passes through all listeners once.
    Up(1);
    EXPECT_FALSE(handler->Input());
    EXPECT_THAT(log, ElementsAre("b:start", "a:start",                  //
                                 "b:drag 0.5,-0.1", "a:drag 0.5,-0.1",  //
                                 "b:drag -0.25,0", "a:drag -0.25,0",    //
                                 "b:drag -0.25,0", "b:end", "a:drag -0.25,0", "a:end"));
}

TEST_F(SinglePointerInputTest, ASecondFingerChangesNothingUntilTheFirstIsLifted) {
    handler->AddListener(Listener("a"));
    Down(1, centre);
    Down(2, centre + Vector2{300, 0});
    // The second finger moves and lifts while the first still holds the surface, so neither a drag
    // nor an end may reach the log.
    Move(2, centre + Vector2{-300, 0});
    Up(2);
    EXPECT_THAT(log, ElementsAre("a:start"));
    EXPECT_TRUE(handler->Input());

    // 40 / 400 gives 0.1. The release repeats that value before the end, which is why the drag
    // appears twice.
    Move(1, centre + Vector2{40, 0});
    Up(1);
    EXPECT_THAT(log, ElementsAre("a:start", "a:drag 0.1,0", "a:drag 0.1,0", "a:end"));
    Down(2, centre);
    EXPECT_EQ(log.back(), "a:start") << "once free, any finger may take over";
}

TEST_F(SinglePointerInputTest, DisablingMidDragEndsTheGestureWithAZeroDragOnce) {
    handler->AddListener(Listener("a"));
    Down(1, centre);
    Move(1, centre + Vector2{200, 0});
    // The closing drag is zero here, not the last 0.5 that a normal release would repeat, so a
    // listener is left with no steering.
    handler->SetEnabled(false);
    EXPECT_FALSE(handler->Input());
    EXPECT_THAT(log, ElementsAre("a:start", "a:drag 0.5,0", "a:drag 0,0", "a:end"));

    // The finger goes on and lifts while the handler is off, then again after it is back on.
    Move(1, centre + Vector2{400, 0});
    // The finger is still down at this point. Turning the handler on must not adopt it; only a
    // fresh press starts a gesture.
    handler->SetEnabled(true);
    Move(1, centre + Vector2{300, 0});
    Up(1);
    EXPECT_EQ(log.size(), 4u) << "the old press never comes back to life";
    Down(1, centre);
    EXPECT_EQ(log.back(), "a:start");
}

TEST_F(SinglePointerInputTest, ListenersJoiningOrLeavingMidPressGetTheMatchingStartOrEnd) {
    auto& early = Listener("early");
    handler->AddListener(early);
    Down(1, centre);
    // A listener that joins during a press gets its start at once, so the end that follows later
    // has a partner.
    handler->AddListener(Listener("late"));
    EXPECT_THAT(log, ElementsAre("early:start", "late:start"));
    // Leaving gives only the end, with no closing drag. The remaining listener still gets a zero
    // drag on release, as the finger never moved.
    handler->RemoveListener(early);
    EXPECT_EQ(log.back(), "early:end");
    Up(1);
    EXPECT_THAT(log, ElementsAre("early:start", "late:start", "early:end", "late:drag 0,0", "late:end"));

    log.clear();
    handler->AddListener(early);
    handler->RemoveListener(early);
    EXPECT_TRUE(log.empty()) << "no finger down: nothing to start or end";
}

TEST_F(SinglePointerInputTest, DestroyedListenersAreSkippedAndLetGo) {
    handler->AddListener(Listener("kept"));
    // One runner per level joins the surface, which outlives them all; a listener's liveness
    // handle stays alive as long as the surface still holds it.
    std::vector<std::weak_ptr<engine::detail::Liveness>> gone;
    for (int level = 0; level < 50; ++level) {
        auto& runner = Listener("gone");
        handler->AddListener(runner);
        // A weak pointer does not keep the handle alive, so the test can watch whether the surface
        // has let go of it.
        gone.push_back(runner.Liveness());
        // The runner is destroyed without RemoveListener, so the surface has to notice by itself
        // that the listener is gone.
        engine::DestroyImmediate(&runner.gameObject());
        Frames(1);
    }
    Down(1, centre);
    Up(1);
    EXPECT_THAT(log, ElementsAre("kept:start", "kept:drag 0,0", "kept:end"));
    // One handle may remain, since the surface may drop a dead listener only at some later step.
    // What must not happen is that the number grows with the 50 levels.
    EXPECT_LE(std::count_if(gone.begin(), gone.end(), [](const auto& w) { return !w.expired(); }), 1);
}

TEST_F(SinglePointerInputTest, AScreenWithoutADensityGivesAFiniteDrag) {
    // Inches are pixels divided by the density, so a density of 0 used as it is would make the
    // drag infinite.
    engine::Screen::Set(1080, 1920, 0);
    handler->AddListener(Listener("a"));
    Down(1, centre);
    Move(1, centre + Vector2{80, 0});
    EXPECT_EQ(log.back(), "a:drag 0.5,0") << "80 px at the fallback 160 dpi";
}

}  // namespace
}  // namespace game_tests
