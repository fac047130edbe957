/*
 * Drives the interactive widgets as a user would, then checks their state, the notifications they
 * send and the draw commands built from them. Injected input takes effect when frames are run, so
 * a test injects, steps and only then reads. Listeners append to a vector, which lets one
 * comparison check the values, their order and the absence of extra notifications. The last tests
 * skip input and look at the list that BuildUiCommands fills for the presenter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/render_frame.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_automation.h"
#include "platform/ui/ui_commands.h"
#include "tests/platform/ui/ui_test_support.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WidgetsTest : public ui_test::UiTest {
protected:
    // Builds a field with a stretched text child to display it. The three events share one list,
    // with prefixes to tell them apart, so their order relative to each other can be checked too.
    InputField& Field(GameObject& canvas, Vector2 centre) {
        GameObject& object = Box("Field", canvas, centre, {400, 80});
        InputField& field = object.AddComponent<InputField>();
        GameObject& label = ui::CreateStretched("Text", object.transform());
        field.SetTextComponent(&label.AddComponent<Text>());
        field.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field.onSubmit.AddListener([this](const std::string& t) { changes.push_back("submit:" + t); });
        field.onEndEdit.AddListener([this](const std::string& t) { changes.push_back("end:" + t); });
        return field;
    }
    // Injects the press and the release together, before a frame runs, so the field must react to
    // a key that is already up again by the end of that frame.
    void Key(KeyCode key) { InputInjector::KeyDown(key), InputInjector::KeyUp(key); }

    std::vector<std::string> changes;
};

TEST_F(WidgetsTest, AnInputFieldEditsWithTypedTextAndKeysWhileFocused) {
    GameObject& canvas = Canvas("Canvas");
    InputField& field = Field(canvas, {540, 1000});

    InputInjector::Text("ignored");
    Frames(1);
    EXPECT_EQ(field.text(), "") << "not focused yet";

    Tap({540, 1000});
    EXPECT_TRUE(field.isFocused());
    InputInjector::Text("h\xC3\xA9llo");  // "héllo"
    // The caret goes from the end to between the two l's. Backspace then removes the one before it
    // and Delete the one after it, leaving "h\xC3\xA9o". Steps count characters, not bytes: the
    // accented letter takes two bytes in UTF-8.
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);
    Key(KeyCode::Delete);
    Key(KeyCode::Home);
    InputInjector::Text("\xC2\xA1");  // "¡"
    Key(KeyCode::End);
    InputInjector::Text("!");
    Frames(1);
    EXPECT_EQ(field.text(), "\xC2\xA1h\xC3\xA9o!");
    EXPECT_EQ(field.textComponent()->text(), field.text());
    EXPECT_GE(field.textComponent()->caret(), 0) << "the caret shows while focused";

    // Return submits first and ends the edit second, the order the list below expects. The whole
    // typed word counts as one change, while each deletion is a change of its own.
    Key(KeyCode::Return);
    Frames(1);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.textComponent()->caret(), -1);
    EXPECT_THAT(changes,
                ElementsAre("h\xC3\xA9llo", "h\xC3\xA9lo", "h\xC3\xA9o", "\xC2\xA1h\xC3\xA9o",
                            "\xC2\xA1h\xC3\xA9o!", "submit:\xC2\xA1h\xC3\xA9o!", "end:\xC2\xA1h\xC3\xA9o!"));
}

TEST_F(WidgetsTest, AnInputFieldFiltersRevertsOnEscapeAndEndsWhenFocusMovesAway) {
    GameObject& canvas = Canvas("Canvas");
    InputField& field = Field(canvas, {540, 1000});
    field.SetContentType(InputField::ContentType::IntegerNumber);
    field.SetCharacterLimit(4);
    field.SetText("12");
    // Drops anything the setup recorded, so the list holds only what the two edits cause.
    changes.clear();

    Tap({540, 1000});
    // The letter is filtered out, 3 and 4 fill the field up to its limit of four characters, and
    // the 5 is dropped.
    InputInjector::Text("3a45");
    Frames(1);
    EXPECT_EQ(field.text(), "1234");
    // Escape ends the edit as well: the list shows the restored text as a change, then an end,
    // with no submit. Losing focus, further down, keeps the typed text instead.
    Key(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(field.text(), "12") << "Escape puts back the text from when the edit began";

    Tap({540, 1000});
    InputInjector::Text("9");
    Frames(1);
    Tap({100, 100});  // outside: the field loses focus
    EXPECT_FALSE(field.isFocused());
    EXPECT_THAT(changes, ElementsAre("1234", "12", "end:12", "129", "end:129"));
}

TEST_F(WidgetsTest, ADropdownNotifiesChangesAndRebuildsItsOptions) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& object = Box("Levels", canvas, {540, 1000}, {400, 80});
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    Text& caption = ui::CreateStretched("Caption", object.transform()).AddComponent<Text>();
    dropdown.SetCaptionText(&caption);
    std::vector<int> values;
    dropdown.onValueChanged.AddListener([&](int v) { values.push_back(v); });

    dropdown.AddOptions(std::vector<std::string>{"Level 1", "Level 2", "Level 3"});
    EXPECT_EQ(caption.text(), "Level 1");
    // Only the first call changes the value. The second repeats it, the 10 is clamped to index 2,
    // where the value already is, and the silent setter updates the caption without calling the
    // listener.
    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValue(10);  // clamped to the last option: no change
    dropdown.SetValueWithoutNotify(0);
    EXPECT_THAT(values, ElementsAre(2));
    EXPECT_EQ(caption.text(), "Level 1");

    dropdown.SetValue(1);
    // Clearing puts the value back from 1 to 0 and empties the caption. The next options then show
    // their first entry, again without a notification.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_TRUE(dropdown.options().empty());
    EXPECT_EQ(caption.text(), "");
    dropdown.AddOptions(std::vector<std::string>{"1", "2"});
    EXPECT_EQ(caption.text(), "1");
    EXPECT_THAT(values, ElementsAre(2, 1)) << "clearing does not notify";
}

TEST_F(WidgetsTest, AnOpenDropdownListTakesTheNextClick) {
    GameObject& canvas = Canvas("Canvas");
    int behind = 0;
    // The button spans the full width from y 300 to 700, apart from the dropdown at 960 to 1040,
    // so a tap at y 500 reaches it unless the open list takes the click.
    Box("Behind", canvas, {540, 500}, {1080, 400}).AddComponent<Button>().onClick.AddListener([&] {
        ++behind;
    });
    GameObject& object = Box("Levels", canvas, {540, 1000}, {400, 80});
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"A", "B", "C"});
    std::vector<int> values;
    dropdown.onValueChanged.AddListener([&](int v) { values.push_back(v); });

    Tap({540, 1000});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items are named by their index from zero, so "Item 2" is option "C" and choosing it sets the
    // value to 2.
    Transform* item = dropdown.list()->transform().Find("Item 2");
    ASSERT_TRUE(item);
    EXPECT_LT(item->gameObject().GetComponent<RectTransform>()->worldRect().yMax(), 960.0f) << "listed below";
    ASSERT_TRUE(UiAutomation::Click(item->gameObject()));
    Frames(2);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_THAT(values, ElementsAre(2));

    // Open again: a click elsewhere only closes the list.
    Tap({540, 1000});
    ASSERT_TRUE(dropdown.IsExpanded());
    // The first tap outside is used up by closing the list, so the button's count stays at 0; the
    // same tap repeated gets through.
    Tap({540, 500});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(behind, 0);
    Tap({540, 500});
    EXPECT_EQ(behind, 1);
}

TEST_F(WidgetsTest, AToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& object = Box("Toggle", canvas, {300, 300}, {80, 80});
    Toggle& toggle = object.AddComponent<Toggle>();
    Image& check = Box("Check", object, {40, 40}, {60, 60}).AddComponent<Image>();
    toggle.SetGraphic(&check);
    std::vector<bool> states;
    toggle.onValueChanged.AddListener([&](bool on) { states.push_back(on); });

    // A new toggle starts on, so the first tap turns it off.
    Tap({300, 300});
    EXPECT_FALSE(toggle.isOn());
    // The graphic is hidden through the alpha of its tint.
    EXPECT_EQ(check.tint().a, 0);
    Tap({300, 300});
    // Changes the state back without a third entry in the list.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(WidgetsTest, ASliderFollowsThePressAndTheDragAlongItsRect) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& object = Box("Slider", canvas, {540, 500}, {800, 60});  // x from 140 to 940
    Slider& slider = object.AddComponent<Slider>();
    GameObject& fill = ui::CreateStretched("Fill", object.transform());
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    slider.SetRange(0, 10);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The value is the position along the rect times the range: (340 - 140) / 800 * 10 = 2.5, and
    // at x = 742 it is 7.525. Height does not matter.
    InputInjector::PointerDown(kMousePointerId, {340, 500});
    Frames(1);
    InputInjector::PointerMove(kMousePointerId, {742, 520});  // the drag needs no threshold
    Frames(1);
    // Switching to whole numbers rounds the current 7.525 to 8 at once and notifies. The move to x
    // = 2000 is then clamped to 10, and the release at the same spot adds nothing.
    slider.SetWholeNumbers(true);
    InputInjector::PointerMove(kMousePointerId, {2000, 500});
    InputInjector::PointerUp(kMousePointerId, {2000, 500});
    Frames(1);
    EXPECT_THAT(values, ElementsAre(2.5f, 7.525f, 8, 10));
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax().x, 1);
}

TEST_F(WidgetsTest, ATurnedImageDrawsTurnedAboutItsPivotButStaysUprightForTaps) {
    GameObject& canvas = Canvas("Clock");
    GameObject& hand = Box("Hand", canvas, {540, 960}, {20, 200});
    // With the pivot at the foot the upright rect runs from y 960 to 1160. That is why the tap at
    // 1110 hits it although the hand is drawn lying on its side.
    hand.GetComponent<RectTransform>()->SetPivot({0.5f, 0});  // turns about its foot
    hand.transform().SetLocalRotation(Quaternion::Euler(0, 0, -90));
    std::vector<UiCommand> commands;
    BuildUiCommands(commands);
    ASSERT_EQ(commands.size(), 1u);
    const auto& image = std::get<UiImage>(commands[0].item);
    EXPECT_NEAR(image.rotation, 270, 1e-3f) << "a quarter turn clockwise";
    EXPECT_EQ(image.rotationPivot, Vector2(0.5f, 1)) << "the foot, from the rect's top left";
    EXPECT_EQ(HitAt({540, 960 + 150}), &hand) << "its rect does not turn";

    hand.transform().SetLocalRotation(Quaternion::Identity());
    commands.clear();
    BuildUiCommands(commands);
    EXPECT_EQ(std::get<UiImage>(commands[0].item).rotation, 0);
}

TEST_F(WidgetsTest, DrawCommandsFollowDrawOrderWithGroupAlphaAndTopLeftRects) {
    GameObject& low = Canvas("Low", 0);
    GameObject& high = Canvas("High", 1);
    // Created before the boxes of the lower canvas but expected last, which shows that the canvas
    // order decides and not the order of creation.
    Box("Top", high, {100, 1870}, {200, 100});  // near the top of the screen
    GameObject& faded = Box("Faded", low, {540, 960}, {100, 100});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Text& label = ui::CreateStretched("Label", faded.transform()).AddComponent<Text>();
    label.SetText("<b>Lvl</b> 2");
    GameObject& hidden = Box("Hidden", low, {540, 960}, {100, 100});
    hidden.AddComponent<CanvasGroup>().SetAlpha(0);

    std::vector<UiCommand> commands;
    BuildUiCommands(commands);
    // Three commands for four boxes and texts: the group with an alpha of 0 produces none.
    ASSERT_EQ(commands.size(), 3u);
    const auto& fadedImage = std::get<UiImage>(commands[0].item);
    EXPECT_FLOAT_EQ(fadedImage.color.a, 0.5f);
    const auto& text = std::get<UiText>(commands[1].item);
    ASSERT_EQ(text.runs.size(), 2u);
    EXPECT_TRUE(text.runs[0].bold);
    EXPECT_EQ(text.runs[1].text, " 2");
    const auto& top = std::get<UiImage>(commands[2].item);
    // The box reaches from y 1820 to 1920 in screen pixels, so its distance from the top edge is
    // 1920 - 1920 = 0.
    EXPECT_EQ(top.rect, Rect(0, 0, 200, 100)) << "the top of the screen is y 0 for the presenter";
}

}  // namespace
