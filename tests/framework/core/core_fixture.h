#pragma once
// The engine fixture plus the framework core's types, and a quick way to register an event bus
// configuration without a registry file.
#include "framework/core/event_bus_config_module.h"
#include "framework/core/register_types.h"
#include "platform/data/assets.h"
#include "tests/support/engine_fixture.h"

namespace core_tests {

class CoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
    }

    // Registers a fresh EventBusConfigModule as its type's instance.
    Tovrin::Karrow::Common::EventBusConfigModule& InstallBusConfig(bool logEmit = false) {
        auto module = std::make_unique<Tovrin::Karrow::Common::EventBusConfigModule>();
        auto& config = *module;
        config.LogEmit = logEmit;
        engine::Assets::Add("resources/modules/TestEventBusConfig.json", std::move(module));
        config.Bootstrap();
        return config;
    }
};

}  // namespace core_tests
