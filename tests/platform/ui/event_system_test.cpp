/*
 * Builds small canvases, injects pointer input, runs frames and checks which object a point hits
 * and which handlers react. Hits are compared by name, so a miss also reads as a word. Reactions
 * come back in two ways: probes append to the fixture's `events` list, where the order counts, and
 * button listeners bump local counters. Input is injected first and judged after a frame has run,
 * because presses, drags and clicks build on what earlier frames saw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_automation.h"
#include "tests/platform/ui/ui_test_support.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class EventSystemTest : public ui_test::UiTest {};

// Turns a null hit into a word, so a miss can be compared and printed like any other result.
std::string NameOf(GameObject* o) {
    return o ? o->name() : "nothing";
}

TEST_F(EventSystemTest, TheTopmostTargetIsByCanvasOrderThenHierarchyOrder) {
    GameObject& high = Canvas("High", 10);  // enabled first, but sorted above
    GameObject& low = Canvas("Low", 0);
    GameObject& same = Canvas("SameOrderLater", 10);
    Box("HighBox", high, {100, 100}, {100, 100});
    Box("LowBox", low, {100, 100}, {300, 300});
    Box("SameBox", same, {300, 300}, {100, 100});
    // HighCorner matches SameBox in place, size and canvas order but is created after it, so box
    // creation order would give the opposite winner.
    Box("HighCorner", high, {300, 300}, {100, 100});
    GameObject& first = Box("First", low, {600, 600}, {200, 200});
    Box("FirstChild", first, {150, 150}, {100, 100});  // in First's units: centred on First's top-right
    Box("Second", low, {700, 700}, {100, 100});

    EXPECT_EQ(NameOf(HitAt({100, 100})), "HighBox");
    // HighBox covers 50..150 on both axes and LowBox reaches 250, so at x 200 only LowBox is left.
    EXPECT_EQ(NameOf(HitAt({200, 30})), "LowBox");
    EXPECT_EQ(NameOf(HitAt({300, 300})), "SameBox") << "equal orders: the canvas enabled later is on top";
    // 620 is inside First (500..700) and FirstChild (600..700) but short of Second, which starts
    // at 650.
    EXPECT_EQ(NameOf(HitAt({620, 620})), "FirstChild") << "a child is on top of its parent";
    // 690 is inside all three boxes, so only the hierarchy order can decide.
    EXPECT_EQ(NameOf(HitAt({690, 690})), "Second")
        << "a later sibling is on top of an earlier sibling's child";
    EXPECT_EQ(NameOf(HitAt({520, 520})), "First");
    EXPECT_EQ(NameOf(HitAt({1000, 1800})), "nothing");

    // A nested canvas that overrides the sorting rises above canvases ordered below it.
    GameObject& popup = Box("Popup", low, {100, 100}, {50, 50});
    // Popup lies under HighBox while it sorts with Low at 0; an order of its own, 20, beats High's
    // 10.
    engine::Canvas& nested = popup.AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(20);
    EXPECT_EQ(NameOf(HitAt({100, 100})), "Popup");
}

TEST_F(EventSystemTest, HiddenDisabledAndNonBlockingElementsLetRaycastsThrough) {
    GameObject& canvas = Canvas("Canvas");
    Box("Floor", canvas, {500, 500}, {400, 400});
    GameObject& top = Box("Top", canvas, {500, 500}, {100, 100});
    Image& image = *top.GetComponent<Image>();

    // Each switch is turned back before the next one is tried, so every "Floor" result has a
    // single cause.
    image.SetEnabled(false);
    EXPECT_EQ(NameOf(HitAt({500, 500})), "Floor") << "disabled graphic";
    image.SetEnabled(true);
    image.SetRaycastTarget(false);
    EXPECT_EQ(NameOf(HitAt({500, 500})), "Floor") << "not a raycast target";
    image.SetRaycastTarget(true);
    top.SetActive(false);
    EXPECT_EQ(NameOf(HitAt({500, 500})), "Floor") << "inactive object";
    top.SetActive(true);
    EXPECT_EQ(NameOf(HitAt({500, 500})), "Top");

    // A group that does not block raycasts lets them through its subtree, unless a group below
    // ignores its parents.
    CanvasGroup& group = top.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NameOf(HitAt({500, 500})), "Floor") << "non-blocking group";
    // Inner is placed from Top's lower left corner, so {50, 50} is Top's centre, screen point
    // (500, 500). The group on Top stays non-blocking; only Inner's own group makes it hittable.
    GameObject& inner = Box("Inner", top, {50, 50}, {20, 20});
    inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_EQ(NameOf(HitAt({500, 500})), "Inner") << "a group ignoring its parents blocks again";

    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(NameOf(HitAt({500, 500})), "nothing") << "disabled canvas";
}

TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpOnTheSameObject) {
    GameObject& canvas = Canvas("Canvas");
    Probe(Box("Probe", canvas, {200, 900}, {100, 100}));
    Tap({200, 900});
    EXPECT_THAT(events, ElementsAre("Probe:Down(-1)", "Probe:Up(-1)", "Probe:Click(-1)"));

    int clicksA = 0, clicksB = 0;
    Box("A", canvas, {200, 200}, {100, 100}).AddComponent<Button>().onClick.AddListener([&] { ++clicksA; });
    Box("B", canvas, {600, 200}, {100, 100}).AddComponent<Button>().onClick.AddListener([&] { ++clicksB; });
    // A spans x 150..250 and B 550..650, so the press and the release each land on a button, but
    // not on the same one.
    InputInjector::PointerDown(kMousePointerId, {200, 200});
    Frames(1);
    InputInjector::PointerUp(kMousePointerId, {600, 200});
    Frames(1);
    EXPECT_EQ(clicksA + clicksB, 0) << "released over another button";

    // Leaving and coming back before the release still clicks.
    InputInjector::PointerDown(kMousePointerId, {200, 200});
    // The frame after this move lets the event system see the pointer over B before it returns to
    // A.
    InputInjector::PointerMove(kMousePointerId, {600, 200});
    Frames(1);
    InputInjector::PointerUp(kMousePointerId, {200, 200});
    Frames(1);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    // The probe's earlier entries are dropped so that an empty list proves the tap on bare canvas
    // reached no handler.
    events.clear();
    Tap({900, 900});
    EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, HandlersAreFoundOnTheNearestAncestor) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& button = Box("Button", canvas, {300, 300}, {200, 100});
    Probe(button);
    // The label fills the button and takes the hit but handles no pointer events, so they go up to
    // the probe on its parent.
    GameObject& label = ui::CreateStretched("Label", button.transform());
    label.AddComponent<Text>().SetText("Go");
    EXPECT_EQ(NameOf(HitAt({300, 300})), "Label");
    Tap({300, 300});
    EXPECT_THAT(events, ElementsAre("Button:Down(-1)", "Button:Up(-1)", "Button:Click(-1)"));
}

TEST_F(EventSystemTest, ButtonsTakeClicksOnlyWhileInteractable) {
    GameObject& canvas = Canvas("Canvas");
    // The panel fills the canvas, so the button's position in it is also its screen position.
    GameObject& panel = ui::CreateStretched("Panel", canvas.transform());
    GameObject& object = Box("Button", panel, {300, 300}, {200, 100});
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1) << "not interactable";
    button.SetInteractable(true);
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1) << "under a non-interactable group";
    // The button's own flag is true again here, so the Disabled state comes from the group on the
    // panel above it.
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Disabled);
    group.SetInteractable(true);
    Tap({300, 300});
    EXPECT_EQ(clicks, 2);
}

// A quick second tap meant for the screen before must not press a button that has just appeared
// where it lands: neither a press within the delay nor its release after it counts, and the delay
// starts again each time the button appears.
TEST_F(EventSystemTest, AButtonIgnoresPressesForItsDelayAfterItAppears) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& object = Box("Button", canvas, {300, 300}, {200, 100});
    // Inactive while it is set up, so the button first appears with its delay already in place.
    object.SetActive(false);
    Button& button = object.AddComponent<Button>();
    button.pressDelay = 0.5f;
    int clicks = 0, heard = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Button::AnyClick().AddListener([&](Button&) { ++heard; });

    object.SetActive(true);
    // Six frames of 1/60 s are 0.1 s, well inside the 0.5 s delay.
    Frames(6);
    EXPECT_FALSE(button.AcceptsPresses());
    Tap({300, 300});
    EXPECT_EQ(clicks, 0);
    // This press starts within the delay and is held for 30 more frames, so its release falls
    // after the delay. Acceptance is settled at the press, not at the release.
    InputInjector::PointerDown(kMousePointerId, {300, 300});
    Frames(1);
    EXPECT_NE(button.currentSelectionState(), Selectable::SelectionState::Pressed);
    Frames(30);
    EXPECT_TRUE(button.AcceptsPresses());
    InputInjector::PointerUp(kMousePointerId, {300, 300});
    Frames(1);
    EXPECT_EQ(clicks, 0) << "the press went down within the delay";
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);

    // No frame runs between hiding and showing, yet the delay must still restart.
    object.SetActive(false);
    object.SetActive(true);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1) << "appearing again starts the delay again";
    Frames(31);
    Tap({300, 300});
    EXPECT_EQ(clicks, 2);
    // `heard` counts through the listener shared by all buttons, so it must agree with this
    // button's own count after the refused presses too.
    EXPECT_EQ(heard, clicks) << "an ignored press is no click for the click listeners either";
}

TEST_F(EventSystemTest, TwoPointersDragAtOnceEachWithItsOwnPress) {
    GameObject& canvas = Canvas("Canvas");
    // The two boxes split the screen at x 540, one half for each pointer.
    ui_test::PointerProbe& left = Probe(Box("Left", canvas, {270, 960}, {540, 1920}));
    ui_test::PointerProbe& right = Probe(Box("Right", canvas, {810, 960}, {540, 1920}));

    InputInjector::PointerDown(0, {100, 500});
    InputInjector::PointerDown(1, {900, 500});
    Frames(1);
    InputInjector::PointerMove(0, {105, 500});  // within the drag threshold: no drag yet
    InputInjector::PointerMove(1, {900, 600});
    Frames(1);
    // Now 200 from the press at y 500, so pointer 0 begins its drag a frame after pointer 1.
    InputInjector::PointerMove(0, {100, 700});
    Frames(1);
    // Each probe still reports where its own pointer went down, although both have moved since.
    EXPECT_EQ(left.lastPressPosition, Vector2(100, 500));
    EXPECT_EQ(right.lastPressPosition, Vector2(900, 500));
    // Pointer 1 lifts 50 beyond its last move, which adds one more Drag before its Up; pointer 0
    // lifts where it already was and adds none.
    InputInjector::PointerUp(1, {900, 650});
    InputInjector::PointerUp(0, {100, 700});
    Frames(1);
    // Press and drag belong to the same object here, so Click still follows Up, and EndDrag comes
    // last.
    EXPECT_THAT(events, ElementsAre("Left:Down(0)", "Right:Down(1)", "Right:BeginDrag(1)", "Right:Drag(1)",
                                    "Left:BeginDrag(0)", "Left:Drag(0)", "Right:Drag(1)", "Right:Up(1)",
                                    "Right:Click(1)", "Right:EndDrag(1)", "Left:Up(0)", "Left:Click(0)",
                                    "Left:EndDrag(0)"));
    EXPECT_EQ(right.lastPosition, Vector2(900, 650));
}

TEST_F(EventSystemTest, ADragOnAnotherObjectThanThePressCancelsTheClick) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& area = Box("Area", canvas, {540, 960}, {1080, 1920});
    // The probe and the button's listener write to one list, so a stray click would show up among
    // the drag events.
    area.AddComponent<ui_test::PointerProbe>().log = &events;
    GameObject& object = Box("Button", area, {540, 960}, {300, 150});
    object.AddComponent<Button>().onClick.AddListener([&] { events.push_back("clicked"); });

    UiAutomation::Drag({540, 960}, {540, 1200}, 3);
    // These frames let the drag play out; the EndDrag at the back of the list shows that it
    // finished.
    Frames(5);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Area:BeginDrag(-1)") << "the button took the down, the area the drag";
    EXPECT_EQ(std::count(events.begin(), events.end(), "clicked"), 0);
    EXPECT_EQ(events.back(), "Area:EndDrag(-1)");
}

TEST_F(EventSystemTest, AutomationClicksAnElementByPathAtItsCentre) {
    GameObject& canvas = Canvas("Menu");
    GameObject& panel = ui::CreateStretched("Panel", canvas.transform());
    GameObject& object = Box("Start", panel, {300, 1500}, {200, 100});
    int clicks = 0;
    object.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    // True means the element was found; the press and the release follow in the next two frames.
    EXPECT_TRUE(UiAutomation::Click("Menu/Panel/Start"));
    Frames(1);
    EXPECT_EQ(clicks, 0) << "the release comes a frame after the press";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // A path without an active object returns false and logs a warning that quotes the path.
    EXPECT_FALSE(UiAutomation::Click("Menu/Panel/Missing"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "no active object at \"Menu/Panel/Missing\""));
}

}  // namespace
