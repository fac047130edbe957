#pragma once
// GLSL bodies for the 3D passes, written to the GLES 3.0 subset; GlProgram prepends the version
// line. Lighting: hemispheric ambient plus one directional light (Lambert and a soft Blinn-Phong
// highlight), a 2x2-tap filtered shadow map, exposure, emission, a soft roll-off of highlights (no
// lit colour clips to white), then linear distance fog.

namespace engine::sdl::shaders {

// Linear distance fog, shared by every fragment body that draws into the world (meshes, particles,
// labels) so they fade alike: put in front of those bodies. 1 up to the fog's start, 0 past its end.
inline constexpr const char* kFog = R"(
uniform vec3 uFogColor;
uniform vec2 uFogRange;
float FogVisibility(float distanceToCamera) {
    return clamp((uFogRange.y - distanceToCamera) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
}
)";

// The mesh shader's bodies leave out, by the switches a variant defines as 0 or 1, what its draws
// cannot show: BASE_MAP (a texture on the base colour), EMISSION, LIT (lighting and the highlight
// roll-off) and SHADOWED (looking up the shadow map; only with LIT). A software rasterizer runs every
// instruction of a shader for every pixel, branches included, so a switch off is a real saving.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
#if SHADOWED
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vShadowPosition;
#endif
// Every variant must place a surface at the same depth to the bit, so an overlay slot drawn over a
// surface with another variant covers it exactly.
invariant gl_Position;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vWorldPosition = world.xyz;
    vNormal = normal;
    vUv = aUv;
#if SHADOWED
    // Looking the shadow up a little off the surface keeps lit faces from shadowing themselves.
    vShadowPosition = (uShadowMatrix * vec4(world.xyz + normal * uShadowNormalOffset, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uBaseColor;
uniform vec4 uBaseMapTilingOffset;
uniform vec3 uCameraPosition;
out vec4 fragColor;
#if BASE_MAP
uniform sampler2D uBaseMap;
#endif
#if EMISSION
uniform sampler2D uEmissionMap;
uniform vec2 uEmissionOffset;
uniform vec3 uEmissionColor;
uniform bool uClampEmission;
#endif
#if LIT
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uExposure;

// Identity below the knee; above it each channel eases towards 1 and never reaches it, so a sunlit
// light colour keeps its hue and its shading instead of flattening into white.
vec3 RollOff(vec3 c) {
    const float knee = 0.72;
    vec3 over = max(c - knee, 0.0);
    vec3 rolled = knee + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
    return mix(c, rolled, step(knee, c));
}
#endif
#if SHADOWED
in vec3 vShadowPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowDistance;

float Shadow(float distanceToCamera) {
    vec3 p = vShadowPosition;
    if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float h = 0.5 * uShadowTexel;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-h, -h), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2(h, -h), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2(-h, h), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2(h, h), p.z));
    float fade = smoothstep(uShadowDistance * 0.8, uShadowDistance, distanceToCamera);
    return mix(1.0, lit * 0.25, uShadowStrength * (1.0 - fade));
}
#endif

void main() {
    vec2 uv = vUv * uBaseMapTilingOffset.xy;
#if BASE_MAP
    vec4 base = uBaseColor * texture(uBaseMap, uv + uBaseMapTilingOffset.zw);
#else
    vec4 base = uBaseColor;
#endif
    float distanceToCamera = length(vWorldPosition - uCameraPosition);
    vec3 color = base.rgb;
#if LIT
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float diffuse = max(dot(normal, uToLight), 0.0);
#if SHADOWED
    float shadow = diffuse > 0.0 ? Shadow(distanceToCamera) : 1.0;
#else
    float shadow = 1.0;
#endif
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    // The 48th power by squaring (x^32 * x^16): a software rasterizer's pow is an exp and a log.
    float h1 = max(dot(normal, normalize(uToLight + toCamera)), 0.0);
    float h2 = h1 * h1, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8;
    float highlight = h16 * h16 * h16 * 0.22 * diffuse;
    // Surfaces facing the sky take a little more ambient than those facing the ground.
    vec3 ambient = uAmbient * (0.82 + 0.18 * normal.y);
    color = base.rgb * (ambient + uLightColor * diffuse * shadow) + uLightColor * highlight * shadow;
    color *= uExposure;
#endif
#if EMISSION
    vec2 emissionUv = uv + uEmissionOffset;
    bool emissionInside = all(greaterThanEqual(emissionUv, vec2(0.0))) && all(lessThanEqual(emissionUv, vec2(1.0)));
    if (!uClampEmission || emissionInside) color += uEmissionColor * texture(uEmissionMap, emissionUv).rgb;
#endif
#if LIT
    // Emission goes under the roll-off too: a sunlit, self-lit colour would clip otherwise.
    color = RollOff(color);
#endif
    float fog = FogVisibility(distanceToCamera);
    fragColor = vec4(mix(uFogColor, color, fog), base.a);
}
)";

// Reads only location 0, so the shadow pass can reuse the meshes' vertex arrays and ignore their
// normals and uvs.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModelViewProjection;
void main() {
    gl_Position = uLightModelViewProjection * vec4(aPosition, 1.0);
}
)";

// Empty because the depth is written without any help from the shader and there is no colour to
// output.
inline constexpr const char* kDepthFragment = R"(
void main() {}
)";

// A full-screen triangle shading the sky from the view ray: fog colour at and below the horizon,
// clear colour overhead. It lies on the far plane, so the depth test leaves it only the pixels that
// nothing covers.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The ray's y after normalising is the sine of its elevation. The blend is halfway at 0.225 and
// reaches the full sky colour at 0.45, about 27 degrees up; rays below the horizon clamp to the
// horizon colour.
inline constexpr const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    float up = normalize(vRay).y;
    fragColor = vec4(mix(uHorizonColor, uSkyColor, smoothstep(0.0, 0.45, up)), 1.0);
}
)";

// Camera-facing soft discs; the corner runs -1..1 across the quad.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vDistance = length(aPosition - uCameraPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vDistance;
uniform bool uAdditive;
out vec4 fragColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.35, 1.0, length(vCorner)));
    float fog = FogVisibility(vDistance);
    // Added light fades out in fog; covering particles take on the fog colour.
    fragColor = uAdditive ? vec4(vColor.rgb, alpha * fog) : vec4(mix(uFogColor, vColor.rgb, fog), alpha);
}
)";

// World-space labels: glyph quads already in world space, coverage from the font atlas.
inline constexpr const char* kTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = length(aPosition - uCameraPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float fog = FogVisibility(vDistance);
    fragColor = vec4(mix(uFogColor, vColor.rgb, fog), vColor.a * texture(uAtlas, vUv).a);
}
)";

}  // namespace engine::sdl::shaders
