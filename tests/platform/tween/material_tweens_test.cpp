/*
 * Runs an offset tween and a colour tween on one material side by side and checks them midway and
 * at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/material.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace engine;

namespace tween_tests {
namespace {

TEST_F(TweenTest, MaterialColourAndTextureOffset) {
    auto material = std::make_unique<Material>();
    Tweens::TextureOffset(*material, "_BaseMap", {-2, 0}, 1).SetEase(Ease::Linear);
    Tweens::Recolor(*material, "_EmissionColor", Color::White(), 1);
    Seconds(0.5f);
    // Linear easing puts half of the one second at half of -2.
    EXPECT_NEAR(material->GetTextureOffset("_BaseMap").x, -1.0f, 1e-4f);
    Seconds(0.5f);
    EXPECT_EQ(material->mainTextureOffset(), Vector2(-2, 0));
    EXPECT_EQ(material->emissionColor, Color::White());
}

}  // namespace
}  // namespace tween_tests
