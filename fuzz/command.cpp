// Any typed text through the cheat menu's command splitter, and its words into the summary the event
// bus logs: the words joined by single spaces give back the text, none holds a space, and there is
// one word more than there are spaces.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "devtools/cheats/cheat_widgets.h"
#include "framework/core/common_events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> words = CheatCommandSender::SplitWords(text);
    std::string joined;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].find(' ') != std::string::npos) std::abort();
        if (i > 0) joined += ' ';
        joined += words[i];
    }
    if (joined != text) std::abort();
    if (words.size() != static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1) std::abort();
    const Tovrin::Karrow::Common::CommandEvent event{words};
    if (Tovrin::Karrow::Common::Extensions::ToObjectSummaryString(event).empty()) std::abort();
    return 0;
}
