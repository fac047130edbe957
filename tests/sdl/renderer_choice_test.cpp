// The window leaves multisampling (and the presenter a large shadow map) to GPUs: the renderer names
// of the usual software rasterizers are recognised, real GPUs' are not; a refused sample count
// steps down instead of dropping multisampling at once.
#include <gtest/gtest.h>

#include "platform/sdl/window.h"

TEST(RendererChoice, SoftwareRasterizersAreRecognisedByName) {
    struct Case {
        const char* renderer;
        bool software;
    } const cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa Offscreen (swrast)", true},
        {"Google SwiftShader", true},
        {"Software Rasterizer", true},
        {"Microsoft Basic Render Driver", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::sdl::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

TEST(RendererChoice, ARefusedSampleCountStepsDownThroughLowerPowersOfTwo) {
    using engine::sdl::SampleCountsToTry;
    EXPECT_EQ(SampleCountsToTry(16), (std::vector<int>{16, 8, 4, 2, 0}));
    EXPECT_EQ(SampleCountsToTry(8), (std::vector<int>{8, 4, 2, 0}));
    EXPECT_EQ(SampleCountsToTry(6), (std::vector<int>{6, 4, 2, 0}));
    EXPECT_EQ(SampleCountsToTry(3), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(SampleCountsToTry(2), (std::vector<int>{2, 0}));
    EXPECT_EQ(SampleCountsToTry(1), (std::vector<int>{0}));
    EXPECT_EQ(SampleCountsToTry(0), (std::vector<int>{0}));
}
