/*
 * Queues events stamped with the frame they are due, then once per frame applies the due ones in
 * queue order. Input clears the one-frame state first and passes each event through Apply, which
 * updates keys, text, screen or pointers; the events it accepts become the frame's event list.
 * Held keys, held pointers and last positions carry over between frames, and down and up edges are
 * derived from them.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"

namespace engine {

InputSystem& InputSystem::Install(Engine& engine) {
    if (InputSystem* existing = engine.GetSystem<InputSystem>()) return *existing;
    return engine.AddSystem(std::make_unique<InputSystem>());
}

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::Enqueue(InputEvent event, int framesLater) {
    // Enqueued in frame 10 with framesLater 2, an event is due in frame 13; negative delays count
    // as 0.
    const int64_t frame = Time::frameCount() + 1 + std::max(0, framesLater);
    if (event.kind == InputEvent::Kind::PointerMove) {
        for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
            const InputEvent& e = it->event;
            bool pointerEvent = e.kind == InputEvent::Kind::PointerDown ||
                                e.kind == InputEvent::Kind::PointerMove ||
                                e.kind == InputEvent::Kind::PointerUp;
            // The search stops at this pointer's newest queued event. A move merges only into a
            // move due the same frame, so move, down, move stays three events and the press keeps
            // its place.
            if (!pointerEvent || e.pointerId != event.pointerId) continue;
            if (e.kind == InputEvent::Kind::PointerMove && it->frame == frame) {
                it->event.position = event.position;
                return;
            }
            break;
        }
    }
    queue_.push_back({frame, std::move(event)});
}

void InputSystem::Input() {
    primaryDown_ = primaryUp_ = false;
    keysDown_.reset();
    keysUp_.reset();
    typedText_.clear();
    // Ended touches stay readable for the frame they ended in and are dropped here at the next
    // step.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    frameEvents_.clear();

    const int64_t now = Time::frameCount();
    // Compacts the queue in place: kept never passes the element being read, so no waiting event
    // is overwritten before it is moved.
    size_t kept = 0;
    // Apply what is due in queue order; later events stay queued, in order.
    std::vector<Queued> due;
    for (auto& q : queue_) {
        if (q.frame <= now)
            due.push_back(std::move(q));
        else
            queue_[kept++] = std::move(q);
    }
    queue_.resize(kept);
    for (auto& q : due)
        if (Apply(q.event)) frameEvents_.push_back(std::move(q.event));
}

bool InputSystem::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            return ApplyPointer(event);
        case Kind::KeyDown:
            if (event.key != KeyCode::None && static_cast<int>(event.key) < kKeyCodeCount) {
                size_t i = static_cast<size_t>(event.key);
                // A repeated down of a held key raises no new edge. A down and up in one step set
                // both edges and leave the key unheld.
                if (!keysHeld_.test(i)) keysDown_.set(i);
                keysHeld_.set(i);
            }
            break;
        case Kind::KeyUp:
            if (event.key != KeyCode::None && static_cast<int>(event.key) < kKeyCodeCount) {
                size_t i = static_cast<size_t>(event.key);
                if (keysHeld_.test(i)) keysUp_.set(i);
                keysHeld_.reset(i);
            }
            break;
        case Kind::Text:
            typedText_ += event.text;
            break;
        case Kind::Screen:
            Screen::Set(event.width, event.height, event.dpi);
            break;
    }
    return true;
}

bool InputSystem::ApplyPointer(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const int id = event.pointerId;
    auto last = std::find_if(lastPositions_.begin(), lastPositions_.end(),
                             [id](const auto& p) { return p.first == id; });
    // Read before the stored position is overwritten, as the touch delta needs the old one. A
    // pointer's first event yields a zero delta.
    Vector2 previous = last == lastPositions_.end() ? event.position : last->second;
    if (last == lastPositions_.end())
        lastPositions_.push_back({id, event.position});
    else
        last->second = event.position;

    const bool held = IsPointerHeld(id);
    if (event.kind == Kind::PointerDown && held)
        return false;  // a second down of a held pointer means nothing
    if (event.kind == Kind::PointerUp && !held) return false;

    if (event.kind == Kind::PointerDown) heldPointers_.push_back(id);
    if (event.kind == Kind::PointerUp) std::erase(heldPointers_, id);

    // The primary pointer: the mouse, or the first finger down while nothing else is.
    if (event.kind == Kind::PointerDown && !primaryId_) {
        // When the primary finger lifts, another finger still down is not promoted; only a new
        // down claims the role.
        primaryId_ = id;
        primaryDown_ = true;
        primaryPosition_ = event.position;
    } else if (primaryId_ == id) {
        primaryPosition_ = event.position;
        if (event.kind == Kind::PointerUp) {
            primaryId_.reset();
            primaryUp_ = true;
        }
    } else if (id == kMousePointerId && !primaryId_) {
        primaryPosition_ = event.position;  // hovering
    }

    // Negative ids, the mouse among them, get no touch entry.
    if (id < 0) return true;
    auto touch =
        std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
    if (event.kind == Kind::PointerDown) {
        // A finger lifted and pressed again within one step replaces its ended entry, so the id is
        // not listed twice.
        if (touch != touches_.end() && touch->phase == TouchPhase::Ended) touches_.erase(touch);
        touches_.push_back({id, event.position, {}, TouchPhase::Began});
        return true;
    }
    if (touch == touches_.end()) return true;
    // Adds up within a frame: from x 100, a move to 110 and an up at 125 give 25.
    touch->deltaPosition += event.position - previous;
    touch->position = event.position;
    // Began survives moves in its first frame, but an up overrides it, so a tap within one frame
    // reads as Ended.
    if (event.kind == Kind::PointerUp)
        touch->phase = TouchPhase::Ended;
    else if (touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
    return true;
}

bool InputSystem::IsPointerHeld(int pointerId) const {
    return std::find(heldPointers_.begin(), heldPointers_.end(), pointerId) != heldPointers_.end();
}

Vector2 InputSystem::LastKnownPosition(int pointerId) const {
    // Newest first, including events delayed to later frames. The kind test relies on the pointer
    // kinds coming first in the enum, and it is needed because key and text events carry the
    // mouse's id by default.
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
        if (it->event.pointerId == pointerId && it->event.kind <= InputEvent::Kind::PointerUp)
            return it->event.position;
    for (const auto& [id, position] : lastPositions_)
        if (id == pointerId) return position;
    return {};
}

}  // namespace engine
