// clockrun_png_check FILE [WIDTHxHEIGHT [X,Y,W,H #RRGGBB|clipped [SHARE]]]: checks that a screenshot
// is a real picture: the expected size, many colours with none taking over, and a colour covering at
// least SHARE (default 0.6: a button filling its rect) of a rect (pixels from the top left). A
// small share finds a thing that may stand anywhere in the rect, such as a pop-up target in a row.
// "clipped" instead turns the rect check around: at most SHARE of its pixels may have a channel at
// full strength, so a lit surface there keeps its shading. Without a rect it checks the render
// check frame's start button. Prints what is wrong and exits 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>

#include <stb_image.h>

#include "platform/sdl/check/check_scene.h"

namespace {

// Compares red, green and blue separately and ignores alpha. Adding 0.5 rounds to the nearest
// step, so a channel of 0.5 becomes 128, not 127.
bool Near(const unsigned char* pixel, const engine::Color& color, int tolerance) {
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        if (std::abs(pixel[c] - static_cast<int>(channels[c] * 255.0f + 0.5f)) > tolerance) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: clockrun_png_check FILE [WIDTHxHEIGHT [X,Y,W,H #RRGGBB|clipped [SHARE]]]\n");
        return 2;
    }
    int expectedWidth = 540, expectedHeight = 960;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &expectedWidth, &expectedHeight) != 2) {
        std::fprintf(stderr, "bad size %s\n", argv[2]);
        return 2;
    }
    std::optional<engine::Rect> buttonRect;
    engine::Color buttonColor = engine::sdl::kCheckButtonColor;
    double minShare = 0.6;
    bool clippedCheck = false;
    if (argc > 4) {
        float x = 0, y = 0, w = 0, h = 0;
        unsigned rgb = 0;
        clippedCheck = std::string(argv[4]) == "clipped";
        if (std::sscanf(argv[3], "%f,%f,%f,%f", &x, &y, &w, &h) != 4 ||
            (!clippedCheck && std::sscanf(argv[4], "#%6x", &rgb) != 1)) {
            std::fprintf(stderr, "bad button rect %s or colour %s\n", argv[3], argv[4]);
            return 2;
        }
        buttonRect = engine::Rect{x, y, w, h};
        if (argc > 5 && (std::sscanf(argv[5], "%lf", &minShare) != 1 || !(minShare > 0 && minShare <= 1))) {
            std::fprintf(stderr, "bad share %s (a number above 0, at most 1)\n", argv[5]);
            return 2;
        }
        buttonColor = {static_cast<float>(rgb >> 16) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(rgb & 0xFF) / 255.0f, 1};
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "FAIL: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    int failures = 0;
    const auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        ++failures;
    };
    if (width != expectedWidth || height != expectedHeight) {
        fail("size is " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
             std::to_string(expectedWidth) + "x" + std::to_string(expectedHeight));
    }

    std::unordered_map<uint32_t, int> histogram;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + i * 4;
        ++histogram[(p[0] << 16) | (p[1] << 8) | p[2]];
    }
    int mostCommon = 0;
    for (const auto& [color, count] : histogram) mostCommon = std::max(mostCommon, count);
    const double dominant = static_cast<double>(mostCommon) / (static_cast<double>(width) * height);
    std::printf("%s: %dx%d, %zu colours, the most common covers %.1f%%\n", argv[1], width, height,
                histogram.size(), dominant * 100);
    if (histogram.size() < 1000)
        fail("only " + std::to_string(histogram.size()) + " colours: not a rendered scene");
    if (dominant > 0.5) fail("one colour covers more than half the picture");

    // The label sits in the middle of the button, so most of the rect should still be its colour.
    const engine::Rect button =
        buttonRect ? *buttonRect
                   : engine::sdl::CheckButtonRect({static_cast<float>(width), static_cast<float>(height)});
    int inside = 0, matching = 0, clipped = 0;
    for (int y = static_cast<int>(button.yMin()) + 2; y < static_cast<int>(button.yMax()) - 2; ++y) {
        for (int x = static_cast<int>(button.xMin()) + 2; x < static_cast<int>(button.xMax()) - 2; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const unsigned char* p = pixels + (y * width + x) * 4;
            ++inside;
            matching += Near(p, buttonColor, 24) ? 1 : 0;
            clipped += (p[0] == 255 || p[1] == 255 || p[2] == 255) ? 1 : 0;
        }
    }
    if (clippedCheck) {
        const double share = inside > 0 ? static_cast<double>(clipped) / inside : 1;
        std::printf("rect: %.1f%% of %d pixels have a channel at full strength (at most %.1f%% allowed)\n",
                    share * 100, inside, minShare * 100);
        if (share > minShare) fail("colours clip in the rect");
    } else {
        const double share = inside > 0 ? static_cast<double>(matching) / inside : 0;
        std::printf("rect: %.1f%% of %d pixels are the expected colour (at least %.1f%% wanted)\n",
                    share * 100, inside, minShare * 100);
        if (share < minShare) fail("the expected colour is missing where it should be");
    }

    stbi_image_free(pixels);
    if (failures == 0) std::printf("PASS\n");
    return failures == 0 ? 0 : 1;
}
