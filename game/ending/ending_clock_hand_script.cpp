/*
 * Turns the hand's trigger contacts into coins: the mark's tag selects a multiple, GiveMoney emits
 * the payout and updates the running label, and the top mark then reports to BigClock.
 */
#include "game/ending/ending_clock_hand_script.h"

#include <array>
#include <string>
#include <utility>

#include "framework/core/event_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "game/clock_level.h"
#include "game/ending/ending_clock_manager_script.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(EndingClockHandScript)

void EndingClockHandScript::Reflect(engine::TypeBuilder<EndingClockHandScript>& t) {
    t.Field("EndMoneyTXT", &EndingClockHandScript::EndMoneyTXT)
        .Field("CurrentMoney", &EndingClockHandScript::CurrentMoney)
        .Field("BigClock", &EndingClockHandScript::BigClock)
        .Method("GiveMoney", &EndingClockHandScript::GiveMoney);
}

int EndingClockHandScript::MultipleOfTag(std::string_view tag) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kMarks{
        {{"double", 2}, {"triple", 3}, {"quadra", 4}, {"penta", 5}, {"hexa", 6}}};
    for (const auto& [name, multiple] : kMarks)
        if (tag == name) return multiple;
    return 0;
}

void EndingClockHandScript::OnTriggerEnter(engine::Collider& other) {
    const int multiple = MultipleOfTag(other.tag());
    if (multiple == 0) return;
    // Pay before ClockDone, which raises the level GiveMoney reads: from level 0 the top mark pays
    // 6 x 25 x 1 = 150, not 300.
    GiveMoney(multiple);
    if (multiple == 6) {
        // ClockDone switches the listed marks back on, but the last line of this method then turns
        // the touched one off again; the clock's HandWaiter re-enables it later.
        if (BigClock)
            BigClock->ClockDone();
        else
            engine::Log::Error("EndingClockHandScript: no BigClock on " + gameObject().name() +
                               ": the top mark cannot complete the clock");
    }
    // Each mark pays once until the clock re-arms it.
    other.SetEnabled(false);
}

void EndingClockHandScript::GiveMoney(int Num) {
    // The top mark at the highest level gives 6 x 25 x 10,001 = 1,500,150, which fits an int and
    // is exact as a float.
    const int amount = Num * kCoinsPerMultiple * (ClockLevel::Read() + 1);
    Karrow::Common::EventBus<Karrow::UpgradeSystem::ResourceChangeEvent>::Emit(
        this, {kRewardResource, static_cast<float>(amount)});
    CurrentMoney += amount;
    if (EndMoneyTXT) EndMoneyTXT->text = std::to_string(CurrentMoney);
}

}  // namespace Tovrin::Game
