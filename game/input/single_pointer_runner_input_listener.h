#pragma once
// What a runner's steering hears from its input handler: a finger went down, has been dragged by
// a total amount (in inches since it went down), and was lifted.
#include "platform/math/vector2.h"

namespace Tovrin::Common::Input {

class ISinglePointerRunnerInputListener {
public:
    virtual ~ISinglePointerRunnerInputListener() = default;
    virtual void OnInputStart() = 0;
    virtual void OnDrag(engine::Vector2 cumulativeDrag) = 0;
    virtual void OnInputEnd() = 0;
};

}  // namespace Tovrin::Common::Input
