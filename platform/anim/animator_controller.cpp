/*
 * Describes the controller's data to the reflection system and turns a controller, loaded or built
 * in code, into one whose names are resolved to indices. Resolve works in dependency order:
 * parameters, then states and their curves, then the default state and the transitions that refer
 * to them. The first problem found goes through Fail, which throws with the path of the offending
 * value. The stored indices are positions in the vectors, so adding, removing or reordering
 * entries makes them stale until Resolve runs again.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

#include "platform/anim/string_hash.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(AnimatorController)

void AnimatorParameter::Reflect(TypeBuilder<AnimatorParameter>& t) {
    t.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultValue", &AnimatorParameter::defaultValue);
}

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& t) {
    t.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Reflect(TypeBuilder<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name)
        .Field("speed", &AnimatorState::speed)
        .Field("clip", &AnimatorState::clip);
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    t.Field("parameters", &AnimatorController::parameters)
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
}

namespace {

// Reserved: Resolve refuses a state with this name, so in a transition's "from" it can't be
// mistaken for a state, and as a "to" it is never found.
constexpr std::string_view kAnyState = "Any";

// Builds one step of an error path: At("states", 2) gives "states[2]", and Resolve joins such
// steps into paths like "states[2].clip.curves[0].keys[1].time".
std::string At(const char* list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Triggers accept only If, so a transition can't wait for a trigger to be unset. Floats get no
// equality test; ints get both the ordering and the equality modes.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using P = AnimatorParameterType;
    switch (type) {
        case P::Trigger:
            return mode == M::If;
        case P::Bool:
            return mode == M::If || mode == M::IfNot;
        case P::Float:
            return mode == M::Greater || mode == M::Less;
        case P::Int:
            return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
    }
    return false;
}

// Colours may also be written as three or four component vectors. Properties without a case of
// their own fall to the default and need a Vector3, so a new property of another kind needs a case
// here and in Expected.
bool KindFits(KeyValueKind kind, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Active:
            return kind == KeyValueKind::Bool;
        case AnimatedProperty::Color:
        case AnimatedProperty::EmissionColor:
            return kind == KeyValueKind::Color || kind == KeyValueKind::Vector3 ||
                   kind == KeyValueKind::Vector4;
        default:
            return kind == KeyValueKind::Vector3;
    }
}

// Gives the registered name of an enum value for error messages, or its number when the value has
// no name.
template <typename E>
std::string NameOf(E value) {
    for (const auto& [v, name] : EnumNames<E>::Get())
        if (v == static_cast<int>(value)) return name;
    return std::to_string(static_cast<int>(value));
}

const char* Expected(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Active:
            return "true or false";
        case AnimatedProperty::Color:
        case AnimatedProperty::EmissionColor:
            return "a colour";
        default:
            return "[x, y, z]";
    }
}

}  // namespace

// Controllers built in code may have no asset path; the object's name identifies them in the error
// instead.
void AnimatorController::Fail(const std::string& path, const std::string& message) const {
    throw DataError(assetPath().empty() ? name() : assetPath(), path, message);
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Resolve() {
    // Cleared first and set again only on the last line, so a throw anywhere between leaves the
    // controller marked unresolved.
    resolved_ = false;
    for (size_t i = 0; i < parameters.size(); ++i) {
        AnimatorParameter& p = parameters[i];
        if (p.name.empty()) Fail(At("parameters", i) + ".name", "a parameter needs a name");
        // The search returns the first match, so a different index means an earlier entry has the
        // name: with "Speed" at 0 and 2, the check passes at 0 and fails at 2.
        if (FindParameter(p.name) != static_cast<int>(i))
            Fail(At("parameters", i) + ".name", "a second parameter named \"" + p.name + "\"");
        p.hash = AnimatorNameHash(p.name);
    }

    if (states.empty()) Fail("states", "a controller needs at least one state");
    // Emptied so that a repeated Resolve doesn't keep bindings from curves that are gone.
    bindings_.clear();
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string where = At("states", i);
        AnimatorState& s = states[i];
        if (s.name.empty() || s.name == kAnyState)
            Fail(where + ".name", "a state needs a name other than \"" + std::string(kAnyState) + "\"");
        if (FindState(s.name) != static_cast<int>(i))
            Fail(where + ".name", "a second state named \"" + s.name + "\"");
        for (size_t c = 0; c < s.clip.curves.size(); ++c) {
            const AnimationCurve& curve = s.clip.curves[c];
            const std::string at = where + ".clip." + At("curves", c);
            if (curve.keys.empty()) Fail(at + ".keys", "a curve needs at least one key");
            for (size_t k = 0; k < curve.keys.size(); ++k) {
                if (!KindFits(curve.keys[k].kind, curve.property))
                    Fail(at + "." + At("keys", k) + ".value",
                         std::string("expected ") + Expected(curve.property));
                // Equal times pass: 0, 0.5, 0.5, 1 is accepted, while 0, 0.5, 0.4 fails at
                // keys[2].
                if (k > 0 && curve.keys[k].time < curve.keys[k - 1].time)
                    Fail(at + "." + At("keys", k) + ".time", "key times must not decrease");
            }
            auto same = [&](const AnimatorBinding& b) {
                return b.path == curve.path && b.property == curve.property;
            };
            // Each path and property pair is listed once however many states animate it, in the
            // order first met.
            if (std::find_if(bindings_.begin(), bindings_.end(), same) == bindings_.end())
                bindings_.push_back({curve.path, curve.property});
        }
    }
    // Needs a second pass, because the binding list is complete only once all states have been
    // read. If state 0 has one curve for binding 0 and state 1 has one for binding 1, their tables
    // become {0, -1} and {-1, 0}. When a clip has two curves for the same binding, the later one
    // wins.
    for (AnimatorState& s : states) {
        s.curveOfBinding.assign(bindings_.size(), -1);
        for (size_t c = 0; c < s.clip.curves.size(); ++c)
            for (size_t b = 0; b < bindings_.size(); ++b)
                if (bindings_[b].path == s.clip.curves[c].path &&
                    bindings_[b].property == s.clip.curves[c].property)
                    s.curveOfBinding[b] = static_cast<int>(c);
    }

    // Index 0 is valid here because an empty state list has already been refused.
    defaultIndex_ = defaultState.empty() ? 0 : FindState(defaultState);
    if (defaultIndex_ < 0) Fail("defaultState", "no state named \"" + defaultState + "\"");

    for (size_t i = 0; i < transitions.size(); ++i) {
        const std::string where = At("transitions", i);
        AnimatorTransition& t = transitions[i];
        // -1 stands both for any state and for a name not found, so the next check compares the
        // name again to tell them apart.
        t.fromIndex = t.from == kAnyState ? -1 : FindState(t.from);
        if (t.from != kAnyState && t.fromIndex < 0)
            Fail(where + ".from", "no state named \"" + t.from + "\" (or \"Any\")");
        t.toIndex = FindState(t.to);
        if (t.toIndex < 0) Fail(where + ".to", "no state named \"" + t.to + "\"");
        if (t.conditions.empty() && !t.hasExitTime)
            Fail(where, "a transition needs conditions or an exit time, or it would fire every update");
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            AnimatorCondition& cond = t.conditions[c];
            const std::string at = where + "." + At("conditions", c);
            // The index must be checked before it is used to look up the parameter's type for the
            // mode test below.
            cond.parameterIndex = FindParameter(cond.parameter);
            if (cond.parameterIndex < 0)
                Fail(at + ".parameter", "no parameter named \"" + cond.parameter + "\"");
            if (!ModeFits(cond.mode, parameters[cond.parameterIndex].type))
                Fail(at + ".mode", NameOf(cond.mode) + " does not apply to a " +
                                       NameOf(parameters[cond.parameterIndex].type) + " parameter");
        }
    }
    resolved_ = true;
}

}  // namespace engine
