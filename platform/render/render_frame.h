#pragma once
// What the engine hands a presenter each frame: plain data describing the 3D scene (camera, light,
// fog, meshes, world-space text, particles) and the 2D UI drawn over it, so a presenter can draw a
// frame without knowing the scene graph, and tests can build frames by hand.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math/math.h"

namespace engine {

// The usual primitive sizes: a unit cube, a sphere of diameter 1, a cylinder and a capsule 2 tall and
// 1 wide, a 10 x 10 plane facing +Y, a unit quad facing -Z (towards a camera that looks along +Z).
enum class PrimitiveMesh { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

// Nine anchors in reading order: where a text block sits in its box, or which point of a
// world-space label lies at its origin.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Surface colour = baseColor x baseMap(uv * baseMapTiling + baseMapOffset), lit unless `unlit`;
// plus emissionColor x emissionMap(uv * baseMapTiling + emissionOffset), never lit. Texture paths
// are relative to the data folder's textures/ ("belt" or "belt.png" is textures/belt.png); an empty
// path samples white.
struct MaterialData {
    Color baseColor{1, 1, 1, 1};
    std::string baseMap;
    Vector2 baseMapTiling{1, 1};
    Vector2 baseMapOffset;
    std::string emissionMap;
    Vector2 emissionOffset;
    Color emissionColor{0, 0, 0, 1};
    // The emission map is not repeated: outside its 0..1 square it adds nothing, so an offset can
    // slide it off a surface (how progress bars fill and drain).
    bool clampEmission = false;
    // Alpha-blended after the opaque meshes, back to front; alpha is baseColor.a x the map's alpha.
    bool transparent = false;
    bool unlit = false;
};

struct MeshDraw {
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    Matrix4x4 model = Matrix4x4::Identity();
    MaterialData material;
    bool castShadow = true;
    bool receiveShadow = true;
};

// A run of text in one style. A '\n' inside breaks the line. fontSize is in screen pixels for UI
// text; in world text it is in the label's font units, and 0 takes the label's size.
struct TextSpan {
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
};

// A label in the model's local XY plane (+X right, +Y up), read from the -Z side. One font unit is
// characterSize / 10 world units, so the default fontSize 10 and characterSize 1 give lines one
// world unit tall. When `spans` is not empty it replaces text, color and bold (rich labels).
struct TextDraw {
    Matrix4x4 model = Matrix4x4::Identity();
    std::string text;
    Color color{1, 1, 1, 1};
    float characterSize = 1;
    float fontSize = 10;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;
    std::vector<TextSpan> spans;
};

// A camera-facing soft disc; size is its world diameter.
struct ParticleDraw {
    Vector3 position;
    float size = 0.2f;
    Color color{1, 1, 1, 1};
    // Adds light (sparks, glows) instead of covering what is behind.
    bool additive = false;
};

// The camera looks along its local +Z with +Y up; fieldOfView is vertical, in degrees.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color clearColor{0.45f, 0.72f, 0.96f, 1};
};

// One directional light. `direction` is the way the light travels (world space). Shadows darken
// lit surfaces by up to shadowStrength and reach shadowDistance units from the camera. Lit colours
// are scaled by exposure, then rolled off above a knee so that bright surfaces keep their hue
// instead of clipping to white.
struct LightData {
    Vector3 direction{0.35f, -1.0f, 0.45f};
    Color color{1, 0.97f, 0.92f, 1};
    float intensity = 1;
    Color ambient{0.46f, 0.5f, 0.58f, 1};
    float shadowStrength = 0.55f;
    float shadowDistance = 45;
    float exposure = 1;
};

// Linear distance fog. When enabled the sky also fades from clearColor overhead to the fog colour
// at the horizon, so far geometry melts into the background.
struct FogData {
    bool enabled = false;
    Color color{0.75f, 0.85f, 0.95f, 1};
    float start = 30;
    float end = 120;
};

// 2D UI: rects are in drawable pixels with the origin at the top left.
struct UiImage {
    // Horizontal fills from the left (fillOrigin 0) or right (1); Vertical from the bottom (0) or
    // top (1); Radial360 starts at the bottom (0), right (1), top (2) or left (3).
    enum class Fill { None, Horizontal, Vertical, Radial360 };

    Rect rect;
    Color color{1, 1, 1, 1};
    // Texture path as for materials; empty draws a plain (optionally rounded) rect.
    std::string sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Fits the sprite inside rect with its own aspect, centred.
    bool preserveAspect = false;
    // Rounded corners, in pixels (not applied to radial fills).
    float cornerRadius = 0;
    // Degrees counter-clockwise on the screen about `rotationPivot` (a point of the rect, 0..1 from
    // its top left), from the element's z rotation: a clock hand. Rotated images draw unfilled.
    float rotation = 0;
    Vector2 rotationPivot{0.5f, 0.5f};
};

struct UiText {
    Rect rect;
    std::vector<TextSpan> runs;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wraps at word boundaries to rect.width; otherwise lines run past the rect.
    bool wrap = true;
    float lineSpacing = 1;
    // Shrinks the runs together until the text fits the rect, the biggest no smaller than
    // minFontSize (pixels).
    bool bestFit = false;
    float minFontSize = 0;
};

struct UiCommand {
    std::variant<UiImage, UiText> item;
    // Drawing is cut to this rect; none means the whole screen.
    std::optional<Rect> clip;
};

struct RenderFrame {
    CameraView camera;
    LightData light;
    FogData fog;
    std::vector<MeshDraw> meshes;
    std::vector<TextDraw> texts;
    std::vector<ParticleDraw> particles;
    // Drawn in order over the 3D scene.
    std::vector<UiCommand> ui;
};

struct FrameStats {
    // Time from the previous frame's start to this one's (what the player feels).
    double frameMs = 0;
    // CPU time spent building and submitting this frame.
    double renderMs = 0;
    // Time the frame's swap took: the driver finishing its drawing (with a software
    // rasteriser most of a frame) and, with vsync, the wait for the display.
    double presentMs = 0;
    int drawCalls = 0;
    // Meshes, labels, particles and UI items in the frame.
    int objectCount = 0;
};

}  // namespace engine
