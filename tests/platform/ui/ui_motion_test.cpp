/*
 * Checks a fade-out that restarts whenever its object is activated. The test steps whole frames at
 * 60 per second and reads the alpha of the canvas group on the same object.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_motion.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

class UiMotionTest : public ui_test::UiTest {};

TEST_F(UiMotionTest, AFadingHintShowsForAWhileEachTimeItAppearsThenFadesAway) {
    engine::GameObject& canvas = Canvas("Canvas");
    engine::GameObject& hint = Box("Hint", canvas, {540, 200}, {400, 90});
    auto& group = hint.AddComponent<engine::CanvasGroup>();
    auto& fade = hint.AddComponent<engine::UiFadeOut>();
    fade.after = 1;
    fade.duration = 0.5f;
    // The object has to be inactive here, so that the later SetActive(true) is a real activation
    // that starts the wait.
    hint.SetActive(false);

    group.SetAlpha(0);  // as a previous showing left it
    hint.SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "shown the moment it appears";
    Frames(54);  // 0.9 s
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    Frames(21);  // 1.25 s: half way out
    // One frame moves the alpha by 1/30, so the tolerance allows for a single frame of difference.
    EXPECT_NEAR(group.alpha(), 0.5f, 0.04f);
    Frames(30);
    EXPECT_FLOAT_EQ(group.alpha(), 0) << "gone, and stays gone";

    hint.SetActive(false);
    hint.SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "each showing starts over";
}

}  // namespace
