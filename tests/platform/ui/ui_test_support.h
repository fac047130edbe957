/*
 * Lets a test build a small UI, send it pointer input and read back what its handlers heard. Probe
 * ties a component to the fixture's `events` list; injected input is processed when a frame runs,
 * and each handler then appends a line there. The fixture owns the list and probes only point to
 * it.
 */
#pragma once
// Shared by the UI tests: a fixture with a 1080 x 1920 screen and helpers to build canvases and
// elements, and a probe component that records the pointer events it hears.
#include <string>
#include <vector>

#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "tests/support/engine_fixture.h"

namespace ui_test {

// Records "<object>:<event>" lines, with the pointer id for pointer events.
class PointerProbe final : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
    CLOCKRUN_OBJECT(PointerProbe, engine::Behaviour)
public:
    // Not owned. While it is null, events still update the positions below but leave no line.
    std::vector<std::string>* log = nullptr;
    engine::Vector2 lastPosition, lastPressPosition;

    void OnPointerDown(engine::PointerEventData& e) override { Record("Down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Record("Up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Record("Click", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Record("BeginDrag", e); }
    void OnDrag(engine::PointerEventData& e) override { Record("Drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Record("EndDrag", e); }

private:
    void Record(const char* what, const engine::PointerEventData& e) {
        // Copies the positions out of the event, so that a test can read them after the frame.
        lastPosition = e.position;
        lastPressPosition = e.pressPosition;
        // Pointer 0 pressing an object called Left gives "Left:Down(0)".
        if (log) log->push_back(gameObject().name() + ":" + what + "(" + std::to_string(e.pointerId) + ")");
    }
};

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must follow the base setup. At this size a default canvas has scale 1, so canvas units
        // equal screen pixels.
        engine::Screen::Set(1080, 1920, 400);
    }

    engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0) {
        return engine::ui::CreateCanvas(name, sortingOrder);
    }
    // An element with an image, placed by its centre and size in canvas units (bottom-left origin).
    engine::GameObject& Box(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
                            engine::Vector2 size) {
        // Both anchors are at the parent's bottom-left corner, so in a nested box the centre
        // counts from there: {150, 150} in a parent whose corner is at {500, 500} lands at {650,
        // 650}.
        engine::GameObject& box =
            engine::ui::CreateElement(name, parent.transform(), {0, 0}, {0, 0}, centre, size);
        // The image is the graphic that raycasts can hit.
        box.AddComponent<engine::Image>();
        return box;
    }
    PointerProbe& Probe(engine::GameObject& object) {
        PointerProbe& probe = object.AddComponent<PointerProbe>();
        probe.log = &events;
        return probe;
    }
    void Tap(engine::Vector2 at, int pointer = engine::kMousePointerId) {
        // Press and release both go in before the one frame, so a whole click completes within it.
        engine::InputInjector::PointerDown(pointer, at);
        engine::InputInjector::PointerUp(pointer, at);
        Frames(1);
    }
    engine::GameObject* HitAt(engine::Vector2 at) { return engine::EventSystem::Get().RaycastTopmost(at); }

    // Shared by all probes made through Probe, so it keeps the order of events across objects.
    std::vector<std::string> events;
};

}  // namespace ui_test
