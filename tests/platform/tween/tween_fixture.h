#pragma once
// A fresh engine (1/60 s frames) with helpers to make transforms and run tween time.
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace tween_tests {

class TweenTest : public testing_support::EngineTest {
protected:
    engine::Transform& Make(const engine::Vector3& position = {}) {
        engine::Transform& t = engine::GameObject::Create("tweened").transform();
        t.SetPosition(position);
        return t;
    }
    // Runs whole frames covering `seconds` of game time.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
};

}  // namespace tween_tests
