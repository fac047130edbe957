// Any composite format string with a fixed spread of arguments, and any numeric format string for
// each argument: the result is text or std::invalid_argument, never a crash, a hang or a huge
// allocation.
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<engine::FormatArg> args = {
        engine::FormatArg(42),
        engine::FormatArg(-7),
        engine::FormatArg(std::numeric_limits<int64_t>::min()),
        engine::FormatArg(std::numeric_limits<uint64_t>::max()),
        engine::FormatArg(3.14159),
        engine::FormatArg(-0.1f),
        engine::FormatArg(1e300),
        engine::FormatArg(std::numeric_limits<double>::quiet_NaN()),
        engine::FormatArg(true),
        engine::FormatArg("text"),
    };
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::Format(text, std::span<const engine::FormatArg>(args));
    } catch (const std::invalid_argument&) {
    }
    for (const engine::FormatArg& arg : args) {
        try {
            engine::FormatNumber(arg, text);
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
