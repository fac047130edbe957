// A texture scroller moves its renderer's own copy of the material, wrapping the offset, with the
// game's time or, when told, the unscaled time.
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/texture_scroller.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector2;

// Builds a belt whose renderer starts out with a shared material, so a test can compare what is
// drawn with the material that other renderers could be using.
class TextureScrollerTest : public testing_support::EngineTest {
protected:
    // Remembers the renderer in the fixture and returns the scroller, so a test can change its
    // settings before running frames.
    engine::TextureScroller& Belt(Vector2 speed) {
        engine::GameObject& belt = engine::GameObject::Create("Belt");
        renderer = &belt.AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(&shared);
        auto& scroller = belt.AddComponent<engine::TextureScroller>();
        scroller.speed = speed;
        return scroller;
    }
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }

    engine::Material shared;
    engine::MeshRenderer* renderer = nullptr;
};

// Thirty frames are half a second, so the offset moves by 0.25 in x and by -0.125 in y, which
// wraps to 0.875. The drawn material must be another object than the shared one, whose offset
// stays at 0.
TEST_F(TextureScrollerTest, ScrollsTheRenderersOwnMaterialAndWrapsTheOffset) {
    Belt({0.5f, -0.25f}).scrollEmission = true;
    Frames(30);  // half a second
    const engine::Material* drawn = renderer->DrawnMaterial(0);
    ASSERT_NE(drawn, &shared);
    ExpectNear(drawn->baseMapOffset, {0.25f, 0.875f});
    ExpectNear(drawn->emissionOffset, {0.25f, 0.875f});
    ExpectNear(shared.baseMapOffset, {0, 0});
}

// At time scale 0 the first six frames move nothing. With unscaled time the next six, a tenth of a
// second, move y by 0.1, so the paused frames were not saved up and added later.
TEST_F(TextureScrollerTest, FollowsTheTimeScaleUnlessToldToUseUnscaledTime) {
    engine::TextureScroller& scroller = Belt({0, 1});
    engine::Time::SetTimeScale(0);
    Frames(6);
    ExpectNear(renderer->DrawnMaterial(0)->baseMapOffset, {0, 0});
    ExpectNear(renderer->DrawnMaterial(0)->emissionOffset, {0, 0});
    scroller.unscaledTime = true;
    Frames(6);
    ExpectNear(renderer->DrawnMaterial(0)->baseMapOffset, {0, 0.1f});
}

}  // namespace
