#pragma once
// Counts the coins a level pays ("Gold" resource changes from its load on) and shows the sum on the
// ending screen's label. It lives in the game scene on an object that stays active, so it hears
// the payouts while the ending screen is still hidden.
#include <string>

#include "framework/core/level_management_events.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace Tovrin::Game {

class LevelCoinsCounter : public engine::Behaviour {
    CLOCKRUN_OBJECT(LevelCoinsCounter, engine::Behaviour)
public:
    std::string resourceName = "Gold";
    engine::Ref<engine::Text> coinsText;  // the ending screen's amount
    std::string format = "<b>+{0}</b>";   // {0} is the level's coins

    // The coins earned since the level's load; spending is not earning, so decreases do not count.
    int coins() const;

    void OnResourceChange(engine::Object* sender, const Karrow::UpgradeSystem::ResourceChangeEvent& e);
    void OnLevelLoadStarted(engine::Object* sender,
                            const Karrow::Common::LevelManagement::Events::LevelLoadStartedEvent& e);

    static void Reflect(engine::TypeBuilder<LevelCoinsCounter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    double coins_ = 0;
};

}  // namespace Tovrin::Game
