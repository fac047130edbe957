// Engine systems run in their declared order within each step of the frame, whatever order they
// were added in; deferred destruction that never settles stops at its cap with a warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/reflect/reflect.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

template <SystemOrder Order>
class Probe final : public EngineSystem {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    SystemOrder order() const override { return Order; }
    void Input() override {
        g_calls.push_back(name_ + ":Input");
        if (onInput) std::exchange(onInput, nullptr)();
    }
    void Animate() override { g_calls.push_back(name_ + ":Animate"); }
    void EndOfFrame() override { g_calls.push_back(name_ + ":EndOfFrame"); }
    std::function<void()> onInput;

private:
    std::string name_;
};

using InputProbe = Probe<SystemOrder::Input>;
using UiProbe = Probe<SystemOrder::UI>;
using AnimationProbe = Probe<SystemOrder::Animation>;
using ToolProbe = Probe<SystemOrder::Tools>;

class SystemOrderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(SystemOrderTest, SystemsRunInTheDeclaredOrderWhateverOrderTheyWereAddedIn) {
    engine().AddSystem(std::make_unique<ToolProbe>("tools"));
    engine().AddSystem(std::make_unique<AnimationProbe>("animation"));
    engine().AddSystem(std::make_unique<UiProbe>("ui"));
    engine().AddSystem(std::make_unique<InputProbe>("input"));
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"input:Input", "ui:Input", "animation:Input", "tools:Input",
                                                 "input:Animate", "ui:Animate", "animation:Animate",
                                                 "tools:Animate", "input:EndOfFrame", "ui:EndOfFrame",
                                                 "animation:EndOfFrame", "tools:EndOfFrame"}));
}

TEST_F(SystemOrderTest, ASystemAddedDuringAStepRunsInItOnlyWhenItsPlaceIsStillToCome) {
    auto& ui = engine().AddSystem(std::make_unique<UiProbe>("ui"));
    ui.onInput = [this] {
        engine().AddSystem(std::make_unique<InputProbe>("input"));  // its place has passed
        engine().AddSystem(std::make_unique<ToolProbe>("tools"));   // still to come
    };
    Frames(1);
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 2),
              (std::vector<std::string>{"ui:Input", "tools:Input"}));
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 3),
              (std::vector<std::string>{"input:Input", "ui:Input", "tools:Input"}));
}

class UiOrderTest : public ui_test::UiTest {};

TEST_F(UiOrderTest, TheUiHearsAPointerInTheFrameItArrivesThoughTheCanvasWokeTheUiFirst) {
    GameObject& canvas = Canvas("Canvas");  // installs the UI event system, and no input system yet
    ASSERT_EQ(engine().GetSystem<InputSystem>(), nullptr);
    Probe(Box("Button", canvas, {540, 960}, {200, 100}));
    InputInjector::PointerDown(kMousePointerId, {540, 960});  // the input system comes with it
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"Button:Down(-1)"});
}

// Each one destroyed makes and destroys another, a chain the cap has to stop.
class Hydra : public Behaviour {
    CLOCKRUN_OBJECT_INLINE(Hydra, Behaviour)
public:
    static inline int headsLeft = 0;

protected:
    void OnDestroy() override {
        if (headsLeft-- <= 0) return;
        GameObject& next = GameObject::Create("Hydra");
        next.AddComponent<Hydra>();
        Destroy(next);
    }
};

TEST_F(SystemOrderTest, DeferredDestructionThatNeverSettlesStopsAtItsCapWithAWarning) {
    Hydra::headsLeft = 150;  // more than the two capped passes of one frame take
    GameObject& first = GameObject::Create("Hydra");
    first.AddComponent<Hydra>();
    Destroy(first);
    Frames(1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Engine: deferred destruction gave up after 64 rounds"));
    EXPECT_FALSE(engine().FindObjectsOfType<Hydra>().empty());
    Frames(1);  // the rest carried over
    EXPECT_TRUE(engine().FindObjectsOfType<Hydra>().empty());
    EXPECT_EQ(Hydra::headsLeft, -1);
}

}  // namespace
