#include "platform/sdl/font_set.h"

#include <filesystem>
#include <span>

#include <imgui.h>

#include "platform/core/log.h"

namespace engine::sdl {
namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kStyleFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                       "DejaVuSans-BoldOblique.ttf"};

// Latin-1, typographic punctuation, the euro sign, arrows and stars: what game text reaches for.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20AC, 0x20AC,
                                    0x2190, 0x2193, 0x2605, 0x2606, 0};

// Big sizes carry headings and world labels; the small one keeps body text crisp. Oblique styles
// are rare in game UI, so one middle size serves them.
constexpr float kUprightSizes[] = {24, 72};
constexpr float kObliqueSizes[] = {48};
constexpr float kDeveloperSize = 16;

std::string FindFontFile(const std::string& dataDir, const char* file) {
    for (const auto& dir :
         {std::filesystem::path(dataDir) / "fonts", std::filesystem::path(kSystemFontDir)}) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(dir / file, ignored)) return (dir / file).string();
    }
    return {};
}

ImFont* AddFont(ImFontAtlas& atlas, const std::string& path, float size) {
    ImFontConfig config;
    // Subpixel oversampling only pays off at small sizes; big glyphs would just fill the atlas.
    config.OversampleH = size < 32 ? 2 : 1;
    config.OversampleV = 1;
    return atlas.AddFontFromFileTTF(path.c_str(), size, &config, kGlyphRanges);
}

}  // namespace

void FontSet::AddTo(ImFontAtlas& atlas, const std::string& dataDir) {
    // Padding keeps neighbouring glyphs from bleeding into each other in the smaller mip levels.
    atlas.TexGlyphPadding = 2;
    const std::string regular = FindFontFile(dataDir, kStyleFiles[Regular]);
    developer_ = regular.empty() ? nullptr : AddFont(atlas, regular, kDeveloperSize);
    if (!developer_) {
        Log::Warning(std::string("font ") + kStyleFiles[Regular] + " not found; using ImGui's built-in font");
        developer_ = atlas.AddFontDefault();
        for (auto& sizes : styles_) sizes = {developer_};
        return;
    }
    for (int style = Regular; style < StyleCount; ++style) {
        std::string path = FindFontFile(dataDir, kStyleFiles[style]);
        if (path.empty()) {
            const int substitute = style == BoldItalic ? Bold : Regular;
            Log::Warning(std::string("font ") + kStyleFiles[style] + " not found; using " +
                         kStyleFiles[substitute]);
            styles_[style] = styles_[substitute];
            continue;
        }
        const bool oblique = style == Italic || style == BoldItalic;
        for (const float size :
             oblique ? std::span<const float>(kObliqueSizes) : std::span<const float>(kUprightSizes)) {
            if (ImFont* font = AddFont(atlas, path, size)) styles_[style].push_back(font);
        }
        if (styles_[style].empty())
            styles_[style] = style == Regular ? std::vector<ImFont*>{developer_} : styles_[Regular];
    }
}

ImFont* FontSet::Pick(bool bold, bool italic, float pixelSize) const {
    const auto& sizes = styles_[italic ? (bold ? BoldItalic : Italic) : (bold ? Bold : Regular)];
    if (sizes.empty()) return developer_;
    for (ImFont* font : sizes) {
        if (font->FontSize >= pixelSize) return font;
    }
    return sizes.back();
}

}  // namespace engine::sdl
