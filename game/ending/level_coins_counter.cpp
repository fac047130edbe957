/*
 * Keeps a running sum between two bus events: a resource change adds to it, a level load sets it
 * to zero, and both redraw the label through Show. Disabling the component stops the listening but
 * keeps the sum, which is shown again on the next enable.
 */
#include "game/ending/level_coins_counter.h"

#include <cmath>

#include "framework/core/event_bus.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
namespace events = Karrow::Common::LevelManagement::Events;

CLOCKRUN_DEFINE_OBJECT(LevelCoinsCounter)

void LevelCoinsCounter::Reflect(engine::TypeBuilder<LevelCoinsCounter>& t) {
    t.Field("resourceName", &LevelCoinsCounter::resourceName)
        .Field("coinsText", &LevelCoinsCounter::coinsText)
        .Field("format", &LevelCoinsCounter::format);
}

void LevelCoinsCounter::OnEnable() {
    EventBus<Karrow::UpgradeSystem::ResourceChangeEvent>::AddListener(
        {this, &LevelCoinsCounter::OnResourceChange});
    EventBus<events::LevelLoadStartedEvent>::AddListener({this, &LevelCoinsCounter::OnLevelLoadStarted});
    Show();
}

void LevelCoinsCounter::OnDisable() {
    EventBus<Karrow::UpgradeSystem::ResourceChangeEvent>::RemoveListener(
        {this, &LevelCoinsCounter::OnResourceChange});
    EventBus<events::LevelLoadStartedEvent>::RemoveListener({this, &LevelCoinsCounter::OnLevelLoadStarted});
}

// The small addition keeps a sum that rounding left just under a whole number from losing a coin:
// 2.9999999 gives 3, while 2.9 still gives 2.
int LevelCoinsCounter::coins() const {
    return static_cast<int>(std::floor(coins_ + 1e-6));
}

void LevelCoinsCounter::OnResourceChange(engine::Object*,
                                         const Karrow::UpgradeSystem::ResourceChangeEvent& e) {
    // The negated test drops a NaN change as well as zero and negative ones.
    if (e.resourceName != resourceName || !(e.valueChange > 0)) return;
    coins_ += e.valueChange;
    Show();
}

void LevelCoinsCounter::OnLevelLoadStarted(engine::Object*, const events::LevelLoadStartedEvent&) {
    coins_ = 0;
    Show();
}

void LevelCoinsCounter::Show() {
    if (coinsText) coinsText->SetText(engine::Format(format, coins()));
}

}  // namespace Tovrin::Game
