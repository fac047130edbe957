/*
 * Checks that pauses are held per owner: the time scale reads 0 while at least one owner holds a
 * pause, and a scale set meanwhile is stored until the last one lets go.
 */
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/runtime/pause.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Pause;
using engine::Time;

class PauseTest : public testing_support::EngineTest {};

TEST_F(PauseTest, TheGameRunsAgainOnlyWhenTheLastOwnerReleases) {
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    Time::SetTimeScale(0.5f);
    Pause::Take(a);
    Pause::Take(a);  // still one pause
    Pause::Take(b);
    EXPECT_EQ(Time::timeScale(), 0);
    Pause::Release(a);
    Pause::Release(a);  // not held any more: nothing
    EXPECT_EQ(Time::timeScale(), 0) << "b still holds one";
    Time::SetTimeScale(2);  // while paused: the scale to resume with
    EXPECT_EQ(Time::timeScale(), 0);
    Pause::Release(b);
    // The result is 2, not the 0.5 in force when the pause began, because the later SetTimeScale
    // replaced the stored value.
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_FALSE(Pause::IsPaused());
}

TEST_F(PauseTest, AnOwnerDestroyedWithoutReleasingHoldsNoPause) {
    engine::GameObject& a = engine::GameObject::Create("A");
    Pause::Take(a);
    engine::DestroyImmediate(&a);
    EXPECT_FALSE(Pause::IsPaused());
    // No scale was set here, so time resumes at 1.
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
