/*
 * Composes one synthetic frame from nothing but a frame index and a screen size, so equal inputs
 * give equal content. BuildCheckFrame fills the 3D part first and the UI second, both appending to
 * the same RenderFrame. World motion derives from the index taken as sixtieths of a second, never
 * from a clock, which makes a screenshot of a given frame repeatable. UI sizes follow the screen
 * width, while the hint and the button are placed by fractions of the height.
 */
#include "platform/sdl/check/check_scene.h"

#include <cmath>

namespace engine::sdl {
namespace {

// Angles are in degrees. Fields not set here keep their MeshDraw defaults, and callers adjust the
// returned copy before pushing it.
MeshDraw Mesh(PrimitiveMesh mesh, Vector3 position, Vector3 scale, Color color, Vector3 euler = {}) {
    MeshDraw draw;
    draw.mesh = mesh;
    draw.model = Matrix4x4::TRS(position, Quaternion::Euler(euler), scale);
    draw.material.baseColor = color;
    return draw;
}

UiCommand Image(Rect rect, Color color, float cornerRadius = 0) {
    UiImage image;
    image.rect = rect;
    image.color = color;
    image.cornerRadius = cornerRadius;
    return {image, std::nullopt};
}

// The runs share one rectangle and alignment, so colour, size and style can change within a single
// line of text.
UiCommand Label(Rect rect, std::vector<TextSpan> runs, TextAnchor alignment) {
    UiText text;
    text.rect = rect;
    text.runs = std::move(runs);
    text.alignment = alignment;
    return {text, std::nullopt};
}

void AddWorld(RenderFrame& frame, int frameIndex) {
    // Frame 30 gives t = 0.5 however long the frames really took to draw.
    const float t = static_cast<float>(frameIndex) / 60.0f;
    frame.camera.position = {0, 6.2f, -8.5f};
    frame.camera.rotation = Quaternion::Euler(24, 0, 0);
    frame.camera.clearColor = {0.36f, 0.66f, 0.96f, 1};
    frame.fog = {true, {0.83f, 0.92f, 1.0f, 1}, 28, 85};

    MeshDraw ground = Mesh(PrimitiveMesh::Plane, {0, 0, 30}, {8, 1, 12}, {0.50f, 0.80f, 0.38f, 1});
    // Nothing lies beneath the ground to receive a shadow from it.
    ground.castShadow = false;
    frame.meshes.push_back(ground);

    // The belt scrolls towards the camera, as the track of a runner does.
    MeshDraw belt = Mesh(PrimitiveMesh::Cube, {0, 0.1f, 24}, {3.2f, 0.2f, 60}, Color::White());
    belt.material.baseMap = "belt";
    belt.material.baseMapTiling = {1, 20};
    // The offset moves by 1.5 texture repeats per second, so it is -0.75 at frame 30. The mesh
    // itself stays still; only the texture slides.
    belt.material.baseMapOffset = {0, -t * 1.5f};
    frame.meshes.push_back(belt);
    // The rails meet the belt without overlap: the belt's edge is at 3.2 / 2 = 1.6, and a rail 0.3
    // wide centred on 1.75 starts at 1.6.
    for (const float side : {-1.0f, 1.0f}) {
        frame.meshes.push_back(
            Mesh(PrimitiveMesh::Cube, {side * 1.75f, 0.25f, 24}, {0.3f, 0.5f, 60}, {0.95f, 0.95f, 0.98f, 1}));
    }

    // Swings by 0.15 either way about every 2.1 seconds. The sparks below add the same value, so
    // their ring stays level with the ball.
    const float bob = std::sin(t * 3.0f) * 0.15f;
    // Turns 40 degrees per second from a start of 20, so frame 90 shows it at 80 degrees.
    frame.meshes.push_back(Mesh(PrimitiveMesh::Cube, {-0.8f, 0.7f, 2.5f}, {1, 1, 1}, {0.95f, 0.30f, 0.30f, 1},
                                {0, 20 + t * 40, 0}));
    frame.meshes.push_back(
        Mesh(PrimitiveMesh::Sphere, {0.9f, 0.75f + bob, 4.5f}, {1.1f, 1.1f, 1.1f}, {1.0f, 0.62f, 0.15f, 1}));
    frame.meshes.push_back(
        Mesh(PrimitiveMesh::Cube, {0.6f, 0.6f, 9}, {0.8f, 0.8f, 0.8f}, {0.30f, 0.50f, 0.98f, 1}, {0, 45, 0}));
    frame.meshes.push_back(
        Mesh(PrimitiveMesh::Sphere, {-0.7f, 0.6f, 12}, {0.8f, 0.8f, 0.8f}, {0.70f, 0.35f, 0.95f, 1}));
    frame.meshes.push_back(
        Mesh(PrimitiveMesh::Cylinder, {-3.4f, 1.0f, 7}, {1, 1, 1}, {0.15f, 0.78f, 0.75f, 1}));
    frame.meshes.push_back(
        Mesh(PrimitiveMesh::Capsule, {3.4f, 1.0f, 10}, {1, 1, 1}, {1.0f, 0.45f, 0.65f, 1}));
    frame.meshes.push_back(
        Mesh(PrimitiveMesh::Cube, {-3.2f, 0.6f, 16}, {1.2f, 1.2f, 1.2f}, {1.0f, 0.85f, 0.2f, 1}, {0, 30, 0}));
    frame.meshes.push_back(
        Mesh(PrimitiveMesh::Sphere, {3.0f, 0.8f, 20}, {1.6f, 1.6f, 1.6f}, {0.4f, 0.85f, 1.0f, 1}));

    // A glowing gate across the belt, and a glass ball in front of it.
    MeshDraw gate = Mesh(PrimitiveMesh::Cube, {0, 1.4f, 17}, {3.4f, 0.3f, 0.3f}, {0.2f, 0.6f, 0.3f, 1});
    gate.material.emissionColor = {0.25f, 0.9f, 0.35f, 1};
    frame.meshes.push_back(gate);
    for (const float side : {-1.0f, 1.0f}) {
        frame.meshes.push_back(Mesh(PrimitiveMesh::Cube, {side * 1.6f, 0.75f, 17}, {0.25f, 1.5f, 0.25f},
                                    {0.9f, 0.9f, 0.95f, 1}));
    }
    MeshDraw glass =
        Mesh(PrimitiveMesh::Sphere, {0, 0.9f, 6.5f}, {0.9f, 0.9f, 0.9f}, {0.55f, 0.85f, 1.0f, 0.55f});
    // The alpha of 0.55 in the base colour comes with this flag, which marks the mesh as
    // see-through.
    glass.material.transparent = true;
    glass.castShadow = false;
    frame.meshes.push_back(glass);
    MeshDraw sign = Mesh(PrimitiveMesh::Quad, {0, 3.4f, 22}, {7, 2.2f, 1}, {0.12f, 0.16f, 0.3f, 1});
    // Unlit keeps the backing colour even, whatever the scene's lighting does.
    sign.material.unlit = true;
    frame.meshes.push_back(sign);

    TextDraw title;
    // The camera looks along +z, so 21.9 puts the title just in front of the sign at 22; at equal
    // depth the two would compete.
    title.model = Matrix4x4::TRS({0, 3.4f, 21.9f}, Quaternion::Identity(), Vector3::One());
    title.text = "CLOCKRUN";
    title.color = {1.0f, 0.86f, 0.25f, 1};
    title.characterSize = 1.2f;
    title.bold = true;
    frame.texts.push_back(title);
    TextDraw bonus;
    bonus.model = Matrix4x4::TRS({0, 2.1f, 16.8f}, Quaternion::Identity(), Vector3::One());
    // Gives the text as coloured spans where the title uses a plain string, so both forms appear
    // in the frame.
    bonus.spans = {{"+", {1, 1, 1, 1}, 0, true, false}, {"5", {0.5f, 1.0f, 0.5f, 1}, 0, true, false}};
    bonus.characterSize = 0.9f;
    frame.texts.push_back(bonus);

    // Sparks circling the orange ball, and soft puffs rising from the gate.
    for (int i = 0; i < 16; ++i) {
        // Spaces 16 sparks 22.5 degrees apart and turns the ring by 2 radians per second. The
        // tripled angle in the height makes three waves around the circle.
        const float angle = static_cast<float>(i) / 16 * 2 * Mathf::PI + t * 2;
        frame.particles.push_back({{0.9f + std::cos(angle) * 1.05f, 0.8f + bob + std::sin(angle * 3) * 0.2f,
                                    4.5f + std::sin(angle) * 1.05f},
                                   0.3f,
                                   {1.0f, 0.9f, 0.45f, 1},
                                   true});
    }
    for (int i = 0; i < 8; ++i) {
        // Each puff loops every 2 seconds, an eighth of a cycle after its neighbour: puff 7 at t =
        // 1 has 0.5 + 0.875, which wraps to 0.375. Alpha falls to zero as the rise nears 1, which
        // hides the jump back to the start.
        const float rise = std::fmod(t * 0.5f + static_cast<float>(i) * 0.125f, 1.0f);
        frame.particles.push_back({{-1.4f + 0.4f * static_cast<float>(i), 1.6f + rise * 1.2f, 17},
                                   0.4f + rise * 0.3f,
                                   {0.75f, 1.0f, 0.8f, 0.8f * (1 - rise)},
                                   false});
    }
}

void AddUi(RenderFrame& frame, int frameIndex, Vector2 screen) {
    const float w = screen.x, h = screen.y;
    // At 1080 pixels across a unit is 2, so the counter panel becomes 380 by 120.
    const float unit = w / 540.0f;  // the layout is drawn for 540 pixels across and scales with it

    // Coin counter, top left.
    frame.ui.push_back(Image({16 * unit, 16 * unit, 190 * unit, 60 * unit}, {0, 0, 0, 0.35f}, 30 * unit));
    UiImage coin;
    coin.rect = {22 * unit, 22 * unit, 48 * unit, 48 * unit};
    coin.sprite = "coin";
    coin.preserveAspect = true;
    frame.ui.push_back({coin, std::nullopt});
    // Integer division adds a coin every ten frames: frame 29 shows 42.
    const int coins = 40 + frameIndex / 10;
    frame.ui.push_back(Label({80 * unit, 16 * unit, 120 * unit, 60 * unit},
                             {{std::to_string(coins), Color::White(), 38 * unit, true, false}},
                             TextAnchor::MiddleLeft));

    // Level and its progress bar, top centre.
    frame.ui.push_back(Label({0, 90 * unit, w, 40 * unit},
                             {{"LEVEL ", Color::White(), 30 * unit, true, false},
                              {"3", {1.0f, 0.86f, 0.25f, 1}, 36 * unit, true, false}},
                             TextAnchor::MiddleCenter));
    const Rect bar{w * 0.25f, 136 * unit, w * 0.5f, 18 * unit};
    // A radius of half the 18-unit height rounds the ends fully. The progress fill reuses this
    // rectangle and radius so that it lines up with the track.
    frame.ui.push_back(Image(bar, {0, 0, 0, 0.35f}, 9 * unit));
    UiImage progress;
    progress.rect = bar;
    progress.color = {1.0f, 0.84f, 0.2f, 1};
    progress.cornerRadius = 9 * unit;
    progress.fill = UiImage::Fill::Horizontal;
    progress.fillAmount = 0.62f;
    frame.ui.push_back({progress, std::nullopt});

    // A radial timer, top right.
    const Rect timer{w - 84 * unit, 18 * unit, 64 * unit, 64 * unit};
    UiImage dial;
    dial.rect = timer;
    dial.sprite = "disc";
    dial.color = {0, 0, 0, 0.35f};
    frame.ui.push_back({dial, std::nullopt});
    // Copying the dial keeps rectangle and sprite identical, so the coloured sweep covers exactly
    // 70% of the dark disc under it.
    UiImage sweep = dial;
    sweep.color = {1.0f, 0.55f, 0.15f, 1};
    sweep.fill = UiImage::Fill::Radial360;
    sweep.fillOrigin = 2;
    sweep.fillAmount = 0.7f;
    frame.ui.push_back({sweep, std::nullopt});

    // A hint, wrapped and centred on a dark panel.
    const Rect hintRect{w * 0.1f, h * 0.655f, w * 0.8f, 96 * unit};
    // Placed by height but sized by width: at 540x960 it runs from 628.8 to 724.8, clear of the
    // button that starts at 768.
    frame.ui.push_back(Image(hintRect, {0.05f, 0.08f, 0.16f, 0.6f}, 18 * unit));
    // Insets the text by 12 units on both sides, hence 24 off the width.
    UiCommand hint = Label({hintRect.x + 12 * unit, hintRect.y, hintRect.width - 24 * unit, hintRect.height},
                           {{"Drag to steer. Collect ", Color::White(), 24 * unit, false, false},
                            {"coins", {1.0f, 0.86f, 0.25f, 1}, 24 * unit, true, false},
                            {" and pass the gates that ", Color::White(), 24 * unit, false, false},
                            {"pay", {0.55f, 1.0f, 0.55f, 1}, 24 * unit, false, true},
                            {"!", Color::White(), 24 * unit, false, false}},
                           TextAnchor::MiddleCenter);
    frame.ui.push_back(hint);

    // The big start button with a darker lip under it.
    const Rect button = CheckButtonRect(screen);
    // Pushed before the button and 8 units lower, so just a strip along the bottom stays visible.
    frame.ui.push_back(Image({button.x, button.y + 8 * unit, button.width, button.height},
                             {0.12f, 0.52f, 0.18f, 1}, 30 * unit));
    // Must use the shared constant and the rectangle from CheckButtonRect, because the screenshot
    // test looks for this colour there.
    frame.ui.push_back(Image(button, kCheckButtonColor, 30 * unit));
    frame.ui.push_back(
        Label(button, {{"Start", Color::White(), 48 * unit, true, false}}, TextAnchor::MiddleCenter));
}

}  // namespace

// Centred across the screen, since 0.18 + 0.64 / 2 = 0.5. At 540x960 it is about 346 by 82 pixels
// with its top at 768.
Rect CheckButtonRect(Vector2 screen) {
    return {screen.x * 0.18f, screen.y * 0.80f, screen.x * 0.64f, screen.y * 0.085f};
}

RenderFrame BuildCheckFrame(int frameIndex, Vector2 screen) {
    RenderFrame frame;
    AddWorld(frame, frameIndex);
    AddUi(frame, frameIndex, screen);
    return frame;
}

}  // namespace engine::sdl
