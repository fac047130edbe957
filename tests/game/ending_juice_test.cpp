// The ending card's juice: the coins count up to whatever the label was given, the stars follow
// the run-ins, and the card pops in each time it shows.
#include <gtest/gtest.h>

#include "game/feel/run_stars.h"
#include "game/feel/ui_count_up.h"
#include "platform/ui/ui_motion.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace Tovrin::Game;

// Tests three components that start when their object is shown: the counting label, the star row
// and the popping card. Each test builds a hidden object, adds and sets up the component, and only
// then activates it, so the effect starts with its final settings. Frames then moves time on in
// steps of 1/60 s, and the checks read the text or scale at chosen moments. Hiding and showing an
// object again is how a restart is tested.
class EndingJuiceTest : public testing_support::EngineTest {
protected:
    // A hidden label, as on the ending screen before it opens.
    engine::GameObject& Label(const std::string& text) {
        engine::GameObject& o = engine::GameObject::Create("Amount");
        o.SetActive(false);
        o.AddComponent<engine::Text>().SetText(text);
        return o;
    }
};

TEST_F(EndingJuiceTest, CoinsCountUpToTheLabelsValueKeepingItsFormatAndFollowARewrite) {
    engine::GameObject& o = Label("<b><size=90>+120</size></b>");
    auto& count = o.AddComponent<UiCountUp>();
    count.delay = 0.1f;
    count.duration = 1.0f;
    count.tick = &engine::AudioClip::FromFile("sounds/coin.wav", 0.1f);
    auto& label = *o.GetComponent<engine::Text>();
    o.SetActive(true);
    EXPECT_EQ(label.text(), "<b><size=90>+0</size></b>") << "digits inside tags are not the number";
    // Six frames are 0.1 s, exactly the delay, so the count is still at 0.
    Frames(6);
    EXPECT_EQ(count.shown(), 0) << "waits out its delay";
    // Half a second into a count of one second, the shown number must lie strictly between the two
    // ends.
    Frames(30);
    EXPECT_GT(count.shown(), 0);
    EXPECT_LT(count.shown(), 120);
    EXPECT_EQ(label.text(), "<b><size=90>+" + std::to_string(count.shown()) + "</size></b>");
    // The rewrite comes in the middle of the count. The goal must move from 120 to 150, and the
    // count's own writes to the label must not be taken for a new goal.
    label.SetText("<b><size=90>+150</size></b>");  // a late payout
    // 76 frames have now run, about 1.27 s, which is past the 0.1 s delay plus the 1 s count.
    Frames(40);
    EXPECT_EQ(label.text(), "<b><size=90>+150</size></b>");
    EXPECT_EQ(count.goal(), 150);
    const size_t ticks = engine::Audio::Silent()->played().size();
    EXPECT_GE(ticks, 5u);
    EXPECT_LE(ticks, 20u) << "ticks are spaced, not one per number";

    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(count.shown(), 0) << "it counts again each time it shows";

    engine::GameObject& plain = Label("LEVEL COMPLETE!");
    auto& none = plain.AddComponent<UiCountUp>();
    plain.SetActive(true);
    Frames(90);
    EXPECT_EQ(plain.GetComponent<engine::Text>()->text(), "LEVEL COMPLETE!") << "no number, nothing to count";
    EXPECT_EQ(none.goal(), 0);
}

TEST_F(EndingJuiceTest, StarsFollowTheRunInsAndLightOneAfterAnother) {
    // One star is lost per hit, but at least one remains: 2 hits leave 3 - 2 = 1, and 7 hits still
    // leave 1.
    const struct { int hits, stars; } cases[] = {{0, 3}, {1, 2}, {2, 1}, {7, 1}};
    for (const auto& c : cases) EXPECT_EQ(RunStars::StarsFor(c.hits), c.stars) << c.hits << " hits";

    engine::GameObject& o = Label("");
    auto& stars = o.AddComponent<RunStars>();
    o.SetActive(true);
    EXPECT_EQ(stars.stars(), 3) << "no runner this run: nothing was hit";
    const std::string dim = "<color=#FFFFFF40>\u2605</color>", lit = "<color=#FFD21F>\u2605</color>";
    // All three stars are dim at the moment of showing; a second later all three are lit.
    EXPECT_EQ(o.GetComponent<engine::Text>()->text(), dim + " " + dim + " " + dim);
    Frames(60);
    EXPECT_EQ(o.GetComponent<engine::Text>()->text(), lit + " " + lit + " " + lit);
}

TEST_F(EndingJuiceTest, TheCardPopsInEachTimeItShows) {
    engine::GameObject& card = engine::GameObject::Create("Card");
    card.SetActive(false);
    auto& pop = card.AddComponent<engine::UiPopIn>();
    pop.duration = 0.4f;
    pop.from = 0.3f;
    // The second round proves that showing the card again restarts the pop from 0.3 instead of
    // keeping the finished scale of 1.
    for (int shown = 0; shown < 2; ++shown) {
        card.SetActive(true);
        EXPECT_NEAR(card.transform().localScale().x, 0.3f, 1e-3f);
        // 12 frames are 0.2 s, half the duration; the 20 after them pass the 0.4 s end, where the
        // scale must settle at exactly 1.
        Frames(12);
        EXPECT_GT(card.transform().localScale().x, 0.9f) << "overshoots on the way";
        Frames(20);
        EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.0f);
        card.SetActive(false);
    }
}

}  // namespace
