#pragma once
// The fonts the presenter draws text with: DejaVu Sans regular, bold and oblique, each baked into
// ImGui's font atlas at a few pixel sizes so any requested size scales from a close one (the atlas
// gets mipmaps for the downscaled ones). Missing font files fall back to ImGui's built-in font.
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine::sdl {

class FontSet {
public:
    // Adds the fonts to an atlas that has not been built yet. Looks in <dataDir>/fonts first, then
    // the system's DejaVu folder; logs a warning for each style it has to substitute.
    void AddTo(ImFontAtlas& atlas, const std::string& dataDir);

    // The baked font best suited to drawing at pixelSize: the smallest one at least that big.
    ImFont* Pick(bool bold, bool italic, float pixelSize) const;
    // A small regular font for developer windows.
    ImFont* DeveloperFont() const { return developer_; }

private:
    enum Style { Regular, Bold, Italic, BoldItalic, StyleCount };
    std::vector<ImFont*> styles_[StyleCount];
    ImFont* developer_ = nullptr;
};

}  // namespace engine::sdl
