/*
 * Checks the tween status helper through a tween's start, pause, resume and end, and the colour
 * helpers that replace alpha while keeping red, green and blue.
 */
#include <gtest/gtest.h>

#include "framework/core/tween_utils.h"
#include "framework/core/ui_extensions.h"
#include "framework/core/value_extensions.h"
#include "platform/tween/tweens.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;

using TweenAndUiHelpersTest = CoreTest;

TEST_F(TweenAndUiHelpersTest, IsActiveAndPlayingFollowsTheTweensLife) {
    // An empty reference counts as not playing, so callers can ask before any tween was started.
    EXPECT_FALSE(Utils::IsActiveAndPlaying(engine::TweenRef{}));
    engine::GameObject& o = engine::GameObject::Create("mover");
    engine::TweenHandle move = engine::Tweens::Move(o.transform(), {1, 0, 0}, 0.5f);
    Frames(2);
    EXPECT_TRUE(Utils::IsActiveAndPlaying(move));
    move.Pause();
    EXPECT_FALSE(Utils::IsActiveAndPlaying(move));
    move.Play();
    // Long enough for the 0.5 s move to finish; a finished tween reports false just like a paused
    // one.
    Frames(60);
    EXPECT_FALSE(Utils::IsActiveAndPlaying(move));
}

TEST_F(TweenAndUiHelpersTest, SetColorAlphaKeepsTheColour) {
    auto& image = engine::GameObject::Create("image").AddComponent<engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    Extensions::SetColorAlpha(image, 0.25f);
    EXPECT_EQ(image.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    // WithAlpha returns a changed colour, whereas SetColorAlpha writes to the image it is given.
    EXPECT_EQ(Extensions::WithAlpha(engine::Color::Red(), 0), engine::Color(1, 0, 0, 0));
}

}  // namespace core_tests
