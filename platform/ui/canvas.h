#pragma once
// The root of a piece of screen UI. A root canvas covers the screen (overlay) in canvas units of
// the screen's pixels divided by its scale factor; canvases draw in sortingOrder (higher on top),
// then in the order they were enabled. A nested canvas draws with its parent unless it overrides
// the sorting; disabling any canvas hides its subtree and removes it from raycasts.
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace engine {

class Canvas final : public Component {
    CLOCKRUN_OBJECT(Canvas, Component)
public:
    enum class RenderMode { ScreenSpaceOverlay };

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    RenderMode renderMode() const { return renderMode_; }

    // Canvas units to screen pixels: the CanvasScaler's factor for the current screen, else 1.
    float scaleFactor() const;
    // The root canvas's rect in canvas units: the screen's size over the scale, or the scaler's
    // column on a wide screen.
    Vector2 size() const;
    bool isRootCanvas() const;
    Canvas& rootCanvas();

    static void Reflect(TypeBuilder<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

// Sizes a root canvas for the screen it is shown on. ScaleWithScreenSize blends the width and
// height ratios to the reference resolution geometrically: match 0 follows the width, 1 the height.
// With columnOnWideScreens, a screen wider than the reference's aspect (a portrait layout on a
// landscape window) follows the height instead, and the canvas is a column of the reference's
// width at the middle of the screen, so the layout keeps its proportions; narrower screens scale
// as the match says.
class CanvasScaler final : public Component {
    CLOCKRUN_OBJECT(CanvasScaler, Component)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = Mathf::Clamp01(match); }
    // The factor used by ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    bool columnOnWideScreens() const { return columnOnWideScreens_; }
    void SetColumnOnWideScreens(bool value) { columnOnWideScreens_ = value; }

    float ScaleFor(int screenWidth, int screenHeight) const;
    // The canvas's size in its units on that screen.
    Vector2 CanvasSize(int screenWidth, int screenHeight) const;

    static void Reflect(TypeBuilder<CanvasScaler>& t);

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080, 1920};
    float matchWidthOrHeight_ = 0;
    float scaleFactor_ = 1;
    bool columnOnWideScreens_ = false;

    bool InColumn(int screenWidth, int screenHeight) const;
};

}  // namespace engine
