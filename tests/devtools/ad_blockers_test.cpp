/*
 * Checks the two kinds of advertisement switches in the developer tools. The first tests press
 * toggle buttons that read a parameter table and write to the settings store, then look at the
 * label, the colour and the stored value. The last test runs the level blockers over the fixture's
 * level database, first for one level and then for all of them. The table has to exist before the
 * menu is built, because the menu takes its states from it in its first frame.
 */
#include <gtest/gtest.h>

#include "devtools/adblock/add_blocker.h"
#include "devtools/adblock/generic_ad_blocker_menu.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/image.h"
#include "tests/devtools/devtools_fixture.h"

namespace devtools_tests {
namespace {

class AdBlockersTest : public DevToolsTest {
protected:
    // The three switches the menu knows, each with the default "1", which shows as ON.
    std::vector<GameParameter> Switches() {
        return {Parameter("int_ad_enabled", "1"), Parameter("rw_ad_enabled", "1"),
                Parameter("banner_ad_enabled", "1")};
    }
    // The image sits on the same object as the toggle because ColorOf reads the colour from there,
    // while the label gets a child object of its own.
    ToggleCheatButton& Toggle(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::Image>();
        auto& toggle = object.AddComponent<ToggleCheatButton>();
        toggle.button = &object.AddComponent<engine::Button>();
        toggle.buttonText =
            &engine::GameObject::Create("Label", &object.transform()).AddComponent<engine::Text>();
        return toggle;
    }
    // Builds the three toggles first and hands them over in the Make callback, so the menu has its
    // buttons before the frame that reads the table. Call Table before this.
    GenericAdBlockerMenu& Menu() {
        ToggleCheatButton &i = Toggle("Int"), &r = Toggle("Rw"), &b = Toggle("Ban");
        auto& menu = Make<GenericAdBlockerMenu>("Switches", [&](GenericAdBlockerMenu& m) {
            m.toggleInterstitialAdButton = &i;
            m.toggleRewardedAdButton = &r;
            m.toggleBannerAdButton = &b;
        });
        Frames(1);  // the first frame reads the table
        return menu;
    }
    static const engine::Color& ColorOf(ToggleCheatButton& t) {
        return t.gameObject().GetComponent<engine::Image>()->color();
    }
};

TEST_F(AdBlockersTest, AFreshInstallShowsOnInGreenAndOnePressStoresOffInRed) {
    GameParameterTable& table = Table(Switches());
    GenericAdBlockerMenu& menu = Menu();
    ToggleCheatButton& interstitial = *menu.toggleInterstitialAdButton;
    EXPECT_EQ(interstitial.buttonText->text(), "INT ADS ON");
    EXPECT_EQ(ColorOf(interstitial), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(menu.toggleRewardedAdButton->buttonText->text(), "RW ADS ON");
    EXPECT_EQ(menu.toggleBannerAdButton->buttonText->text(), "BAN ADS ON");

    Click(*interstitial.button);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Settings::Store().GetInt("int_ad_enabled", -1), 0);
    EXPECT_EQ(interstitial.buttonText->text(), "INT ADS OFF");
    EXPECT_EQ(ColorOf(interstitial), engine::Color(1, 0, 0, 1));

    // The next launch shows the stored switch.
    engine::DestroyImmediate(&table.gameObject());
    engine::DestroyImmediate(&menu.gameObject());
    // The new table gets the same default "1" as before and both old objects are gone, so the OFF
    // shown next can come only from the 0 in the settings store.
    Table(Switches());
    EXPECT_EQ(Menu().toggleInterstitialAdButton->buttonText->text(), "INT ADS OFF");
}

// The menu still has all three buttons, but the table holds only the interstitial one. Pressing
// the banner button must neither change its label nor leave a key behind in the store.
TEST_F(AdBlockersTest, ASwitchTheTableDoesNotHoldStaysOn) {
    Table({Parameter("int_ad_enabled", "1")});
    GenericAdBlockerMenu& menu = Menu();
    Click(*menu.toggleBannerAdButton->button);
    EXPECT_EQ(menu.toggleBannerAdButton->buttonText->text(), "BAN ADS ON");
    EXPECT_FALSE(engine::Settings::Store().HasKey("banner_ad_enabled"));
}

TEST_F(AdBlockersTest, BlockersSetTheirRelationOnTheChosenLevelOrOnEveryLevel) {
    // One blocker type with the answers expected from CanShowInter and CanShowRewarded once it has
    // acted: false for the kind it blocks, true for the kind it leaves alone. The add function
    // hides the concrete type behind the common base.
    struct Case {
        const char* name;
        std::function<Tovrin::Karrow::Cheats::AddBlocker&(engine::GameObject&)> add;
        bool inter, rewarded;
    };
    const std::vector<Case> cases = {
        {"interstitial",
         [](engine::GameObject& o) -> Tovrin::Karrow::Cheats::AddBlocker& {
             return o.AddComponent<Tovrin::Karrow::Cheats::InterstitialAdBlocker>();
         },
         false, true},
        {"rewarded",
         [](engine::GameObject& o) -> Tovrin::Karrow::Cheats::AddBlocker& {
             return o.AddComponent<Tovrin::Common::Cheats::RewardedAdBlocker>();
         },
         true, false},
        {"both",
         [](engine::GameObject& o) -> Tovrin::Karrow::Cheats::AddBlocker& {
             return o.AddComponent<Tovrin::Karrow::Cheats::InterstitialAndRewardedAdBlocker>();
         },
         false, false},
    };
    for (const Case& c : cases) {
        // The cases share one database, and the one before ended by blocking every level. Without
        // this reset the check that level 2 still shows both kinds would fail from the second case
        // on.
        for (auto& level : database->levels) level.SetLevelAdRelation(lm::LevelAdRelation::Default);
        engine::GameObject& object = engine::GameObject::Create(c.name);
        auto& blocker = c.add(object);
        blocker.levelsDropdown =
            &engine::GameObject::Create("Levels", &object.transform()).AddComponent<engine::Dropdown>();
        blocker.blockSelectedLabel =
            &engine::GameObject::Create("Label", &object.transform()).AddComponent<engine::Text>();
        blocker.blockSelectedTextFormat = "block {0}";
        // Called by hand once the dropdown, label and format are set, since the component was
        // added before it had them. It fills {0} with the name of level 0, which gives "block
        // Meadow".
        blocker.Init();
        EXPECT_EQ(blocker.blockSelectedLabel->text(), "block Meadow") << c.name;

        // The dropdown shows the last level without a change event: the button still acts on level 0.
        blocker.levelsDropdown->SetValueWithoutNotify(2);
        blocker.BlockSelectedLevel();
        EXPECT_EQ(database->levels[0].CanShowInter(), c.inter) << c.name;
        EXPECT_EQ(database->levels[0].CanShowRewarded(), c.rewarded) << c.name;
        // Level 2 is the one the dropdown displays, yet it must stay untouched, because the choice
        // follows change events and not the displayed value.
        EXPECT_TRUE(database->levels[2].CanShowInter() && database->levels[2].CanShowRewarded()) << c.name;

        // Level 0 is already blocked here, so this also shows that blocking a level twice gives
        // the same answers as blocking it once.
        blocker.BlockAllLevels();
        for (const auto& level : database->levels) {
            EXPECT_EQ(level.CanShowInter(), c.inter) << c.name;
            EXPECT_EQ(level.CanShowRewarded(), c.rewarded) << c.name;
        }
    }
}

}  // namespace
}  // namespace devtools_tests
