#pragma once
// A developer's check of the parameter table, for a test scene: logs every announced change as
// "Game Parameter changed <name>:<value>" while it exists, and Increment() (for a button) asks the
// table for the named integer and to set it one higher.
#include <string>

#include "framework/core/common_events.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

class GameParameterTableTest : public engine::Behaviour {
    CLOCKRUN_OBJECT(GameParameterTableTest, engine::Behaviour)
public:
    std::string intParamNameForIncrement = "interstitialStartLevel";

    void Increment();
    void OnGameParamChanged(engine::Object* sender, const GameParamChangedEvent& e);

    static void Reflect(engine::TypeBuilder<GameParameterTableTest>& t);

protected:
    // Listens from its first enabling until it is destroyed (not only while enabled).
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace Tovrin::Karrow::Common
