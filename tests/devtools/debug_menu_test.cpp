/*
 * Covers the debug menu, the corner trigger that opens it, and the developer values it lists. The
 * trigger exists only in development builds; it opens a menu from a resource, switches itself off
 * meanwhile and comes back on after the menu closes. Options objects keep named values with
 * defaults and save changes to the settings store under "param_" and the name, while line objects
 * show one value each and report an edited one through an event. Several tests destroy and rebuild
 * objects to tell what lives in the store or in static state from what lives in the object.
 */
#include <gtest/gtest.h>

#include "devtools/debug/debug_menu.h"
#include "devtools/debug/debug_menu_secret_trigger.h"
#include "devtools/devmode/dev_mode_open_button.h"
#include "devtools/devmode/dev_mode_options.h"
#include "devtools/devmode/dev_mode_param_line_ui.h"
#include "platform/core/app_facts.h"
#include "platform/input/input_injector.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/restart.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "tests/devtools/devtools_fixture.h"

namespace devtools_tests {
namespace {

using engine::LogLevel;
using Tovrin::Karrow::Common::DebugMenu;
using Tovrin::Karrow::Common::DebugMenuSecretTrigger;
using Tovrin::Karrow::DevModeSystem::DevModeOpenButton;
using Tovrin::Karrow::DevModeSystem::DevModeOptions;
using Tovrin::Karrow::DevModeSystem::DevModeParamLineUI;

class DebugMenuTest : public DevToolsTest {};

TEST_F(DebugMenuTest, TheTriggerExistsOnlyInDevelopmentBuilds) {
    // Outside a development build the loading hook must return null and leave no trigger behind.
    // The searches with true include inactive objects, so a trigger that was merely switched off
    // would be noticed too.
    engine::AppFacts::SetDevelopmentBuild(false);
    EXPECT_FALSE(DebugMenuSecretTrigger::OnRuntimeMethodLoad());
    EXPECT_FALSE(engine::FindObjectOfType<DebugMenuSecretTrigger>(true));
    // 5 pixels from the right edge and 5 from the top of a 1080 x 1920 screen. The same taps are
    // repeated below, so only the build flag differs between the two halves.
    for (int i = 0; i < 3; ++i) Tap({1075, 1915});
    EXPECT_FALSE(engine::FindObjectOfType<DebugMenu>(true)) << "the corner gesture does nothing";

    engine::AppFacts::SetDevelopmentBuild(true);  // --dev: the game's own templates
    DebugMenuSecretTrigger* trigger = DebugMenuSecretTrigger::OnRuntimeMethodLoad();
    ASSERT_TRUE(trigger);
    for (int i = 0; i < 3; ++i) Tap({1075, 1915});
    DebugMenu* menu = engine::FindObjectOfType<DebugMenu>();
    ASSERT_TRUE(menu) << "three taps in the top right corner open it";
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The lines are counted only after a frame has passed, which gives the options time to create
    // them.
    Frames(1);
    auto* options = engine::FindObjectOfType<DevModeOptions>();
    ASSERT_TRUE(options);
    EXPECT_EQ(engine::FindObjectsOfType<DevModeParamLineUI>().size(), options->parameterNames.size())
        << "a line per developer value";
    menu->CloseDebugMenu();
    // The trigger is looked at one frame after closing, not at once; with the menu gone, it is
    // enabled and the pause is released.
    Frames(1);
    EXPECT_TRUE(trigger->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The game's menu on a 1080 x 1920 screen (its reference size, so one unit is one pixel): the
// developer values are laid out down a masked view that is shorter than the list, and a finger
// drags the list up until the last line can be reached and saved.
TEST_F(DebugMenuTest, TheDeveloperValuesAreAScrollingListOfLines) {
    // The raycasts below ask this event system which object lies on top, and the drag has to reach
    // the list through it, so it is installed before the menu opens.
    engine::EventSystem::Install(engine());
    engine::AppFacts::SetDevelopmentBuild(true);
    DebugMenuSecretTrigger::OpenDebugMenu();
    Frames(2);
    auto* options = engine::FindObjectOfType<DevModeOptions>();
    ASSERT_TRUE(options && options->entryLinesParent);
    const std::vector<engine::Transform*> lines = options->entryLinesParent->children();
    ASSERT_EQ(lines.size(), options->parameterNames.size());
    // World rectangles let lines, buttons and the view be compared directly, although they have
    // different parents.
    auto rectOf = [](engine::Transform& t) {
        return t.gameObject().GetComponent<engine::RectTransform>()->worldRect();
    };
    const engine::Rect view = rectOf(*options->entryLinesParent->parent());
    const engine::Rect first = rectOf(*lines.front());
    // The vertical axis points up, so the top of the list is its yMax, here 10 units of padding
    // below the top of the view.
    EXPECT_NEAR(first.yMax(), view.yMax() - 10, 0.5f)
        << "the list starts at the top of the view, after its padding";
    // Measures the gap from the bottom of the line above to the top of the one below, 12 units
    // between neighbours, so the lines neither overlap nor drift apart further down.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(rectOf(*lines[i - 1]).yMin() - rectOf(*lines[i]).yMax(), 12, 0.5f) << "line " << i;
    // A precondition for the rest: if all the lines fitted, there would be nothing to scroll and
    // no hidden button to test.
    ASSERT_LT(rectOf(*lines.back()).yMin(), view.yMin()) << "more lines than the view shows";

    engine::GameObject& lastSave = lines.back()->Find("Save")->gameObject();
    const engine::Rect saveRect = lastSave.GetComponent<engine::RectTransform>()->worldRect();
    // The button's rectangle lies outside the view at this point, so a ray at its centre may hit
    // anything or nothing, but not the button.
    EXPECT_NE(engine::EventSystem::Get().RaycastTopmost(saveRect.center()), &lastSave)
        << "the mask keeps a hidden line from pointers";

    const engine::Vector2 start = view.center();
    engine::InputInjector::PointerDown(0, start);
    Frames(1);
    // Ten steps of 150 pixels, one per frame, pull the list up by 1500 in all. Moving over several
    // frames makes it a drag and not a single jump.
    for (int i = 1; i <= 10; ++i) {
        engine::InputInjector::PointerMove(0, start + engine::Vector2(0, 150.0f * i));
        Frames(1);
    }
    engine::InputInjector::PointerUp(0, start + engine::Vector2(0, 1500));
    Frames(90);  // the pull past the end springs back, on unscaled time while the game is paused
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const engine::Rect last = rectOf(*lines.back());
    // The bottom mirrors the top: 10 units of padding remain under the last line once the list has
    // come to rest.
    EXPECT_NEAR(last.yMin(), view.yMin() + 10, 0.5f)
        << "scrolled to the end: the last line sits at the view's bottom";

    auto* ui = lines.back()->gameObject().GetComponent<DevModeParamLineUI>();
    ui->paramValueInputField->SetText("2.5");
    // Read again because the button has moved with the list; the rectangle taken before the drag
    // still describes its old place.
    const engine::Rect shown = lastSave.GetComponent<engine::RectTransform>()->worldRect();
    ASSERT_EQ(engine::EventSystem::Get().RaycastTopmost(shown.center()), &lastSave);
    Tap(shown.center());
    // Ties the whole path together: the tap reaches the last line's button, the line parses "2.5",
    // and the options store it under that line's own name. The fallback of -1 would show that
    // nothing was written.
    EXPECT_FLOAT_EQ(engine::Settings::Store().GetFloat("param_" + options->parameterNames.back(), -1), 2.5f);
}

// A project's own menu, the "DebugMenuOverride" resource, takes the framework's place; with neither
// resource the gesture logs and opens nothing.
TEST_F(DebugMenuTest, TheOverrideResourceIsOpenedInsteadOfTheFrameworksMenu) {
    // Puts a scratch data folder in place of the game's data, so the project's real menu resources
    // cannot be found and the test decides which ones exist.
    testing_support::ScratchData data;
    // Builds a prefab whose root carries the given name, so the opened menu tells which file it
    // came from. It is told not to pause the game, as pausing is no part of this test.
    auto menuNamed = [](const std::string& name) {
        return R"({ "root": { "name": ")" + name +
               R"(", "components": [ { "type": "DebugMenu", "pauseGame": false } ] } })";
    };
    // Neither resource has been written yet, so this call takes the path that only logs.
    DebugMenuSecretTrigger::OpenDebugMenu();
    EXPECT_FALSE(engine::FindObjectOfType<DebugMenu>());
    EXPECT_TRUE(Logged(LogLevel::Error, "there is no DebugMenu resource to open"));

    data.Write("resources/DebugMenu.prefab.json", menuNamed("Framework"));
    data.Write("resources/DebugMenuOverride.prefab.json", menuNamed("Project"));
    DebugMenuSecretTrigger::OpenDebugMenu();
    const std::vector<DebugMenu*> menus = engine::FindObjectsOfType<DebugMenu>();
    // Both files exist now, so a single menu means that the override replaces the framework's and
    // is not opened on top of it. The "(Clone)" suffix marks a copy made from a prefab.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->gameObject().name(), "Project(Clone)");
}

TEST_F(DebugMenuTest, TheDropdownOffersLevelNumbersAndLoadsWithoutOverwritingTheVirtualIndex) {
    auto& dropdown = Make<engine::Dropdown>("Levels");
    auto& menu = Make<DebugMenu>("DebugMenu", [&](DebugMenu& m) { m.levelDropdown = &dropdown; });
    Frames(1);
    ASSERT_EQ(dropdown.options().size(), 3u);
    // The texts count from 1 while the positions count from 0: position 1 shows "2", and the
    // request carries index 1. Turning the text into an index without taking one off would load
    // the wrong level.
    EXPECT_EQ(dropdown.options()[0].text, "1");
    EXPECT_EQ(dropdown.options()[2].text, "3");
    dropdown.SetValue(1);  // picks "2"
    menu.LoadLevelWithIndex();
    ASSERT_EQ(loader->requests.size(), 1u);
    EXPECT_EQ(loader->requests[0].index, 1);
    EXPECT_FALSE(loader->requests[0].overwriteVirtualIndex);
}

TEST_F(DebugMenuTest, ToggleUIFlipsEveryOtherCanvasAndTheFlagOutlivesTheMenu) {
    auto& game = Make<engine::Canvas>("GameCanvas");
    // The menu gets a canvas of its own, so that the test can show that the toggle passes over it
    // and the menu stays usable.
    auto& menu =
        Make<DebugMenu>("DebugMenu", [](DebugMenu& m) { m.gameObject().AddComponent<engine::Canvas>(); });
    menu.ToggleUI();
    EXPECT_FALSE(game.enabled());
    EXPECT_TRUE(menu.gameObject().GetComponent<engine::Canvas>()->enabled()) << "never its own";
    menu.ToggleUI();
    EXPECT_TRUE(game.enabled());
    // The third toggle, after off and on, leaves the other canvases off. Neither they nor the
    // static flag are restored when the menu is destroyed, so a later menu starts from that flag.
    menu.ToggleUI();
    engine::DestroyImmediate(&menu.gameObject());
    EXPECT_FALSE(game.enabled()) << "closing after one toggle leaves the others off";
    EXPECT_FALSE(DebugMenu::uiEnabled());
}

TEST_F(DebugMenuTest, DeleteSavesWipesTheStoreAndRestarts) {
    engine::Settings::Store().SetInt("Clock_Level", 4);
    // The menu is made with no fields set, so deleting the saves must not depend on its dropdown
    // or any other part.
    Make<DebugMenu>("DebugMenu").DeleteSaves();
    EXPECT_FALSE(engine::Settings::Store().HasKey("Clock_Level"));
    EXPECT_TRUE(engine::Restart::Requested());
}

class DevModeTest : public DevToolsTest {
protected:
    // The two lists match by position. They may differ in length, and a name without a partner
    // among the defaults reads as 0.
    DevModeOptions& Options(std::vector<std::string> names, std::vector<float> defaults) {
        return Make<DevModeOptions>("Options", [&](DevModeOptions& o) {
            o.parameterNames = std::move(names);
            o.defaultValues = std::move(defaults);
        });
    }
};

TEST_F(DevModeTest, SavedValuesReadBackAfterARestartAndOthersReadTheirDefaults) {
    DevModeOptions& options = Options({"speed", "gravity", "extra"}, {1, 9.8f});
    EXPECT_FLOAT_EQ(options.GetValue("extra"), 0) << "a name beyond the defaults defaults to 0";
    options.SetValue("speed", 2.5f);
    EXPECT_FLOAT_EQ(engine::Settings::Store().GetFloat("param_speed", -1), 2.5f);
    // Destroying the object and making another stands for a restart: only the settings store
    // carries over. The new options are given the default 1 for speed again, so reading 2.5 proves
    // that the stored value wins over the default.
    engine::DestroyImmediate(&options.gameObject());

    DevModeOptions& again = Options({"speed", "gravity", "extra"}, {1, 9.8f});
    EXPECT_FLOAT_EQ(again.GetValue("speed"), 2.5f);
    EXPECT_FLOAT_EQ(again.GetValue("gravity"), 9.8f);
    // An unknown name also reads as 0, like "extra" above, but it logs an error, so a misspelt
    // name can be told from a value without a default.
    EXPECT_FLOAT_EQ(again.GetValue("unknown"), 0);
    EXPECT_TRUE(Logged(LogLevel::Error, "there is no developer parameter unknown"));
}

TEST_F(DevModeTest, ALineSavesWhatParsesAndOnlyLogsWhatDoesNot) {
    DevModeOptions& options = Options({"speed"}, {1});
    auto& input = Make<engine::InputField>("Value");
    auto& line =
        Make<DevModeParamLineUI>("Line", [&](DevModeParamLineUI& l) { l.paramValueInputField = &input; });
    line.DisplayValue("speed", 1.5f);
    EXPECT_EQ(input.text(), "1.5");
    // The line does not know the options; it only raises an event with the name and the value, and
    // this connection does the saving. It needs the name from DisplayValue, so that call comes
    // first.
    line.onValueSaved.AddListener(&options, &DevModeOptions::OnValueSaved);
    input.SetText("3.25");
    line.OnSaveButtonClicked();
    EXPECT_FLOAT_EQ(options.GetValue("speed"), 3.25f);
    input.SetText("fast");
    line.OnSaveButtonClicked();
    // The text could not be parsed, so no event changes the options and the earlier 3.25 stays.
    // Falling back to 0 would overwrite a good value.
    EXPECT_FLOAT_EQ(options.GetValue("speed"), 3.25f);
    EXPECT_TRUE(Logged(LogLevel::Error, "\"fast\" is not a number; speed is not saved"));
}

TEST_F(DevModeTest, TheHiddenPanelShowsAfterQuickTapsAndALongGapStartsAgain) {
    auto& panel = engine::GameObject::Create("Panel");
    auto& button = Make<DevModeOpenButton>("Hidden", [&](DevModeOpenButton& b) {
        // Three taps are needed, with at most half a second between one and the next. At 60 frames
        // a second, the 40 frames below are about 0.67 seconds and break the series, while 10
        // frames are about 0.17 and keep it.
        b.nClickToActivate = 3;
        b.interClickTimeout = 0.5f;
        b.hiddenUIToActivate = &panel;
    });
    Frames(1);
    EXPECT_FALSE(panel.activeSelf());
    button.OnHiddenButtonClicked();
    button.OnHiddenButtonClicked();
    Frames(40);  // longer than the time-out
    button.OnHiddenButtonClicked();
    Frames(10);
    button.OnHiddenButtonClicked();
    // Four taps so far, but the long gap threw the first two away, so the count stands at 2. The
    // next tap is the third of the new series and shows the panel.
    EXPECT_FALSE(panel.activeSelf());
    Frames(10);
    button.OnHiddenButtonClicked();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(Logged(LogLevel::Info, "Activate hidden ui"));
    EXPECT_FALSE(button.enabled()) << "a one-way switch";
}

}  // namespace
}  // namespace devtools_tests
