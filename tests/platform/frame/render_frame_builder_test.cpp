/*
 * Builds small scenes from code and checks the RenderFrame that RenderFrameBuilder makes of them:
 * which meshes are drawn, with which materials, and what camera, light, text and particle data
 * goes along. Build has two forms, one that fills a frame passed in and one that returns a new
 * frame. The first is used to show that a rebuild replaces the scene lists and keeps the UI list.
 * The last test leaves the builder aside and checks that the camera's projection and picking undo
 * each other.
 */
#include <gtest/gtest.h>

#include "platform/frame/render_frame_builder.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/text_mesh.h"
#include "platform/input/screen.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class RenderFrameBuilderTest : public testing_support::EngineTest {
protected:
    // Creates an object with a renderer for one primitive. No material is set, so a test that
    // needs one sets it itself.
    MeshRenderer& Mesh(const char* name, PrimitiveMesh mesh, Transform* parent = nullptr) {
        auto& r = GameObject::Create(name, parent).AddComponent<MeshRenderer>();
        r.mesh = mesh;
        return r;
    }
};

// Two ways of hiding are covered: an inactive parent, which hides an active child, and a renderer
// switched off by itself.
TEST_F(RenderFrameBuilderTest, DrawsActiveEnabledRenderersOnly) {
    MeshRenderer& shown = Mesh("Shown", PrimitiveMesh::Capsule);
    shown.transform().SetPosition({1, 2, 3});
    shown.material()->SetColor("_BaseColor", Color::Green());
    shown.castShadows = false;

    GameObject& hiddenParent = GameObject::Create("HiddenParent");
    Mesh("UnderHidden", PrimitiveMesh::Cube, &hiddenParent.transform());
    hiddenParent.SetActive(false);
    Mesh("Disabled", PrimitiveMesh::Sphere).SetEnabled(false);

    RenderFrame frame;
    frame.ui.emplace_back();  // the UI toolkit's part is left alone
    RenderFrameBuilder::Build(frame);
    ASSERT_EQ(frame.meshes.size(), 1u);
    const MeshDraw& d = frame.meshes[0];
    EXPECT_EQ(d.mesh, PrimitiveMesh::Capsule);
    EXPECT_EQ(d.model.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(d.material.baseColor, Color::Green());
    EXPECT_FALSE(d.castShadow);
    EXPECT_EQ(frame.ui.size(), 1u);

    hiddenParent.SetActive(true);
    // With the parent active again, the count goes from 1 to 2: Shown and UnderHidden. Appending
    // to the old list would give 3, and the disabled sphere is still left out.
    RenderFrameBuilder::Build(frame);
    EXPECT_EQ(frame.meshes.size(), 2u) << "rebuilding replaces the previous lists";
}

// Slot 1 is filled while slot 0 stays empty, so the bar has two slots and its one mesh is drawn
// twice, in slot order.
TEST_F(RenderFrameBuilderTest, EachMaterialSlotDrawsTheMeshOnce) {
    MeshRenderer& bar = Mesh("Bar", PrimitiveMesh::Cube);
    Material fill;
    fill.transparent = true;
    fill.emissionOffset = {0, 0.5f};
    bar.SetSharedMaterial(1, &fill);
    const RenderFrame frame = RenderFrameBuilder::Build();
    ASSERT_EQ(frame.meshes.size(), 2u);
    EXPECT_FALSE(frame.meshes[0].material.transparent) << "an empty slot draws plain white";
    EXPECT_TRUE(frame.meshes[1].material.transparent);
    EXPECT_EQ(frame.meshes[1].material.emissionOffset, Vector2(0, 0.5f));
}

TEST_F(RenderFrameBuilderTest, CameraLightTextAndParticles) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    // The tag decides which camera the frame uses, since the scene also holds an untagged one with
    // default settings.
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 50;
    camera.backgroundColor = Color::Black();
    cameraObject.transform().SetPosition({0, 5, -10});
    GameObject::Create("Other Camera").AddComponent<Camera>();

    auto& light = GameObject::Create("Sun").AddComponent<Light>();
    // A turn of 90 degrees about x points the light's forward axis straight down, the direction
    // checked below.
    light.transform().SetEulerAngles({90, 0, 0});
    light.ambientColor = Color::Gray();

    auto& label = GameObject::Create("Label").AddComponent<TextMesh>();
    // Markup splits the text into spans: "Level " in the label's own colour and "3" in red. The
    // plain label below has no markup, so its spans stay empty and its text is carried whole.
    label.text = "Level <color=red>3</color>";
    auto& plain = GameObject::Create("Plain").AddComponent<TextMesh>();
    plain.text = "x2";

    auto& sparks = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
    // With the steady rate at 0, the burst is the sole source of particles, so the count after one
    // frame is exactly 4.
    sparks.burstCount = 4;
    sparks.rateOverTime = 0;
    sparks.additive = true;
    Frames(1);

    const RenderFrame frame = RenderFrameBuilder::Build();
    EXPECT_EQ(frame.camera.position, Vector3(0, 5, -10));
    EXPECT_EQ(frame.camera.fieldOfView, 50);
    EXPECT_EQ(frame.camera.clearColor, Color::Black());
    // Compared with a tolerance, because the direction comes from a rotation and carries rounding
    // error.
    EXPECT_TRUE(Approximately(frame.light.direction, Vector3::Down(), 1e-5f));
    EXPECT_EQ(frame.light.ambient, Color::Gray());
    EXPECT_FALSE(frame.fog.enabled);

    ASSERT_EQ(frame.texts.size(), 2u);
    ASSERT_EQ(frame.texts[0].spans.size(), 2u);
    EXPECT_EQ(frame.texts[0].spans[0].text, "Level ");
    EXPECT_EQ(frame.texts[0].spans[1].color, Color::Red());
    EXPECT_TRUE(frame.texts[1].spans.empty());
    EXPECT_EQ(frame.texts[1].text, "x2");

    ASSERT_EQ(frame.particles.size(), 4u);
    EXPECT_TRUE(frame.particles[0].additive);
}

TEST_F(RenderFrameBuilderTest, CameraProjectsAndPicksConsistently) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.transform().SetPositionAndRotation({0, 8, -6}, Quaternion::Euler(40, 10, 0));
    const Vector2 screen{1080, 1920};

    // A point 12 units straight ahead must land in the middle of the 1080 by 1920 screen, at (540,
    // 960), with its z holding the distance of 12.
    const Vector3 ahead = camera.transform().position() + camera.transform().forward() * 12;
    const Vector3 centre = camera.WorldToScreenPoint(ahead, screen);
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
    EXPECT_NEAR(centre.z, 12, 1e-4f);

    // A pixel's ray passes through the world point that projects to it, above it is up on screen.
    const Vector3 point{2, 1, 9};
    const Vector3 pixel = camera.WorldToScreenPoint(point, screen);
    const Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y}, screen);
    // The dot product gives how far along the ray the point lies, measured from the ray's own
    // origin. The test therefore need not assume that the ray starts at the camera's position.
    const float along = Vector3::Dot(point - ray.origin, ray.direction);
    EXPECT_TRUE(Approximately(ray.GetPoint(along), point, 1e-3f));
    EXPECT_TRUE(Approximately(camera.ScreenToWorldPoint(pixel, screen), point, 1e-3f));
    // Moving the point along the camera's up axis must raise y, so pixel coordinates grow upwards.
    // An image with y flipped in both directions would pass the round trip above but fail here.
    EXPECT_GT(camera.WorldToScreenPoint(point + camera.transform().up(), screen).y, pixel.y);

    // Without a size, the Screen's.
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).x, Screen::width() / 2.0f, 1e-2f);
}

}  // namespace
