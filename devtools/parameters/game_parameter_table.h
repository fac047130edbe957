#pragma once
// The game parameter table: the game's tunable values by name (the ad switches, the cheat menu's
// version), loaded when the table is created and kept across scene loads. Reached directly, on the
// interface bus (as GameParameterTable and as IRemoteConfig), or by GameParamRequestEvent and
// GameParamChangeRequestEvent.
//
// Bad data never loses the rest of the table: a default text that does not read as its kind loads
// as the kind's zero value, a repeated name keeps its first entry, each with an error in the log.
// Setting a name the table does not hold, or a value of another kind, logs and stores nothing.
#include <map>
#include <string>
#include <vector>

#include "devtools/parameters/game_parameter.h"
#include "framework/core/common_events.h"
#include "framework/core/remote_config.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

class GameParameterTable : public engine::Behaviour, public DevModeSystem::IRemoteConfig {
    CLOCKRUN_OBJECT(GameParameterTable, engine::Behaviour)
public:
    std::vector<GameParameter> parameters;

    // The current value, or defaultValue (with a log line) when there is no such parameter.
    AnyValue GetValue(const std::string& paramName, const AnyValue& defaultValue);
    // False when nothing was set: no such parameter, or a value of another kind.
    bool SetValue(const std::string& paramName, const AnyValue& value);
    GameParameter* GetParameter(const std::string& paramName);
    void LoadValues();
    void PrintAllParameters() const;

    void OnParamRequest(engine::Object* sender, const GameParamRequestEvent& e);
    void OnParamChangeRequest(engine::Object* sender, const GameParamChangeRequestEvent& e);

    // IRemoteConfig: numbers as floats; an Integer parameter takes the value rounded, a String one
    // its text.
    float GetValue(const std::string& paramName) override;
    void SetValue(const std::string& paramName, float value) override;
    bool HasValue(const std::string& paramName) override;

    static void Reflect(engine::TypeBuilder<GameParameterTable>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, GameParameter*> parametersDict;
};

}  // namespace Tovrin::Karrow::Common
