// Any label text through the rich-text parser: no run comes out empty, and text without a '<' shows
// exactly as written, for every input.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string shown;
    for (const engine::TextRun& run : engine::ParseRichText(text)) {
        if (run.text.empty()) std::abort();
        shown += run.text;
    }
    if (text.find('<') == std::string_view::npos && shown != text) std::abort();
    return 0;
}
