#pragma once
// The engine fixture with the framework core's and the game's types, an event bus configuration,
// and a steering surface: a full-screen runner input handler on a canvas, reached by injected
// pointers through the UI event system on a 1080 x 1920 screen at 400 dpi.
#include <memory>

#include "framework/core/event_bus_config_module.h"
#include "framework/core/register_types.h"
#include "game/input/single_pointer_runner_input_handler.h"
#include "game/register_types.h"
#include "platform/data/assets.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "tests/support/engine_fixture.h"

namespace game_tests {

class GameTest : public testing_support::EngineTest {
protected:
    static constexpr float kDpi = 400;

    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        Tovrin::Game::RegisterGameTypes();
        auto config = std::make_unique<Tovrin::Karrow::Common::EventBusConfigModule>();
        config->LogEmit = false;
        auto& module = *config;
        engine::Assets::Add("resources/modules/TestEventBusConfig.json", std::move(config));
        module.Bootstrap();
        engine::Screen::Set(1080, 1920, kDpi);
        engine::EventSystem::Install(engine());
    }

    // A canvas-wide image carrying the handler, as the game scene has it.
    Tovrin::Common::Input::SinglePointerRunnerInputHandler& SteeringSurface() {
        engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas");
        engine::GameObject& area = engine::ui::CreateStretched("InputArea", canvas.transform());
        area.AddComponent<engine::Image>();
        return area.AddComponent<Tovrin::Common::Input::SinglePointerRunnerInputHandler>();
    }

    // Each gesture step takes effect in the next frame's input step.
    void Down(int pointer, engine::Vector2 at) {
        engine::InputInjector::PointerDown(pointer, at);
        Frames(1);
    }
    void Move(int pointer, engine::Vector2 to) {
        engine::InputInjector::PointerMove(pointer, to);
        Frames(1);
    }
    void Up(int pointer) {
        engine::InputInjector::PointerUp(pointer);
        Frames(1);
    }
};

}  // namespace game_tests
