#pragma once
// The screen the game draws to: size in pixels and density in dots per inch. Presenters and the
// command line set it (--screen, --dpi); headless runs default to a 1080 x 1920 portrait phone.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // A screen that reports no density (0) counts as 160 dpi, the usual baseline, so inch-based
    // input stays finite; the fallback is logged once.
    static float dpi();
    static float reportedDpi();

    // Takes effect at once; InputInjector::SetScreen queues the same change for the next frame.
    static void Set(int width, int height, float dpi);
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kFallbackDpi = 160.0f;
};

}  // namespace engine
