// The upgrade screen's widgets: the button's level, fills and three looks, the coin counter's text,
// fly and punch, and the timed redraw pass.
#include <gmock/gmock.h>

#include "platform/tween/tweens.h"
#include "tests/upgrades/upgrade_fixture.h"
#include "upgrades/ui/resource_ui.h"
#include "upgrades/ui/update_upgrade_button_visuals_always.h"

namespace upgrade_tests {
namespace {

using us::UI::ResourceUI;
using Look = UpgradeButton::Look;

// Checks the widgets of the upgrade screen by reading back their texts, fills, visibility and
// positions. Most button tests call Draw with a stage and affordability of their own and no
// manager involved; the last one adds a manager and the timed pass. The counter tests change a
// wallet and then run frames, 60 to a second, to look at the counter during and after its
// animation. The text follows a change at once, while punch and flight need frames to move.
bool Shown(const engine::Component* c) {
    return c && c->gameObject().activeSelf();
}
// For parts kept as game objects, such as the advertisement button and the coin icon. A null part
// counts as hidden, and the flag read is the object's own.
bool Shown(const engine::GameObject* o) {
    return o && o->activeSelf();
}

class ButtonTest : public UpgradeTest {
protected:
    const std::vector<float> values{2.5f};
    void Draw(UpgradeButton& b, int stage, int stages, bool affordable, bool nonMaxable = false) {
        b.UpdateButtonVisual("Speed", stage, stages, 150, affordable, "0.5", &values, nonMaxable);
    }
};

TEST_F(ButtonTest, TheLevelTheBarTheValueThePriceAndTheDescription) {
    UpgradeButton& b = Button(0);
    Draw(b, 2, 5, true);
    EXPECT_EQ(b.levelLabel->text(), "Lvl 2");
    // Stage 2 of 5 fills 2 / 5 = 0.4, and the second bar shows the stage on offer, 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(b.curentLevelFillImage->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(b.nextLevelFill->fillAmount(), 0.6f);
    EXPECT_EQ(b.valueText->text(), "2.5");
    EXPECT_EQ(b.priceLabels[0]->text(), "150");
    EXPECT_EQ(b.priceLabels[1]->text(), "150");
    EXPECT_EQ(b.descriptionLabel->text(), "<lowercase><#004DFF>+0.5</color> Speed increase</lowercase>");
    EXPECT_EQ(b.descriptionLabel->shownText(), "+0.5 speed increase");
    EXPECT_EQ(b.look(), Look::Affordable);
    EXPECT_TRUE(b.button->interactable());
    EXPECT_FALSE(Shown(b.disableDarkTint.Get()));
}

TEST_F(ButtonTest, AtTheLastStageItIsFullyUpgradedUnlessNonMaxable) {
    UpgradeButton& b = Button(0);
    Draw(b, 3, 5, false);  // unaffordable with the ad offer: the ad button is up
    ASSERT_TRUE(Shown(b.adWatchButtonParent.Get()));
    // Stages count from 0, so 4 is the last of 5. The button is drawn as maxed even though it is
    // said to be affordable, and the parts that sell are hidden, including the advertisement
    // button raised by the draw before.
    Draw(b, 4, 5, true);
    EXPECT_EQ(b.look(), Look::Maxed);
    EXPECT_FALSE(b.button->interactable());
    EXPECT_FALSE(Shown(b.descriptionLabel.Get()));
    EXPECT_FALSE(Shown(&b.priceLabelsParent->gameObject()));
    EXPECT_FALSE(Shown(&b.levelBarParent->gameObject()));
    EXPECT_FALSE(Shown(b.adWatchButtonParent.Get())) << "no advertisement offered on a maxed upgrade";
    EXPECT_TRUE(Shown(b.maxDescriptionLabel.Get()));
    EXPECT_EQ(b.maxDescriptionLabel->text(), "fully upgraded");
    EXPECT_EQ(b.levelLabel->text(), "Lvl 4");
    EXPECT_EQ(b.valueText->text(), "2.5");

    UpgradeButton& endless = Button(1);
    Draw(endless, 4, 5, true, true);
    EXPECT_EQ(endless.look(), Look::Affordable);
    EXPECT_TRUE(endless.button->interactable());
    EXPECT_TRUE(Shown(&endless.priceLabelsParent->gameObject()));
    EXPECT_FLOAT_EQ(endless.curentLevelFillImage->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(endless.nextLevelFill->fillAmount(), 1.0f);
}

TEST_F(ButtonTest, TheTwoUnaffordableLooks) {
    UpgradeButton& offer = Button(0, true);
    Draw(offer, 1, 5, false);
    EXPECT_EQ(offer.look(), Look::UnlockableByAd);
    EXPECT_TRUE(Shown(offer.adWatchButtonParent.Get()));
    EXPECT_FALSE(Shown(offer.priceLabels[0].Get()));
    EXPECT_FALSE(Shown(offer.priceLabels[1].Get()));
    EXPECT_FALSE(Shown(offer.resourceIconGO.Get()));
    EXPECT_TRUE(offer.button->interactable()) << "a tap on it also leads to the advertisement";
    // Drawing the same button again as affordable has to undo what the previous draw hid, since
    // nothing else resets the parts in between.
    Draw(offer, 1, 5, true);
    EXPECT_FALSE(Shown(offer.adWatchButtonParent.Get()));
    EXPECT_TRUE(Shown(offer.priceLabels[0].Get()));
    EXPECT_TRUE(Shown(offer.resourceIconGO.Get()));

    UpgradeButton& plain = Button(1, false);
    Draw(plain, 1, 5, false);
    EXPECT_EQ(plain.look(), Look::Unaffordable);
    EXPECT_FALSE(plain.button->interactable());
    EXPECT_TRUE(Shown(plain.disableDarkTint.Get()));
    EXPECT_FALSE(Shown(plain.adWatchButtonParent.Get()));
    EXPECT_TRUE(Shown(plain.priceLabels[0].Get()));
}

class CounterTest : public UpgradeTest {
protected:
    // A counter at the top of a canvas, with an icon and, if asked, an earn point mid-screen.
    ResourceUI& Counter(UpgradeResource& gold, bool earnPoint) {
        engine::GameObject& canvas = engine::ui::CreateCanvas("Hud");
        engine::RectTransform* point = nullptr;
        if (earnPoint)
            point = engine::ui::CreateElement("EarnPoint", canvas.transform())
                        .GetComponent<engine::RectTransform>();
        engine::GameObject& counter = engine::ui::CreateElement("Coins", canvas.transform(), {0.5f, 1},
                                                                {0.5f, 1}, {0, -100}, {300, 100});
        counter.SetActive(false);
        engine::Text& label =
            engine::ui::CreateElement("Amount", counter.transform()).AddComponent<engine::Text>();
        engine::GameObject& icon = engine::ui::CreateElement("Icon", counter.transform());
        auto& ui = counter.AddComponent<ResourceUI>();
        ui.resource = &gold;
        ui.resourceText = &label;
        ui.resourceIcon = icon.GetComponent<engine::RectTransform>();
        ui.animationOnEarnPoint = point;
        counter.SetActive(true);
        return ui;
    }
};

TEST_F(CounterTest, ShowsTheAmountOrInfiniteAndPunchesOncePerSecond) {
    UpgradeResource& gold = Gold(120);
    ResourceUI& counter = Counter(gold, false);
    EXPECT_EQ(counter.resourceText->text(), "120");
    engine::Transform& icon = counter.resourceIcon->transform();

    gold.Earn(30);
    EXPECT_EQ(counter.resourceText->text(), "150");
    EXPECT_TRUE(counter.punchingTweenOn());
    Frames(20);
    gold.Earn(5);  // within the running punch: no second one, which would start from mid-punch
    EXPECT_EQ(counter.resourceText->text(), "155");
    // This reaches frame 65 of a punch that lasts about a second. Had the change at frame 20
    // started another, it would run until about frame 80 and still be on here.
    Frames(45);
    EXPECT_FALSE(counter.punchingTweenOn());
    EXPECT_EQ(icon.localScale(), engine::Vector3(1, 1, 1)) << "one punch, back to where it started";

    gold.Earn(5);
    ASSERT_TRUE(counter.punchingTweenOn());
    engine::Tweens::Kill(icon);
    EXPECT_FALSE(counter.punchingTweenOn()) << "a punch cut short does not block the next one";

    gold.SetInfinity(true, true);
    EXPECT_EQ(counter.resourceText->text(), "infinite");
}

TEST_F(CounterTest, FliesToTheEarnPointAndBackToWhereTheLayoutPutsIt) {
    Store().SetFloat("Gold", 75);
    UpgradeResource& gold = Gold(0);
    ResourceUI& counter = Counter(gold, true);
    engine::RectTransform& rect = *counter.GetComponent<engine::RectTransform>();
    // The comma operator calls worldRect for its effect alone, which is to have the layout place
    // the counter, and then yields the position. Read without that call, the position might not be
    // laid out yet.
    const engine::Vector3 home = (rect.worldRect(), counter.transform().position());
    EXPECT_GT(home.y, 1000) << "laid out at the top of the screen, not at the origin";
    // The wallet was made with 0 and no frame has run, so waking the counter already made it load
    // the stored 75.
    EXPECT_EQ(counter.resourceText->text(), "75");
    Frames(1);  // the resource's own load shows nothing new: no flight
    EXPECT_LT((counter.transform().position() - home).Magnitude(), 1.0f);

    // A change before the counter's first frame flies it there and back to its laid-out place.
    ResourceUI& early = Counter(gold, true);
    // The early counter sits on a canvas of its own with the same layout, so home serves for both.
    // It has not run a frame when this change arrives, and still has to know its laid-out place to
    // return to.
    gold.Earn(25);
    EXPECT_EQ(early.resourceText->text(), "100") << "written at once, before the flight";
    Frames(60);
    const engine::Vector3 point = early.animationOnEarnPoint->transform().position();
    EXPECT_LT((early.transform().position() - point).Magnitude(), 1.0f);
    Frames(60 * 3 + 5);
    EXPECT_LT((early.transform().position() - home).Magnitude(), 1.0f);

    // After the screen grows, a change brings it back to the top of the new screen, not to where
    // the top of the old one was.
    engine::Screen::SetResolution(1440, 2560);
    rect.worldRect();
    const engine::Vector3 newHome = counter.transform().position();
    // The top edge of the screen rises by 2560 - 1920 = 640 pixels, so a gain of over 500 shows
    // that the layout has moved the counter. It also keeps the old and new places far enough apart
    // for the check after the flight to tell them from each other.
    ASSERT_GT(newHome.y, home.y + 500);
    gold.Earn(5);
    Frames(60 * 4);
    EXPECT_LT((counter.transform().position() - newHome).Magnitude(), 1.0f);
    EXPECT_LT((rect.anchoredPosition() - counter.initialPosition()).Magnitude(), 0.01f);
}

// The ending pays many times a second: the counter stays at the earn point while the coins keep
// coming, and goes home once they stop, instead of an earlier change's flight pulling it back.
TEST_F(CounterTest, ChangesThatKeepComingKeepItAtTheEarnPoint) {
    UpgradeResource& gold = Gold(0);
    ResourceUI& counter = Counter(gold, true);
    const engine::Vector3 home = (counter.GetComponent<engine::RectTransform>()->worldRect(), counter.transform().position());
    Frames(1);
    gold.Earn(1);
    Frames(65);  // there
    const engine::Vector3 point = counter.animationOnEarnPoint->transform().position();
    // Payments arrive at frames 0, 10 and so on to 170, 18 in all. The position is checked on each
    // of the 180 frames, so even a short pull toward home in between would fail.
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 10 == 0) gold.Earn(1);
        Frames(1);
        ASSERT_LT((counter.transform().position() - point).Magnitude(), 1.0f) << "frame " << frame;
    }
    Frames(60 * 4);  // out, the pause and back after the last change
    EXPECT_LT((counter.transform().position() - home).Magnitude(), 1.0f);
}

TEST_F(ButtonTest, TheTimedPassRedrawsLiveButtonsAndSkipsDestroyedOnes) {
    UpgradeResource& gold = Gold(0);
    ScriptableUpgrade& hour = Definition("Hour", {0, 100}, {1, 2});
    UpgradeButton& kept = Button(0);
    UpgradeButton& doomed = Button(1);
    // Made after both buttons, because it has them in its list as soon as it wakes, before a frame
    // has run.
    auto& pass = Make<us::UI::UpdateUpgradeButtonVisualsAlways>("Redraw");
    ASSERT_EQ(pass.upgradeButtons().size(), 2u);
    Manager({&gold}, {&hour}, {&kept});
    Frames(1);
    ASSERT_EQ(kept.look(), Look::UnlockableByAd);
    engine::DestroyImmediate(&doomed.gameObject());
    // Without a notification the manager is not told to redraw, so the new look has to come from
    // the timed pass, which must come round within the next 16 frames. By then one button in its
    // list is destroyed. The 100 coins meet the price of 100 exactly.
    gold.SetValue(100, false);  // changed without a notification
    Frames(16);
    EXPECT_EQ(kept.look(), Look::Affordable);
}

}  // namespace
}  // namespace upgrade_tests
