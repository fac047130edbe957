#pragma once
// The big clock's hand: touching a multiplier mark ("double" to "hexa") pays that multiple of
// 25 x (clock level + 1) coins once, and the top mark ("hexa") completes the clock. A paid mark's
// collider is switched off until the clock re-arms it.
#include <string_view>

#include "platform/graphics/text_mesh.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class EndingClockManagerScript;

class EndingClockHandScript : public engine::Behaviour {
    CLOCKRUN_OBJECT(EndingClockHandScript, engine::Behaviour)
public:
    static constexpr int kCoinsPerMultiple = 25;
    static constexpr const char* kRewardResource = "Gold";

    engine::Ref<engine::TextMesh> EndMoneyTXT;  // the coins paid by the marks so far
    int CurrentMoney = 0;                       // that sum
    engine::Ref<EndingClockManagerScript> BigClock;

    // Pays Num x 25 x (L + 1) coins, with the clock level as it is now.
    void GiveMoney(int Num);
    // The multiple a mark's tag stands for: "double" 2 up to "hexa" 6; 0 for any other tag.
    static int MultipleOfTag(std::string_view tag);

    static void Reflect(engine::TypeBuilder<EndingClockHandScript>& t);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Tovrin::Game
