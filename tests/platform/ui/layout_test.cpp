// The layout widgets' arithmetic, through the real UI layout: layout groups with padding, spacing,
// alignment and child size control; the content size fitter; a scroll view dragged past its ends,
// gliding and springing back, with its scrollbar; a rect mask clipping a child.
#include <gtest/gtest.h>

#include "platform/render/render_frame.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_commands.h"
#include "tests/platform/ui/ui_test_support.h"

using namespace engine;

namespace {

void ExpectRect(RectTransform& r, float x, float y, float w, float h) {
    const Rect got = r.worldRect();
    EXPECT_NEAR(got.x, x, 0.01f) << r.gameObject().name();
    EXPECT_NEAR(got.y, y, 0.01f) << r.gameObject().name();
    EXPECT_NEAR(got.width, w, 0.01f) << r.gameObject().name();
    EXPECT_NEAR(got.height, h, 0.01f) << r.gameObject().name();
}

class LayoutTest : public ui_test::UiTest {
protected:
    // A 400 x 600 panel centred on the 1080 x 1920 screen: x 340..740, y 660..1260.
    GameObject& Panel(Vector2 size = {400, 600}) {
        canvas = &Canvas("Canvas");
        return ui::CreateElement("Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    }
    RectTransform& Child(GameObject& parent, const std::string& name, Vector2 size) {
        return *ui::CreateElement(name, parent.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size)
                    .GetComponent<RectTransform>();
    }
    GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenWithPaddingSpacingAndAlignment) {
    GameObject& panel = Panel();
    auto& group = panel.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    RectTransform& a = Child(panel, "A", {100, 50});
    RectTransform& b = Child(panel, "B", {200, 80});
    RectTransform& c = Child(panel, "C", {150, 20});
    GameObject& skipped = ui::CreateElement("Skipped", panel.transform());
    skipped.AddComponent<LayoutElement>().ignoreLayout = true;

    // Upper left: from the top left corner inside the padding, 5 apart.
    ExpectRect(a, 350, 1180, 100, 50);
    ExpectRect(b, 350, 1095, 200, 80);
    ExpectRect(c, 350, 1070, 150, 20);

    // Middle centre: the 160 high block in the middle of the 530 inside the padding; each child
    // centred across the 370 wide inside.
    group.childAlignment = TextAnchor::MiddleCenter;
    ExpectRect(a, 340 + 10 + (370 - 100) / 2.0f, 1260 - 30 - 185 - 50, 100, 50);
    ExpectRect(c, 340 + 10 + (370 - 150) / 2.0f, 1260 - 30 - 185 - 160, 150, 20);

    // Lower right.
    group.childAlignment = TextAnchor::LowerRight;
    ExpectRect(c, 740 - 20 - 150, 660 + 40, 150, 20);
}

TEST_F(LayoutTest, AHorizontalGroupSizesControlledChildrenAndSharesWhatIsLeftByFlexibility) {
    GameObject& panel = Panel({400, 100});
    auto& group = panel.AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 10, 10};
    group.spacing = 10;
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandHeight = true;
    RectTransform* children[3];
    const float preferred[3] = {50, 50, 0}, flexible[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        children[i] = &Child(panel, "C" + std::to_string(i), {999, 999});
        auto& e = children[i]->gameObject().AddComponent<LayoutElement>();
        e.preferredWidth = preferred[i];
        e.flexibleWidth = flexible[i];
    }
    // Inside 380 wide; 100 preferred and 20 of spacing leave 260, shared 1 : 3.
    ExpectRect(*children[0], 350, 920, 50, 80);
    ExpectRect(*children[1], 410, 920, 50 + 65, 80);
    ExpectRect(*children[2], 535, 920, 195, 80);
    EXPECT_NEAR(group.PreferredContentSize(0), 10 + 50 + 10 + 50 + 10 + 0 + 10, 1e-4f);
}

TEST_F(LayoutTest, AContentSizeFitterTakesItsGroupsPreferredSize) {
    GameObject& panel = Panel({400, 10});
    auto& group = panel.AddComponent<VerticalLayoutGroup>();
    group.padding = {0, 0, 8, 12};
    group.spacing = 4;
    panel.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) Child(panel, "Row" + std::to_string(i), {300, 40});
    RectTransform& rect = *panel.GetComponent<RectTransform>();
    EXPECT_NEAR(rect.rect().height, 8 + 5 * 40 + 4 * 4 + 12, 1e-4f);
    EXPECT_NEAR(rect.rect().width, 400, 1e-4f);  // the unfitted axis keeps its size
}

// A 400 x 400 view with a 1000 high list: 600 of it can scroll.
class ScrollTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        GameObject& view = Panel({400, 400});  // x 340..740, y 760..1160
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& list = ui::CreateElement("Content", view.transform(), {0, 1}, {1, 1}, {}, {0, 1000}, {0.5f, 1});
        content = list.GetComponent<RectTransform>();
        scroll->content = content;
        scroll->horizontal = false;
        GameObject& bar = ui::CreateElement("Scrollbar", view.transform(), {1, 0}, {1, 1}, {}, {20, 0}, {1, 0.5f});
        GameObject& handle = ui::CreateStretched("Handle", bar.transform());
        handle.AddComponent<Image>();
        scrollbar = &bar.AddComponent<Scrollbar>();
        scrollbar->handleRect = handle.GetComponent<RectTransform>();
        scroll->verticalScrollbar = scrollbar;
        scroll->SetEnabled(false);  // rebinds the scrollbar set after it woke
        scroll->SetEnabled(true);
        Frames(1);
    }
    // Presses at the view's centre, moves by `dy` over a few frames and lets go.
    void Drag(float dy, int frames = 4, bool release = true) {
        const Vector2 start{540, 960};
        InputInjector::PointerDown(0, start);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            InputInjector::PointerMove(0, start + Vector2(0, dy * i / frames));
            Frames(1);
        }
        if (release) {
            InputInjector::PointerUp(0, start + Vector2(0, dy));
            Frames(1);
        }
    }
    float Top() { return content->worldRect().yMax(); }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* scrollbar = nullptr;
};

TEST_F(ScrollTest, AClampedViewStopsAtBothEndsAndItsScrollbarFollows) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    EXPECT_NEAR(Top(), 1160, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    EXPECT_NEAR(scrollbar->size(), 0.4f, 1e-4f);
    EXPECT_NEAR(scrollbar->value(), 1, 1e-4f);

    Drag(-200);  // pulling the start down: it stays
    EXPECT_NEAR(Top(), 1160, 0.01f);
    Drag(300);
    EXPECT_NEAR(Top(), 1460, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-4f);
    Drag(900);  // far past the end: the list's bottom meets the view's
    EXPECT_NEAR(content->worldRect().yMin(), 760, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);

    // The scrollbar scrolls it back.
    scrollbar->SetValue(1);
    EXPECT_NEAR(Top(), 1160, 0.01f);
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsDownAndAnElasticPullSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Drag(120, 2);
    const float released = Top();
    Frames(5);
    const float glide1 = Top() - released;
    Frames(5);
    const float glide2 = Top() - released - glide1;
    EXPECT_GT(glide1, 1.0f);          // it went on after the finger left
    EXPECT_LT(glide2, glide1);        // slower and slower
    EXPECT_GT(scroll->velocity().y, 0.0f);

    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    Drag(-300, 4, false);  // held past the start: it gives, but less than the pull
    EXPECT_LT(Top(), 1160 - 1);
    EXPECT_GT(Top(), 1160 - 300);
    InputInjector::PointerUp(0);
    Frames(60);
    EXPECT_NEAR(Top(), 1160, 0.01f);
}

TEST_F(ScrollTest, TheMaskClipsItsChildrenInDrawingAndForPointers) {
    GameObject& row = ui::CreateElement("Row", content->transform(), {0, 1}, {1, 1}, {0, -350}, {0, 100}, {0.5f, 1});
    row.AddComponent<Image>();  // y 710..810: half of it below the view's bottom at 760
    GameObject& hidden = ui::CreateElement("Hidden", content->transform(), {0, 1}, {1, 1}, {0, -800}, {0, 100}, {0.5f, 1});
    hidden.AddComponent<Image>();  // wholly below the view

    std::vector<UiCommand> commands;
    BuildUiCommands(commands);
    int rows = 0;
    for (const UiCommand& c : commands) {
        const auto* image = std::get_if<UiImage>(&c.item);
        if (!image || image->rect.height != 100) continue;
        ++rows;
        ASSERT_TRUE(c.clip.has_value());
        // Top-left pixels: the view spans 1920 - 1160 = 760 .. 1160 from the top.
        EXPECT_NEAR(c.clip->y, 760, 0.01f);
        EXPECT_NEAR(c.clip->yMax(), 1160, 0.01f);
    }
    EXPECT_EQ(rows, 1);  // the hidden row is not drawn at all
    EXPECT_EQ(HitAt({540, 790}), &row);
    EXPECT_NE(HitAt({540, 740}), &row);  // on the row, but outside the mask
}

}  // namespace
