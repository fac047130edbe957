/*
 * Exercises the parameter table through events alone, holding no pointer to it: Increment sends a
 * read request and then a change request, and a tracked change comes back through the listener,
 * which logs it.
 */
#include "devtools/parameters/game_parameter_table_test.h"

#include "framework/core/event_bus.h"
#include "framework/core/value_text.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(GameParameterTableTest)

void GameParameterTableTest::Reflect(engine::TypeBuilder<GameParameterTableTest>& t) {
    t.Field("intParamNameForIncrement", &GameParameterTableTest::intParamNameForIncrement)
        .Method("Increment", &GameParameterTableTest::Increment);
}

void GameParameterTableTest::OnEnable() {
    // OnEnable can run again after a disable, and the flag keeps the listener from being added
    // twice.
    if (listening_) return;
    listening_ = true;
    EventBus<GameParamChangedEvent>::AddListener({this, &GameParameterTableTest::OnGameParamChanged});
}

void GameParameterTableTest::OnDestroy() {
    if (listening_)
        EventBus<GameParamChangedEvent>::RemoveListener({this, &GameParameterTableTest::OnGameParamChanged});
    listening_ = false;
}

void GameParameterTableTest::OnGameParamChanged(engine::Object*, const GameParamChangedEvent& e) {
    engine::Log::Info("Game Parameter changed " + e.parameterName + ":" + ValueText(e.value));
}

void GameParameterTableTest::Increment() {
    // The callback must run before Emit returns, since current is read right after. A value of 4
    // leads to a request for 5; with no int answer current stays 0 and 1 is requested.
    int current = 0;
    EventBus<GameParamRequestEvent>::Emit(this, {intParamNameForIncrement, [&](const AnyValue& value) {
                                                     if (const int* i = std::get_if<int>(&value))
                                                         current = *i;
                                                 }});
    EventBus<GameParamChangeRequestEvent>::Emit(this, {intParamNameForIncrement, AnyValue(current + 1)});
}

}  // namespace Tovrin::Karrow::Common
