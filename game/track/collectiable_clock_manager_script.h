#pragma once
// A series of track clocks: its children (at most eight) are shown one at a time; a completed
// clock asks for the next. The series ends at its last child.
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class CollectiableClockManagerScript : public engine::Behaviour {
    CLOCKRUN_OBJECT(CollectiableClockManagerScript, engine::Behaviour)
public:
    static constexpr int kMaxClocks = 8;

    int index = 0;  // the child showing

    // Called by the completed clock (not an event handler).
    void OnNextClockEvent();

    static void Reflect(engine::TypeBuilder<CollectiableClockManagerScript>& t);
};

}  // namespace Tovrin::Game
