/*
 * Reads parameter defaults from text and keeps each value in the type its kind calls for. Loading
 * parses the default strictly, then, for a saved parameter, asks the settings store under the
 * parameter's name with that default as the fallback argument. Later changes pass through AsKind
 * first, so a candidate of the wrong type is refused before the value or the store is touched.
 */
#include "devtools/parameters/game_parameter.h"

#include <cerrno>
#include <charconv>
#include <cmath>

#include "framework/core/value_text.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/settings/settings_store.h"

namespace Tovrin::Karrow::Common {

void GameParameter::Reflect(engine::TypeBuilder<GameParameter>& t) {
    t.Field("name", &GameParameter::name)
        .Field("description", &GameParameter::description)
        .Field("defaultValueString", &GameParameter::defaultValueString)
        .Field("parameterType", &GameParameter::parameterType)
        .Field("isSaved", &GameParameter::isSaved)
        .Field("isTracked", &GameParameter::isTracked);
}

// from_chars skips no leading space and takes no plus sign, so "+5" fails, "12a" stops before the
// end and fails, and "3000000000" fails as out of range for a 32-bit int.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan" as floats, so the finite check is what keeps them out.
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void GameParameter::LoadDefaultValue() {
    engine::SettingsStore& store = engine::Settings::Store();
    auto badDefault = [&] {
        engine::Log::Error(
            "GameParameterTable: the default \"" + defaultValueString + "\" of " + name + " is not " +
            (parameterType == GameParameterType::Integer ? "an integer" : "a number") + "; using 0");
    };
    switch (parameterType) {
        case GameParameterType::String:
            value = isSaved ? store.GetString(name, defaultValueString) : defaultValueString;
            return;
        case GameParameterType::Decimal: {
            const std::optional<float> parsed = ParseFloat(defaultValueString);
            // A bad default is reported even for a saved parameter, before the store is asked; 0
            // then takes its place as the fallback.
            if (!parsed) badDefault();
            value = isSaved ? store.GetFloat(name, parsed.value_or(0)) : parsed.value_or(0);
            return;
        }
        case GameParameterType::Integer: {
            const std::optional<int> parsed = ParseInt(defaultValueString);
            if (!parsed) badDefault();
            value = isSaved ? store.GetInt(name, parsed.value_or(0)) : parsed.value_or(0);
            return;
        }
    }
    // Reached only when parameterType holds a number outside the enum's three; the emptied value
    // makes the table's HasValue answer false.
    value = std::monostate{};
}

std::optional<AnyValue> GameParameter::AsKind(const AnyValue& candidate) const {
    switch (parameterType) {
        case GameParameterType::Integer:
            if (const int* i = std::get_if<int>(&candidate)) return *i;
            return std::nullopt;
        case GameParameterType::Decimal:
            if (const float* f = std::get_if<float>(&candidate)) return *f;
            // A double is narrowed to float, but an int is refused: the int 3 is no Decimal value,
            // 3.0 is.
            if (const double* d = std::get_if<double>(&candidate)) return static_cast<float>(*d);
            return std::nullopt;
        case GameParameterType::String:
            if (const std::string* s = std::get_if<std::string>(&candidate)) return *s;
            return std::nullopt;
    }
    return std::nullopt;
}

bool GameParameter::SetValue(const AnyValue& newValue) {
    const std::optional<AnyValue> typed = AsKind(newValue);
    if (!typed) return false;
    // AsKind has already narrowed a double, so value holds an int, a float or a string, and for a
    // saved parameter exactly one of the store writes below runs.
    value = *typed;
    if (!isSaved) return true;
    engine::SettingsStore& store = engine::Settings::Store();
    if (const int* i = std::get_if<int>(&value)) store.SetInt(name, *i);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(name, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(name, *s);
    return true;
}

}  // namespace Tovrin::Karrow::Common
