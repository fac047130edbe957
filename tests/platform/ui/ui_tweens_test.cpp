/*
 * Checks that tweens on UI components reach their targets and cope with a component destroyed
 * halfway.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace engine;

namespace tween_tests {
namespace {

TEST_F(TweenTest, UiConveniencesFadeRecolorAndFill) {
    GameObject& panel = GameObject::Create("panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Image& image = panel.AddComponent<Image>();
    image.SetColor(Color::Red());
    image.SetFillAmount(0);
    Tweens::Fade(group, 0, 0.5f);
    Tweens::Recolor(image, Color::Blue().WithAlpha(0.5f), 0.5f);
    // Linear easing makes the halfway value predictable, 0.25 / 0.5 = 0.5; the other two tweens
    // are compared only at their end.
    Tweens::Fill(image, 1, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4f);
    Seconds(0.25f);
    // Exact comparisons: a finished tween must land on its target itself, without leftover
    // rounding.
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(image.color(), Color::Blue().WithAlpha(0.5f));
    EXPECT_EQ(image.fillAmount(), 1.0f);

    Tweens::Fade(image, 1, 0.5f);
    // From here on the reference is dangling, so only the manager's count may be checked.
    DestroyImmediate(&image);  // the tween ends quietly with its component
    Seconds(0.5f);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

}  // namespace
}  // namespace tween_tests
