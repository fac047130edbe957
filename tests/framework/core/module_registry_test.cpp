/*
 * Boots small registries written as JSON and checks which modules run, in which order, and how a
 * bad registry fails. SetUp() registers three module types and writes their asset files; the tests
 * then list the ones they need before they boot or look a module up. The modules append to the
 * global passLog, so the log shows both the order of the two passes and how far a failed boot got.
 * The final test leaves the made-up modules aside and loads the game's own assets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "framework/core/event_bus_config_module.h"
#include "framework/core/module_registry.h"
#include "framework/core/multi_instance_module.h"
#include "framework/core/singleton_module.h"
#include "platform/data/data_root.h"
#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;

// Global because the modules are created from their files and have no link to the test; SetUp()
// empties it.
std::vector<std::string> passLog;

class SecondModule;

class FirstModule : public SingletonModule<FirstModule> {
    CLOCKRUN_OBJECT(FirstModule, SingletonModule<FirstModule>)
public:
    bool readSecondInInit = false;
    static void Reflect(engine::TypeBuilder<FirstModule>& t) {
        t.Field("readSecondInInit", &FirstModule::readSecondInInit);
    }

protected:
    void Init() override;
    void InitSecondPass() override;
};

class SecondModule : public SingletonModule<SecondModule> {
    CLOCKRUN_OBJECT(SecondModule, SingletonModule<SecondModule>)
protected:
    void Init() override { passLog.push_back("Second.Init"); }
    void InitSecondPass() override { passLog.push_back("Second.InitSecondPass"); }
};

void FirstModule::Init() {
    passLog.push_back("First.Init");
    // Throws if SecondModule is not registered yet. The log entry is already made, so it proves
    // that Init() started.
    if (readSecondInInit) SecondModule::Instance();
}
void FirstModule::InitSecondPass() {
    // By this pass each listed module has had its Init(), so the list order no longer matters for
    // the read.
    passLog.push_back("First.InitSecondPass sees " + SecondModule::Instance().name());
}

class ManyModule : public MultiInstanceModule<ManyModule> {
    CLOCKRUN_OBJECT(ManyModule, MultiInstanceModule<ManyModule>)
protected:
    // Logs the asset's name, not the type's, to tell several instances apart.
    void Init() override { passLog.push_back(name() + ".Init"); }
    void InitSecondPass() override { passLog.push_back(name() + ".InitSecondPass"); }
};

// Used only for its formatted type name; it is never registered or created.
template <typename A, typename B>
class PairModule : public SingletonModule<PairModule<A, B>> {};

CLOCKRUN_DEFINE_OBJECT(FirstModule)
CLOCKRUN_DEFINE_OBJECT(SecondModule)
CLOCKRUN_DEFINE_OBJECT(ManyModule)

class ModuleRegistryTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::TypeRegistry::Register<FirstModule>();
        engine::TypeRegistry::Register<SecondModule>();
        engine::TypeRegistry::Register<ManyModule>();
        passLog.clear();
        WriteData("resources/modules/First.json", R"({"type": "FirstModule"})");
        WriteData("resources/modules/FirstReadingEarly.json",
                  R"({"type": "FirstModule", "readSecondInInit": true})");
        WriteData("resources/modules/Second.json", R"({"type": "SecondModule"})");
        WriteData("resources/modules/ManyA.json", R"({"type": "ManyModule"})");
        WriteData("resources/modules/ManyB.json", R"({"type": "ManyModule"})");
    }

    // Turns First and ManyA into "resources/modules/First.json", "resources/modules/ManyA.json" in
    // the given order; no names give an empty list.
    void WriteRegistry(const std::vector<std::string>& moduleNames) {
        std::string list;
        for (const auto& m : moduleNames)
            list += (list.empty() ? "\"" : ", \"") + ("resources/modules/" + m + ".json\"");
        WriteData("resources/ModuleRegistry.json",
                  R"({"type": "ModuleRegistry", "modules": [)" + list + "]}");
    }

    // Gives the message, or a text that matches none of the expected ones if the boot succeeds.
    // Other exception types pass through and fail the test.
    static std::string BootstrapError() {
        try {
            Bootstrapper::Bootstrap();
        } catch (const KarrowCommonException& e) {
            return e.what();
        }
        return "no exception";
    }
};

std::string NoInstanceText(const std::string& type) {
    return "No instances of " + type +
           " is registered! Make sure you have an instance registered on the ModuleRegistry.";
}

TEST_F(ModuleRegistryTest, RunsBothPassesInListOrderOnTheListedAssets) {
    WriteRegistry({"First", "Second", "ManyA", "ManyB"});
    Bootstrapper::Bootstrap();
    // All four Init() calls come before the first second-pass call, which is why First can read
    // Second although it is listed earlier.
    EXPECT_EQ(passLog, (std::vector<std::string>{"First.Init", "Second.Init", "ManyA.Init", "ManyB.Init",
                                                 "First.InitSecondPass sees Second", "Second.InitSecondPass",
                                                 "ManyA.InitSecondPass", "ManyB.InitSecondPass"}));
    // The instance is the loaded asset itself, not a copy: the addresses are equal.
    EXPECT_EQ(&FirstModule::Instance(), engine::Assets::Load<FirstModule>("resources/modules/First.json"));
    EXPECT_EQ(&SecondModule::Instance(), engine::Assets::Load<SecondModule>("resources/modules/Second.json"));
}

TEST_F(ModuleRegistryTest, AnEmptyRegistryBootsAndLeavesEveryInstanceUnregistered) {
    WriteRegistry({});
    EXPECT_NO_THROW(Bootstrapper::Bootstrap());
    EXPECT_EQ(FirstModule::NoInstanceExceptionMessage(), NoInstanceText("FirstModule"));
    try {
        FirstModule::Instance();
        FAIL() << "Instance read without a registered module";
    } catch (const KarrowCommonException& e) {
        EXPECT_EQ(std::string(e.what()), NoInstanceText("FirstModule"));
    }
    // The bus configuration is no exception: it too has an instance only once it is registered.
    EXPECT_THROW(EventBusConfigModule::Instance(), KarrowCommonException);
}

TEST_F(ModuleRegistryTest, ASecondEntryOfASingletonTypeEndsTheBootstrap) {
    WriteRegistry({"First", "ManyA", "First", "ManyB"});
    EXPECT_EQ(BootstrapError(),
              "An instance of FirstModule was already registered! Make sure you have only one of "
              "it registered on the ModuleRegistry.");
    // The boot stops at the second First, so ManyB never starts and no second pass runs.
    EXPECT_EQ(passLog, (std::vector<std::string>{"First.Init", "ManyA.Init"}));
}

TEST_F(ModuleRegistryTest, InitSeesOnlyModulesListedBeforeIt) {
    // The same read that works in the second pass fails here, as Second comes later in the list.
    WriteRegistry({"FirstReadingEarly", "Second"});
    EXPECT_EQ(BootstrapError(), NoInstanceText("SecondModule"));
    EXPECT_EQ(passLog, (std::vector<std::string>{"First.Init"}));
}

TEST_F(ModuleRegistryTest, TheRegistryMustExistExactlyOnce) {
    // The right type under another file name is not found: the path decides.
    WriteData("resources/Unrelated.json", R"({"type": "ModuleRegistry"})");
    EXPECT_EQ(BootstrapError(),
              "No instances of ModuleRegistry found! Make sure an instance exists under the root of a "
              "Resources folder.");
    WriteRegistry({});
    // A file in a folder named ModuleRegistry counts as well, so now there are two.
    WriteData("resources/ModuleRegistry/Another.json", R"({"type": "ModuleRegistry"})");
    EXPECT_EQ(BootstrapError(),
              "Multiple instances of ModuleRegistry found! Make sure there is only one instance "
              "under the roots of all Resources folders combined.");
}

TEST_F(ModuleRegistryTest, AnEmptyEntryEndsTheBootstrap) {
    WriteData("resources/ModuleRegistry.json",
              R"({"type": "ModuleRegistry", "modules": ["resources/modules/First.json", null]})");
    EXPECT_EQ(BootstrapError(), "ModuleRegistry: the entry at index 1 of modules is empty.");
}

TEST_F(ModuleRegistryTest, LoadModuleFindsTheFirstListedModuleOfAType) {
    // No boot happens here: LoadModule works from the registry's list and needs no registered
    // instance.
    WriteRegistry({"ManyA", "First", "ManyB"});
    EXPECT_EQ(ModuleRegistry::LoadModule<SecondModule>(), nullptr);
    EXPECT_EQ(ModuleRegistry::LoadModule<ManyModule>()->name(), "ManyA");
    // A base type matches too: First is the first module derived from this one, and ManyA the
    // first Module of all.
    EXPECT_EQ(ModuleRegistry::LoadModule<SingletonModule<FirstModule>>()->name(), "First");
    EXPECT_EQ(ModuleRegistry::LoadModule<Module>()->name(), "ManyA");
}

TEST_F(ModuleRegistryTest, MessagesNameGenericModulesWithTheirArguments) {
    using Pair = PairModule<FirstModule, SecondModule>;
    EXPECT_EQ(Pair::FormattedTypeName(), "PairModule<FirstModule, SecondModule>");
    EXPECT_EQ(Pair::NoInstanceExceptionMessage(), NoInstanceText("PairModule<FirstModule, SecondModule>"));
    EXPECT_EQ(ManyModule::FormattedTypeName(), "ManyModule");
}

// The game's own module assets for the core: the event bus switches keep their defaults, and the
// event bus configuration comes first in the registry, so every later module may emit.
TEST_F(CoreTest, TheGamesCoreModulesLoad) {
    auto* config = engine::Assets::Load<EventBusConfigModule>("resources/modules/EventBusConfigModule.json");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->LogEmit);
    EXPECT_FALSE(config->LogArguments || config->LogAddListener || config->LogRemoveListener);
    EXPECT_NE(engine::Assets::Load<Module>("resources/modules/StartupConfigurator.json"), nullptr);
    // Read as raw JSON, to check the order as it stands in the file.
    const auto registry = engine::ReadDataFile("resources/ModuleRegistry.json");
    EXPECT_EQ(registry["modules"][0], "resources/modules/EventBusConfigModule.json");
}

}  // namespace core_tests
