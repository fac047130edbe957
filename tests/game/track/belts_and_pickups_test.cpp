// Filling collectibles and the conveyor belt that takes them on, the scrolling textures, and plain
// pick-ups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/interface_bus.h"
#include "game/player.h"
#include "game/track/collectible.h"
#include "game/track/conveyor_belt.h"
#include "game/track/filling_collectible.h"
#include "game/track/material_offset_mover.h"
#include "tests/game/game_fixture.h"
#include "tests/game/gate_events_journal.h"

namespace game_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::ElementsAre;
using namespace Tovrin::Game;

// Tests use bare objects with just the components they name. Sixty frames make one second of game
// time, so frame counts below convert directly: 30 frames are 0.5 s.
class BeltsAndPickupsTest : public GameTest {
protected:
    GameObject& Figure(float z) {
        GameObject& figure = GameObject::Create("Figure");
        figure.transform().SetPosition({0, 0, z});
        figure.AddComponent<Player>();
        return figure;
    }
    // Hands back the component rather than the object, so a test can call Interact or read its
    // fields. The object's name is what the journal prints after "FillingCollected".
    FillingCollectible& Filler(const char* name, Vector3 at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        return object.AddComponent<FillingCollectible>();
    }
};

TEST_F(BeltsAndPickupsTest, AFillerIsCollectedOnceWhenTouchedOrWhenTheFigureDrawsLevel) {
    GateEventsJournal journal;
    GameObject& figure = Figure(0);
    FillingCollectible& touched = Filler("Touched", {3, 0, 5});
    // Three units to the side of the figure's path and never touched, so only the comparison along
    // z can collect it.
    Filler("Passed", {3, 0, 8});
    Frames(1);
    EXPECT_TRUE(journal.lines.empty());

    // Two touches in a row must give a single journal line: the first one marks the filler as
    // collected.
    touched.Interact();
    touched.Interact();
    // Just short of the second filler at z 8 but already past the touched one at z 5, so this
    // frame also proves that drawing level does not collect a touched filler again.
    figure.transform().SetPosition({0, 0, 7.99f});
    Frames(1);
    EXPECT_THAT(journal.lines, ElementsAre("FillingCollected Touched"));
    // Equal z is enough, the figure need not be beyond the filler. Three frames rather than one
    // show that the collection is not repeated while the figure stays there.
    figure.transform().SetPosition({0, 0, 8});
    Frames(3);
    EXPECT_THAT(journal.lines, ElementsAre("FillingCollected Touched", "FillingCollected Passed"));
}

TEST_F(BeltsAndPickupsTest, WithoutTheFigureOnTheInterfaceBusTheCheckWaitsAndSaysSoOnce) {
    GateEventsJournal journal;
    // Behind the place where the figure will later stand (z -5 against 0), so the first check that
    // finds a figure collects it at once.
    Filler("Lonely", {0, 0, -5});
    // Five frames mean five checks without a figure, which is what makes the single report counted
    // below meaningful.
    Frames(5);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "FillingCollectible: no player transform"));
    int reports = 0;
    for (const auto& entry : engine::Log::Captured())
        if (entry.message.find("no player transform") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    Figure(0);  // a figure that arrives later is found
    Frames(1);
    EXPECT_THAT(journal.lines, ElementsAre("FillingCollected Lonely"));
}

TEST_F(BeltsAndPickupsTest, FillersGrowWithEachCompletedClockWhileEnabled) {
    FillingCollectible& filler = Filler("Filler", {0, 0, 50});
    Tovrin::Karrow::Common::EventBus<NextClockEvent>::Emit(nullptr, {});
    // The second event reaches a disabled filler and must not count, so 4 is the value after
    // exactly one completed clock.
    filler.SetEnabled(false);
    Tovrin::Karrow::Common::EventBus<NextClockEvent>::Emit(nullptr, {});
    EXPECT_FLOAT_EQ(filler.fillValue, 4);
}

TEST_F(BeltsAndPickupsTest, TheBeltJumpsACollectedFillerOntoItselfAndCarriesItForward) {
    GameObject& beltObject = GameObject::Create("Belt");
    beltObject.transform().SetPosition({-4, 0, 0});
    // A child of the belt just as a carried filler becomes one. The belt therefore has to move
    // only what it collected, not all its children, which the surface's unchanged position checks
    // at the end.
    GameObject& surface = GameObject::Create("Surface", &beltObject.transform());
    surface.AddComponent<engine::MeshRenderer>();
    auto& belt = beltObject.AddComponent<ConveyorBelt>();
    belt.speed = 2;
    Figure(0);
    // Three units beside the belt and half a unit up. The jump must bring x from -1 to the belt's
    // -4 and end at the height it started from, 0.5.
    FillingCollectible& filler = Filler("Filler", {-1, 0.5f, 0});
    Frames(1);  // the figure is level with it: collected
    EXPECT_TRUE(filler.isCollected);
    Frames(30);  // the 0.5 s jump
    EXPECT_EQ(filler.transform().parent(), &beltObject.transform());
    EXPECT_NEAR(filler.transform().position().x, -4, 1e-4f);
    EXPECT_NEAR(filler.transform().position().y, 0.5f, 1e-4f);
    // Read after the jump, so the difference measured below is carrying alone: 60 frames are 1 s,
    // and 3 times speed 2 gives 6 units.
    const float z = filler.transform().position().z;
    Frames(60);
    EXPECT_NEAR(filler.transform().position().z - z, 6, 0.01f) << "three times the belt's speed";
    EXPECT_EQ(surface.transform().position(), Vector3(-4, 0, 0)) << "the surface is not carried";
    const engine::Vector2 scroll =
        surface.GetComponent<engine::MeshRenderer>()->material()->GetTextureOffset("_BaseMap");
    // The texture scrolls at the plain belt speed, not the tripled one, and from the first frame
    // on: 1 + 30 + 60 = 91 frames at -2 per second come to about -3.03. The offset is not wrapped
    // into 0 to 1.
    EXPECT_NEAR(scroll.x, -2 * 91 / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll.y, 0);
}

TEST_F(BeltsAndPickupsTest, AMaterialOffsetMoverScrollsItsBaseMapSideways) {
    GameObject& object = GameObject::Create("Stripe");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    object.AddComponent<MaterialOffsetMover>().offsetMoveSpeed = 0.5f;
    // One second at 0.5 per second; the offset runs towards negative x.
    Frames(60);
    EXPECT_NEAR(renderer.material()->GetTextureOffset("_BaseMap").x, -0.5f, 1e-4f);
}

TEST_F(BeltsAndPickupsTest, APickUpHidesItsMeshPlaysItsEffectAnnouncesItselfAndGoesLater) {
    std::vector<std::string> names;
    struct Listener {
        // A pointer, because a local struct cannot use the variables of the function around it.
        std::vector<std::string>* names;
        void On(engine::Object*, const CollectibleCollectedEvent& e) { names->push_back(e.collectibleName); }
    } listener{&names};
    Tovrin::Karrow::Common::EventBus<CollectibleCollectedEvent>::AddListener({&listener, &Listener::On});

    GameObject& object = GameObject::Create("Coin");
    GameObject& mesh = GameObject::Create("Mesh", &object.transform());
    auto& effect = GameObject::Create("Sparkle", &object.transform()).AddComponent<engine::ParticleSystem>();
    // Switched off before the first frame, so an effect found playing later can only have been
    // started by Interact.
    effect.playOnAwake = false;
    auto& pickUp = object.AddComponent<Collectible>();
    pickUp.collectibleName = "Coin";
    pickUp.collectibleMesh = &mesh;
    pickUp.collectingParticle = &effect;
    pickUp.destroyTime = 1;
    // Turns false once the object is destroyed, where the plain reference would be left dangling
    // and could not be asked.
    engine::Ref<GameObject> ref(object);
    Frames(1);
    pickUp.Interact();
    // Hiding, effect and event all happen inside Interact, with no frame in between; only the
    // destruction waits.
    EXPECT_FALSE(mesh.activeSelf());
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_THAT(names, ElementsAre("Coin"));
    // With destroyTime 1, 50 frames (0.83 s) are too early and 65 in total (1.08 s) are enough.
    Frames(50);
    EXPECT_TRUE(ref);
    Frames(15);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game_tests
