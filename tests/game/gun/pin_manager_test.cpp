// Pin powers, extra pins and the gun's level and model.
#include <gtest/gtest.h>

#include "tests/game/gun/gun_fixture.h"

namespace game_tests {
namespace {

using engine::LogLevel;

// Sends pin upgrades, pin gates and extra-pin events to the pin manager and reads back powers,
// visible objects and gun level. SetUp adds what the shared fixture leaves out: four hidden extra
// pins, three gun models with the first one showing, an old pin of power 2 and the transform to
// punch. Extra pins add up over a test, every four of them being worth one level, so the order and
// size of the AddPins calls matter. The level also picks the bullet look, which ties this to the
// shooter.
class PinManagerTest : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& extra =
                engine::GameObject::Create("Extra" + std::to_string(i), &face->transform());
            extra.SetActive(false);
            pinManager->newPins.emplace_back(&extra);
        }
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& model =
                engine::GameObject::Create("Model" + std::to_string(i), &gunRoot->transform());
            model.SetActive(i == 0);
            pinManager->Guns.emplace_back(&model);
        }
        old = &engine::GameObject::Create("OldPin", &face->transform()).AddComponent<gun::PinScript>();
        old->pinPower = 2;
        pinManager->oldPins.emplace_back(old);
        pinManager->FullGun = &gunRoot->transform();
        Frames(1);
    }
    std::vector<int> Powers() const {
        std::vector<int> powers;
        for (gun::PinScript* pin : pins) powers.push_back(pin->pinPower);
        return powers;
    }
    // One digit per object in list order, so "0100" means just the second is active. It reads each
    // object's own flag, not that of its parents.
    std::string Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) const {
        std::string shown;
        for (const auto& o : objects) shown += o->activeSelf() ? '1' : '0';
        return shown;
    }
    static void AddPins(int count) { EventBus<gun::AddNewPinEvent>::Emit(nullptr, {count}); }

    gun::PinScript* old = nullptr;
};

TEST_F(PinManagerTest, ThePinUpgradeDealsItsPointsRoundRobinAndPunchesThePinWithTheLast) {
    struct Case {
        float value;
        std::vector<int> powers;
        int punched;
    };
    // Every pin starts from 1 and the points go round from pin 0. With 5, the fifth point lands on
    // pin 0, which is punched; with 6, pin 1 is. 6.9 counts as 6. With 0 no point is dealt, and
    // the pin punched is the last one, index 3.
    for (const Case& c : {Case{0, {1, 1, 1, 1}, 3}, Case{5, {3, 2, 2, 2}, 0}, Case{6, {3, 3, 2, 2}, 1},
                          Case{6.9f, {3, 3, 2, 2}, 1}}) {
        SCOPED_TRACE(c.value);
        for (gun::PinScript* pin : pins) pin->pinPower = 40;  // set, not added
        Apply(2, {c.value});
        EXPECT_EQ(Powers(), c.powers);
        Frames(6);
        for (int i = 0; i < 4; ++i)
            for (int child = 0; child < 2; ++child)
                EXPECT_EQ(pins[i]->transform().GetChild(child)->localScale().x > 1.1f, i == c.punched)
                    << "pin " << i << " child " << child;
        // Lets the punch end, so a pin still enlarged from this case is not taken for the next
        // one's.
        Seconds(0.5f);
    }
    for (gun::PinScript* pin : pins) EXPECT_NEAR(pin->transform().GetChild(0)->localScale().x, 1, 1e-4);
}

TEST_F(PinManagerTest, BadPinUpgradesAreReportedAndChangeNothing) {
    Apply(2, {});
    EXPECT_TRUE(Logged(LogLevel::Error, "PinManager: \"Gun\" got upgrade 2 without a value, ignored"));
    // Taken as 0, it deals no points and leaves each pin at the base power of 1, which the pins
    // had already.
    Apply(2, {-3});
    EXPECT_EQ(Powers(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(Logged(LogLevel::Error, "negative pin upgrade value -3, taken as 0"));
    // Shortens just the manager's list. The fixture's own still holds four, so Powers() also shows
    // that the fourth pin was left alone. Dealt out, 8 would have given 3 each.
    pinManager->pins.pop_back();
    Apply(2, {8});
    EXPECT_EQ(Powers(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(
        Logged(LogLevel::Error, "PinManager: \"Gun\" needs 4 pins for the pin upgrade, has 3; ignored"));
}

TEST_F(PinManagerTest, PinGatesRaiseEveryPinAndZeroChangesNothing) {
    EventBus<gun::LevelUpPinEvent>::Emit(nullptr, {0});
    EXPECT_EQ(Powers(), (std::vector<int>{1, 1, 1, 1}));
    // Unlike the upgrade, which sets powers, this adds to them: 1 + 2 + 2 = 5.
    EventBus<gun::LevelUpPinEvent>::Emit(nullptr, {2});
    EventBus<gun::LevelUpPinEvent>::Emit(nullptr, {2});
    EXPECT_EQ(Powers(), (std::vector<int>{5, 5, 5, 5}));
    Frames(1);
    EXPECT_EQ(pins[0]->pinPowerText->text, "5");
}

TEST_F(PinManagerTest, ExtraPinsShowInOrderAndAFullSetRaisesTheGunLevel) {
    struct Step {
        int added;
        const char* extras;
        int level;
        const char* models;
        int oldPower;
    };
    // Totals run 1, 2, 3, 4, 9, 17. The level is the total divided by 4 and the extras shown are
    // the remainder: 17 gives level 4 with one extra. The old pin gains a point per level, so the
    // jump from 2 to 4 takes it from 4 to 6.
    for (const Step& s :
         {Step{1, "1000", 0, "100", 2}, Step{1, "1100", 0, "100", 2}, Step{1, "1110", 0, "100", 2},
          Step{1, "0000", 1, "010", 3}, Step{5, "1000", 2, "001", 4}, Step{8, "1000", 4, "001", 6}}) {
        SCOPED_TRACE(s.added);
        AddPins(s.added);
        EXPECT_EQ(Shown(pinManager->newPins), s.extras);
        EXPECT_EQ(pinManager->GunVisualNum, s.level);
        EXPECT_EQ(Shown(pinManager->Guns), s.models) << "beyond the last model the last stays";
        EXPECT_EQ(old->pinPower, s.oldPower);
    }
    // This first shot comes before the level start and makes no bullet, hence the single one
    // below. The look wraps round: 4 modulo 3 is 1, which is BulletB.
    shooter->Shoot(1);  // level 4 of three looks: the second
    Start();
    shooter->Shoot(1);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets()[0]->gameObject().name(), "BulletB(Clone)");
}

TEST_F(PinManagerTest, ALevelUpPunchesTheWholeGun) {
    AddPins(4);
    // Three frames in, the punch is still under way; the half second after it is long enough for
    // the scale to return to 1.
    Seconds(0.05f);
    EXPECT_NE(gunRoot->transform().localScale().x, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(gunRoot->transform().localScale().x, 1, 1e-4);
}

TEST_F(PinManagerTest, TheGunLevelNeverGoesDown) {
    // Set directly, ahead of what the pins have earned: one pin is worth level 0, so 2 has to
    // stand. The 11 that follow make 12, worth level 3, and the old pin gets the one level between
    // 2 and 3.
    pinManager->GunVisualNum = 2;
    AddPins(1);
    EXPECT_EQ(pinManager->GunVisualNum, 2);
    EXPECT_EQ(Shown(pinManager->Guns), "001");
    EXPECT_EQ(old->pinPower, 2) << "no negative addition";
    AddPins(11);  // 12 earned: level 3
    EXPECT_EQ(pinManager->GunVisualNum, 3);
    EXPECT_EQ(old->pinPower, 3) << "one level gained";
}

TEST_F(PinManagerTest, MissingExtraPinsOrModelsAreReported) {
    pinManager->Guns.clear();
    AddPins(4);
    EXPECT_TRUE(
        Logged(LogLevel::Error, "PinManager: \"Gun\" has no Guns to show, the extra pins are ignored"));
    // Guns is still empty here, so with both lists missing the message about newPins is the one
    // looked for. After both calls the level and the old pin are as SetUp left them.
    pinManager->newPins.clear();
    AddPins(4);
    EXPECT_TRUE(
        Logged(LogLevel::Error, "PinManager: \"Gun\" has no newPins to reveal, the extra pins are ignored"));
    EXPECT_EQ(pinManager->GunVisualNum, 0);
    EXPECT_EQ(old->pinPower, 2);
}

}  // namespace
}  // namespace game_tests
