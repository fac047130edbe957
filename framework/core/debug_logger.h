#pragma once
// A thin logging façade over the platform log, plus InfoFast for "name : value" lists.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/value_text.h"

namespace Tovrin::Karrow::Common {

class DebugLogger {
public:
    template <typename T>
    struct NameValueBundle {
        T Value;
        std::string Name;
        NameValueBundle(T value) : Value(std::move(value)) {}
        NameValueBundle(T value, std::string name) : Value(std::move(value)), Name(std::move(name)) {}
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // "a : 1, b : 2". Only formats; it writes nothing to the log.
    template <typename T>
    static std::string InfoFast(std::span<const NameValueBundle<T>> bundles) {
        std::string text;
        for (size_t i = 0; i < bundles.size(); ++i)
            text += (i ? ", " : "") + bundles[i].Name + " : " + ValueText(bundles[i].Value);
        return text;
    }
    template <typename T>
    static std::string InfoFast(const std::vector<NameValueBundle<T>>& bundles) {
        return InfoFast(std::span<const NameValueBundle<T>>(bundles));
    }
};

}  // namespace Tovrin::Karrow::Common
