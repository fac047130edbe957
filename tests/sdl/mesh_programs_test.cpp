// The mesh shader's variants: which parts a material needs, and that every variant builds and
// leaves out what it says. Building needs a display: plain test runs skip that test, and the
// presenter_system_xvfb test runs it under a virtual X server.
#include "platform/sdl/mesh_programs.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/sdl/window.h"

namespace engine::sdl {
namespace {

TEST(MeshFeatures, AMaterialAsksOnlyForWhatItShows) {
    MaterialData plain;
    EXPECT_EQ(MaterialFeatures(plain), kLit);  // white base colour, black emission, lit

    MaterialData textured;
    textured.baseMap = "runway";
    EXPECT_EQ(MaterialFeatures(textured), kBaseMap | kLit);

    // Emission counts once its colour is not black, with or without a map (no map adds the colour).
    MaterialData glowing;
    glowing.emissionColor = {0, 0, 0.2f, 1};
    EXPECT_EQ(MaterialFeatures(glowing), kEmission | kLit);
    MaterialData darkMap;
    darkMap.emissionMap = "bar_fill";
    EXPECT_EQ(MaterialFeatures(darkMap), kLit);

    MaterialData unlit;
    unlit.unlit = true;
    unlit.emissionMap = "bar_fill";
    unlit.emissionColor = Color::White();
    EXPECT_EQ(MaterialFeatures(unlit), kEmission);
}

TEST(MeshFeatures, ShadowsAreLookedUpOnlyOnLitSurfaces) {
    EXPECT_EQ(MeshFeatureDefines(kLit | kShadowed),
              "#define BASE_MAP 0\n#define EMISSION 0\n#define LIT 1\n#define SHADOWED 1\n");
    EXPECT_EQ(MeshFeatureDefines(kShadowed | kBaseMap),
              "#define BASE_MAP 1\n#define EMISSION 0\n#define LIT 0\n#define SHADOWED 0\n");
}

TEST(MeshProgramsDisplayTest, EveryVariantBuildsWithOnlyItsOwnParts) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display; presenter_system_xvfb runs it under Xvfb";
    Window window;
    WindowOptions options;
    options.hidden = true;
    options.samples = 0;
    std::string error;
    ASSERT_TRUE(window.Open(options, &error)) << error;
    MeshPrograms programs;
    ASSERT_TRUE(programs.Init(&error)) << error;
    for (unsigned features = 0; features <= kAllMeshFeatures; ++features) {
        const MeshProgram& variant = programs.Get(features);
        ASSERT_NE(variant.program.id(), 0u);
        const auto has = [&](const char* uniform) { return variant.program.Uniform(uniform) >= 0; };
        const bool lit = (features & kLit) != 0;
        SCOPED_TRACE(MeshFeatureDefines(features));
        EXPECT_EQ(has("uBaseMap"), (features & kBaseMap) != 0);
        EXPECT_EQ(has("uEmissionColor"), (features & kEmission) != 0);
        EXPECT_EQ(has("uLightColor"), lit);
        EXPECT_EQ(has("uShadowMap"), lit && (features & kShadowed) != 0);
        EXPECT_TRUE(has("uBaseColor") && has("uFogRange") && has("uModel"));
    }
    // Asking again finds the variant built the first time.
    EXPECT_EQ(&programs.Get(kLit), &programs.Get(kLit));
}

}  // namespace
}  // namespace engine::sdl
