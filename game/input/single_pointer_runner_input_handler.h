#pragma once
// The full-screen steering surface of a runner: turns the held finger into a cumulative drag in
// inches since it went down and hands it to its listeners, the last added first. Listeners are
// engine objects (components), held weakly; one added or removed mid-press still gets a matching
// start or end.
#include <vector>

#include "game/input/single_pointer_input_handler.h"
#include "game/input/single_pointer_runner_input_listener.h"

namespace Tovrin::Common::Input {

class SinglePointerRunnerInputHandler : public SinglePointerInputHandler {
    CLOCKRUN_OBJECT(SinglePointerRunnerInputHandler, SinglePointerInputHandler)
public:
    void AddListener(ISinglePointerRunnerInputListener& listener);
    void RemoveListener(ISinglePointerRunnerInputListener& listener);

    // (position - press position) / the screen's dots per inch; a screen that reports no density
    // counts as the engine's fallback density, so the drag stays finite.
    static engine::Vector2 CumulativeDrag(const engine::PointerEventData& eventData);

protected:
    void OnSinglePointerDown(const engine::PointerEventData& eventData) override;
    void OnSinglePointerDrag(const engine::PointerEventData& eventData) override;
    void OnSinglePointerUp(const engine::PointerEventData& eventData) override;

private:
    // Newest first, over a copy: a listener may add or remove listeners while it is being called
    // (one added meanwhile is first called by the next event).
    template <typename Call>
    void ForEachListener(Call&& call) const;

    std::vector<engine::Ref<ISinglePointerRunnerInputListener>> _listeners;
};

}  // namespace Tovrin::Common::Input
