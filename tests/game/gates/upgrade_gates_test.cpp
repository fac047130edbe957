// Upgrade gates and their sealers: the value's steps, signs and colours over a run of shots, the
// command sent when passed (once), and the seal that opens on the hit after its last seal is gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/gates/gate_sealer.h"
#include "game/gates/upgrade_gate.h"
#include "tests/game/game_fixture.h"
#include "tests/game/gate_events_journal.h"

namespace game_tests {
namespace {

using engine::Color;
using engine::GameObject;
using testing::ElementsAre;
using namespace Tovrin::Game;

// Builds gates and sealers in code and drives them by direct calls to OnHit and Interact, with no
// gun or bullet in the scene. MakeGate returns a gate that is already awake, so its labels can be
// read before a frame has run. A sealer has to be made before the gate it closes, because MakeGate
// takes its pointer. Commands are read from a journal set up at the top of a test, ahead of the
// calls it records. Frames are run where a punch, a shrink or a falling seal has to play out.
class UpgradeGatesTest : public GameTest {
protected:
    // A gate with its three labels and one recoloured renderer, made with the given values.
    UpgradeGate& MakeGate(float value, float step, GateSealer* sealer = nullptr) {
        GameObject& object = GameObject::Create("Gate");
        object.SetActive(false);  // fields set before it wakes, as data would
        auto& gate = object.AddComponent<UpgradeGate>();
        gate.upgradeName = "Speed";
        gate.value = value;
        gate.valueChanger = step;
        gate.upgradeNameText = &Label("Name", object);
        gate.valueText = &Label("Value", object);
        gate.valueChangerText = &Label("Step", object);
        // Tint reads entry 0, so the list must hold at least this one renderer.
        gate.gateRenderers = {
            &GameObject::Create("Frame", &object.transform()).AddComponent<engine::MeshRenderer>()};
        gate.gateSealer = sealer;
        object.SetActive(true);
        return gate;
    }
    static engine::TextMesh& Label(const char* name, GameObject& parent) {
        return GameObject::Create(name, &parent.transform()).AddComponent<engine::TextMesh>();
    }
    static Color Tint(UpgradeGate& gate) { return gate.gateRenderers[0]->material()->GetColor("_BaseColor"); }

    GateSealer& MakeSealer(int seals) {
        GameObject& object = GameObject::Create("Sealer");
        auto& sealer = object.AddComponent<GateSealer>();
        for (int i = 0; i < seals; ++i)
            sealer.sealObjects.emplace_back(&GameObject::Create("Seal", &object.transform()));
        return sealer;
    }
};

// From -2 in steps of 1 the four shots read -1, 0, +1 and +2, though their damages are 7, 1, 40
// and 2. Below 0 the gate turns red and above 0 green; at 0 the red of -1 stays.
TEST_F(UpgradeGatesTest, EachShotStepsTheValueWhateverTheDamageAndTheSignSetsTheColour) {
    UpgradeGate& gate = MakeGate(-2, 1);
    EXPECT_EQ(gate.upgradeNameText->text, "Speed");
    EXPECT_EQ(gate.valueText->text, "-2");
    EXPECT_EQ(gate.valueChangerText->text, "+1");
    // Taken before the first shot, to show at the end that red was a change and not the colour the
    // renderer came with.
    const Color white = Tint(gate);

    struct Step {
        int damage;
        const char* text;
        Color color;
    };
    const Color red{1, 0, 0, 0.5f}, green{0, 1, 0, 0.5f};
    int shot = 0;
    for (const Step& s :
         {Step{7, "-1", red}, Step{1, "0", red}, Step{40, "+1", green}, Step{2, "+2", green}}) {
        SCOPED_TRACE(++shot);
        gate.OnHit(s.damage);
        EXPECT_EQ(gate.valueText->text, s.text);
        EXPECT_EQ(Tint(gate), s.color) << "0 keeps the colour it had";
    }
    EXPECT_NE(white, red);

    // A fresh gate at 0 reads "+0", while the one above, shot up to 0, read "0": the first text
    // and the text after a hit sign a 0 differently.
    UpgradeGate& fractional = MakeGate(0, 2.5f);
    EXPECT_EQ(fractional.valueText->text, "+0") << "a new gate signs a 0";
    fractional.OnHit(1);
    EXPECT_EQ(fractional.valueText->text, "+2.5");
}

TEST_F(UpgradeGatesTest, PassingSendsTheCommandOnceThenTheGateShrinksAway) {
    GateEventsJournal journal;
    UpgradeGate& gate = MakeGate(2, 0.5f);
    // A Ref turns false once its object is destroyed, so it can still be asked at the end, when
    // the plain gate reference must not be used.
    engine::Ref<GameObject> object(gate.gameObject());
    gate.OnHit(1);
    Frames(10);  // the punch ends where it started
    EXPECT_EQ(gate.transform().localScale(), engine::Vector3::One());
    gate.Interact();
    Frames(10);
    gate.Interact();  // knocked back into it while it shrinks
    EXPECT_THAT(journal.lines, ElementsAre("UpgradeCommand Speed 2.5"));
    Frames(25);
    EXPECT_FALSE(object);
}

TEST_F(UpgradeGatesTest, ASealedGateIgnoresShotsAndPassesUntilTheHitAfterTheLastSeal) {
    GateEventsJournal journal;
    GateSealer& sealer = MakeSealer(2);
    // Held apart from the sealer's own list, so each seal can be followed through its flight and
    // its removal.
    engine::Ref<GameObject> firstSeal(sealer.sealObjects[0]), secondSeal(sealer.sealObjects[1]);
    UpgradeGate& gate = MakeGate(1, 1, &sealer);

    gate.OnHit(5);
    gate.Interact();
    EXPECT_EQ(gate.valueText->text, "+1");
    EXPECT_TRUE(journal.lines.empty());

    sealer.OnHit();
    sealer.OnHit();
    EXPECT_EQ(sealer.sealObjectCounter, 2);
    EXPECT_TRUE(sealer.isSealed) << "both seals thrown, still closed";
    gate.OnHit(5);
    EXPECT_EQ(gate.valueText->text, "+1");
    // At 60 frames a second this looks at 1 s, mid-flight; the 70 frames after it bring the total
    // to 130, just past the 2 s landing.
    Frames(60);
    EXPECT_GT(firstSeal->transform().position().y, 0) << "in the air";
    Frames(70);
    EXPECT_FALSE(firstSeal) << "landed after 2 s and gone";
    EXPECT_FALSE(secondSeal);

    sealer.OnHit();  // the third hit opens it
    EXPECT_FALSE(sealer.isSealed);
    // The same shot that was ignored twice now counts: 1 + 1 = 2, and the pass below sends that 2.
    gate.OnHit(5);
    EXPECT_EQ(gate.valueText->text, "+2");
    gate.Interact();
    EXPECT_THAT(journal.lines, ElementsAre("UpgradeCommand Speed 2"));
}

}  // namespace
}  // namespace game_tests
