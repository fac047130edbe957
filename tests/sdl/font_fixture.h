#pragma once
// The presenter's fonts baked into a CPU-only ImGui atlas, shared by the text tests (no GL needed).
#include <memory>

#include <imgui.h>

#include "platform/sdl/font_set.h"
#include "source_paths.h"

namespace engine::sdl::testing_support {

struct BakedFonts {
    ImFontAtlas atlas;
    FontSet fonts;
    BakedFonts() {
        fonts.AddTo(atlas, CLOCKRUN_SOURCE_DATA_DIR);
        atlas.Build();
    }
};

inline const FontSet& SharedFonts() {
    static const auto baked = std::make_unique<BakedFonts>();
    return baked->fonts;
}

inline float TextWidth(ImFont* font, float size, std::string_view text) {
    return font->CalcTextSizeA(size, 1e9f, 0, text.data(), text.data() + text.size()).x;
}

}  // namespace engine::sdl::testing_support
