#pragma once
// Animator controllers: a state machine as a data asset (data/animators/*.controller.json) that
// animators run. Parameters (triggers, bools, floats, ints) drive transitions between states;
// each state plays a clip at a speed. A transition leaves a state (or any state, "from": "Any")
// when all its conditions hold, and, with hasExitTime, once the state's clip reached exitTime
// (normalised: 1 is the end of the clip); it cross-fades over `duration` seconds.
//
//   { "type": "AnimatorController",
//     "parameters": [ { "name": "TargetOpen", "type": "Trigger" }, { "name": "Speed", "type": "Float",
//     "defaultValue": 1 } ], "defaultState": "Closed", "states": [ { "name": "Closed", "clip": {...} }, {
//     "name": "Open", "speed": 2, "clip": {...} } ], "transitions": [ { "from": "Any", "to": "Open",
//     "conditions": [ { "parameter": "TargetOpen", "mode": "If" } ] },
//                      { "from": "Open", "to": "Closed", "hasExitTime": true, "exitTime": 1, "duration": 0.1
//                      } ] }
//
// Condition modes: If / IfNot (triggers and bools), Greater / Less (floats and ints), Equals /
// NotEqual (ints), against `threshold`. Any-state transitions are tried first, then the current
// state's, in file order; the first that holds is taken (at most one per update) and consumes the
// triggers it tested. An any-state transition may re-enter the state it leaves unless
// canTransitionToSelf is false.
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/data/asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    static constexpr const char* kTypeName = "AnimatorParameter";
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;  // bools: non-zero is true
    int hash = 0;            // filled on load
    static void Reflect(TypeBuilder<AnimatorParameter>& t);
};

struct AnimatorCondition {
    static constexpr const char* kTypeName = "AnimatorCondition";
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;  // filled on load
    static void Reflect(TypeBuilder<AnimatorCondition>& t);
};

struct AnimatorTransition {
    static constexpr const char* kTypeName = "AnimatorTransition";
    std::string from;  // a state name or "Any"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds of cross-fade
    bool canTransitionToSelf = true;
    int fromIndex = -1;  // filled on load; -1 is any state
    int toIndex = -1;
    static void Reflect(TypeBuilder<AnimatorTransition>& t);
};

struct AnimatorState {
    static constexpr const char* kTypeName = "AnimatorState";
    std::string name;
    float speed = 1;
    AnimationClip clip;
    // For each of the controller's bindings, the index of this clip's curve for it, or -1.
    std::vector<int> curveOfBinding;
    static void Reflect(TypeBuilder<AnimatorState>& t);
};

// One property of one object that some state animates.
struct AnimatorBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
};

class AnimatorController final : public Asset {
    CLOCKRUN_OBJECT(AnimatorController, Asset)
public:
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Checks the machine and resolves names to indices; throws DataError. Run on load; call it again
    // after building or changing a controller in code.
    void Resolve();
    void OnLoaded() override { Resolve(); }

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int FindParameter(int hash) const;
    int defaultStateIndex() const { return defaultIndex_; }
    bool isResolved() const { return resolved_; }
    const std::vector<AnimatorBinding>& bindings() const { return bindings_; }

    static void Reflect(TypeBuilder<AnimatorController>& t);

private:
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const;

    std::vector<AnimatorBinding> bindings_;
    int defaultIndex_ = 0;
    bool resolved_ = false;
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::AnimatorParameterType, {0, "Float"}, {1, "Int"}, {2, "Bool"}, {3, "Trigger"})
CLOCKRUN_ENUM_NAMES(engine::AnimatorConditionMode, {0, "If"}, {1, "IfNot"}, {2, "Greater"}, {3, "Less"},
                    {4, "Equals"}, {5, "NotEqual"})
