#pragma once
// One tunable value of the game parameter table: a name (also its key in the settings store), a
// kind, a default written as text, and whether it is saved between launches and whether changes are
// announced. The value is a 32-bit int, a float or a string according to the kind.
#include <optional>
#include <string>

#include "framework/core/any_value.h"
#include "platform/core/enum_names.h"
#include "platform/reflect/type_info.h"

namespace Tovrin::Karrow::Common {

enum class GameParameterType : int { Integer = 0, Decimal = 1, String = 2 };

struct GameParameter {
    static constexpr const char* kTypeName = "GameParameter";

    std::string name;
    std::string description;  // for people; the code never reads it
    std::string defaultValueString;
    GameParameterType parameterType = GameParameterType::Integer;
    bool isSaved = true;
    bool isTracked = true;
    AnyValue value;

    // The value from the default text and, when saved, from the store. A default text that does not
    // read as the kind logs and gives the kind's zero value.
    void LoadDefaultValue();
    // False (and nothing changes) when the value is not of the parameter's kind.
    bool SetValue(const AnyValue& newValue);
    // The value as the parameter's kind holds it, or nothing when it cannot be.
    std::optional<AnyValue> AsKind(const AnyValue& candidate) const;

    static void Reflect(engine::TypeBuilder<GameParameter>& t);
};

// "1" -> 1, " 2.5" -> no: the whole text must be the number (the C locale's digits and point).
std::optional<int> ParseInt(const std::string& text);
std::optional<float> ParseFloat(const std::string& text);

}  // namespace Tovrin::Karrow::Common

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::GameParameterType, {0, "Integer"}, {1, "Decimal"}, {2, "String"})
