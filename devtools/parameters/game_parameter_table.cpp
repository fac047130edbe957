/*
 * Serves tunable values by name from a map of pointers into the parameters vector. LoadValues
 * fills the values and builds that map, and lookups go through GetParameter. Changes made through
 * the table, whether called directly, sent as an event or given as a float, end in the AnyValue
 * form of SetValue, which checks the kind, stores, and announces tracked parameters. The event and
 * bus registrations last from OnEnable to OnDisable.
 */
#include "devtools/parameters/game_parameter_table.h"

#include <cmath>

#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "framework/core/value_text.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(GameParameterTable)

using DevModeSystem::IRemoteConfig;

void GameParameterTable::Reflect(engine::TypeBuilder<GameParameterTable>& t) {
    t.Field("parameters", &GameParameterTable::parameters);
}

void GameParameterTable::Awake() {
    parametersDict.clear();
    // Only a root object is marked to survive scene loads; a table placed under a parent is left
    // unmarked.
    if (&transform().root() == &transform()) engine::DontDestroyOnLoad(gameObject());
    LoadValues();
}

void GameParameterTable::OnEnable() {
    EventBus<GameParamRequestEvent>::AddListener({this, &GameParameterTable::OnParamRequest});
    EventBus<GameParamChangeRequestEvent>::AddListener({this, &GameParameterTable::OnParamChangeRequest});
    InterfaceBus<GameParameterTable>::Register(this);
    InterfaceBus<IRemoteConfig>::Register(this);
}

void GameParameterTable::OnDisable() {
    EventBus<GameParamRequestEvent>::RemoveListener({this, &GameParameterTable::OnParamRequest});
    EventBus<GameParamChangeRequestEvent>::RemoveListener({this, &GameParameterTable::OnParamChangeRequest});
    InterfaceBus<GameParameterTable>::Remove(this);
    InterfaceBus<IRemoteConfig>::Remove(this);
}

// The map points into the vector, so adding, removing or reordering parameters afterwards can
// leave its pointers stale until this runs again.
void GameParameterTable::LoadValues() {
    parametersDict.clear();
    for (GameParameter& parameter : parameters) {
        parameter.LoadDefaultValue();
        // emplace leaves an existing key alone, so with two entries of one name the second is
        // loaded but cannot be reached by name.
        if (!parametersDict.emplace(parameter.name, &parameter).second)
            engine::Log::Error("GameParameterTable: the name " + parameter.name +
                               " is listed more than once; the first one is kept");
    }
}

GameParameter* GameParameterTable::GetParameter(const std::string& paramName) {
    auto found = parametersDict.find(paramName);
    return found == parametersDict.end() ? nullptr : found->second;
}

AnyValue GameParameterTable::GetValue(const std::string& paramName, const AnyValue& defaultValue) {
    if (const GameParameter* parameter = GetParameter(paramName)) return parameter->value;
    engine::Log::Warning("Game Parameter table does not have value for " + paramName);
    return defaultValue;
}

bool GameParameterTable::SetValue(const std::string& paramName, const AnyValue& value) {
    GameParameter* parameter = GetParameter(paramName);
    if (!parameter) {
        engine::Log::Error("GameParameterTable: there is no parameter " + paramName + " to set");
        return false;
    }
    // Testing the kind first lets the log name the refused value, and means the parameter's own
    // SetValue below will not refuse it.
    if (!parameter->AsKind(value)) {
        engine::Log::Error("GameParameterTable: " + ValueText(value) + " is not a value of the " +
                           ValueText(parameter->parameterType) + " parameter " + paramName);
        return false;
    }
    engine::Log::Info("Set Game Parameter " + paramName + " to " + ValueText(value));
    parameter->SetValue(value);
    // Emitted after storing, with the value as stored: a double given to a Decimal parameter
    // arrives as a float. Setting the same value again is announced too.
    if (parameter->isTracked)
        EventBus<GameParamChangedEvent>::Emit(this, {parameter->name, parameter->value});
    return true;
}

void GameParameterTable::PrintAllParameters() const {
    for (const auto& [name, parameter] : parametersDict)
        engine::Log::Info(name + ":" + ValueText(parameter->value));
}

void GameParameterTable::OnParamRequest(engine::Object*, const GameParamRequestEvent& e) {
    // An unknown name still gets an answer, the empty value, so the asker must check what it
    // received.
    if (e.outFunction) e.outFunction(GetValue(e.parameterName, std::monostate{}));
}

void GameParameterTable::OnParamChangeRequest(engine::Object*, const GameParamChangeRequestEvent& e) {
    SetValue(e.parameterName, e.value);
}

float GameParameterTable::GetValue(const std::string& paramName) {
    const AnyValue value = GetValue(paramName, 0);
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (const std::string* s = std::get_if<std::string>(&value)) return ParseFloat(*s).value_or(0);
    return 0;
}

// The explicit AnyValue picks the other overload; a bare int or float would choose this one again
// and recurse without end. An Integer parameter given 2.5 stores 3, as lround rounds halves away
// from zero. An unknown name falls to the last branch, where the other overload logs it.
void GameParameterTable::SetValue(const std::string& paramName, float value) {
    const GameParameter* parameter = GetParameter(paramName);
    if (parameter && parameter->parameterType == GameParameterType::Integer)
        SetValue(paramName, AnyValue(static_cast<int>(std::lround(value))));
    else if (parameter && parameter->parameterType == GameParameterType::String)
        SetValue(paramName, AnyValue(ValueText(value)));
    else
        SetValue(paramName, AnyValue(value));
}

bool GameParameterTable::HasValue(const std::string& paramName) {
    const GameParameter* parameter = GetParameter(paramName);
    return parameter && Common::HasValue(parameter->value);
}

}  // namespace Tovrin::Karrow::Common
