/*
 * Runs a state machine over time and writes the resulting pose to the object and its children.
 * Parameter, state and update calls first go through EnsureBound, which binds to the controller
 * when needed, so a trigger set before the first update is kept for it. Advance works in a fixed
 * order: move time, fire events, take at most one transition, write the pose. values_ runs
 * parallel to the controller's parameters and targets_ to its bindings, so both are read by the
 * controller's indices. Event handlers and SetActive can call back into the animator, which is why
 * its state is checked again after them.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/core/fault_guard.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Animator)

void Animator::Reflect(TypeBuilder<Animator>& t) {
    using ByName = void (Animator::*)(const std::string&);
    // SetTrigger and ResetTrigger are overloaded on name and hash, so the cast picks the name
    // version; Play has one form and needs no cast.
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("useUnscaledTime", &Animator::useUnscaledTime)
        .Method("SetTrigger", static_cast<ByName>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<ByName>(&Animator::ResetTrigger))
        .Method("Play", &Animator::Play);
}

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

Vector3 Xyz(const Vector4& v) {
    return {v.x, v.y, v.z};
}
Color Rgba(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}
Vector4 Of(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Reads material slot 0, or white when there is none. Rebind uses it for the rest colour and
// WritePose to see whether a colour would change at all.
Color MaterialColor(const Renderer& r, AnimatedProperty property) {
    const Material* m = r.DrawnMaterial(0);
    if (!m) return Color::White();
    return property == AnimatedProperty::Color ? m->baseColor : m->emissionColor;
}

}  // namespace

// ---- lifecycle and binding -------------------------------------------------------------------

void Animator::OnEnable() {
    AnimationSystem::Install().list().Add(*this);
}

void Animator::OnDisable() {
    // Looks the system up with Find rather than Install, so disabling during teardown does not
    // create one.
    if (auto* system = AnimationSystem::Find()) system->list().Remove(*this);
    // ResetMachine reads the bound controller, so an animator that never bound has nothing to
    // reset. The targets and their rest values are kept for the next enable.
    if (bound_) ResetMachine();
}

// False while there is no controller or it is not resolved. A different controller or a changed
// number of bindings causes a Rebind, which also puts the state and all parameters back to their
// defaults; otherwise the call changes nothing.
bool Animator::EnsureBound() {
    const AnimatorController* c = controller.Get();
    if (!c || !c->isResolved()) return false;
    // A controller resolved again (changed in code) may animate other properties now.
    if (c != bound_.Get() || targets_.size() != c->bindings().size()) Rebind();
    return true;
}

// Looks up the object behind each binding and records its present value as the rest value. An
// empty path means the animator's own transform.
void Animator::Rebind() {
    bound_ = controller.Get();
    targets_.clear();
    if (!bound_) return;
    for (const AnimatorBinding& b : bound_->bindings()) {
        Target target;
        Transform* t = b.path.empty() ? &transform() : transform().Find(b.path);
        if (!t)
            Log::Warning("Animator on \"" + gameObject().name() + "\": no child \"" + b.path +
                         "\" to animate");
        // A missing child still gets an entry, with a null transform that WritePose skips. Leaving
        // it out would shift the later targets away from their bindings.
        target.transform = t;
        if (t) {
            switch (b.property) {
                case AnimatedProperty::LocalPosition:
                    target.rest = {t->localPosition(), 1};
                    break;
                case AnimatedProperty::LocalRotation:
                    target.rest = {t->localEulerAngles(), 1};
                    break;
                case AnimatedProperty::LocalScale:
                    target.rest = {t->localScale(), 1};
                    break;
                case AnimatedProperty::Active:
                    // The flag travels in x as 1 or 0, and WritePose reads it back against 0.5.
                    target.rest = {t->gameObject().activeSelf() ? 1.0f : 0.0f, 0, 0, 1};
                    break;
                case AnimatedProperty::Color:
                case AnimatedProperty::EmissionColor:
                    target.renderer = t->gameObject().GetComponent<Renderer>();
                    if (!target.renderer)
                        Log::Warning("Animator on \"" + gameObject().name() + "\": \"" + b.path +
                                     "\" has no renderer to colour");
                    else
                        target.rest = Of(MaterialColor(*target.renderer, b.property));
                    break;
            }
        }
        targets_.push_back(target);
    }
    ResetMachine();
}

// Needs bound_ to be set. The blend times are left as they are, since they are read only while
// blending_ is true and Enter sets them before that.
void Animator::ResetMachine() {
    values_.assign(bound_->parameters.size(), Value{});
    for (size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& p = bound_->parameters[i];
        values_[i].f = p.defaultValue;
        // Each slot gets the default in all three forms, and the parameter's type decides which
        // one is used. The int form drops the fraction, so 2.7 becomes 2.
        values_[i].i = static_cast<int>(p.defaultValue);
        // A trigger starts unset whatever its default value says.
        values_[i].b = p.type != AnimatorParameterType::Trigger && p.defaultValue != 0;
    }
    state_ = bound_->defaultStateIndex();
    time_ = 0;
    // Below zero, so that an event at time 0 still counts as not yet fired.
    eventsUpTo_ = -1;
    previous_ = -1;
    blending_ = false;
}

// ---- parameters ------------------------------------------------------------------------------

Animator::Value* Animator::Parameter(int index, AnimatorParameterType type, const std::string& label) {
    // The controller's lookup gives a negative index for an unknown name or hash. The test must
    // come before the index is used on the parameters.
    if (index < 0) {
        Log::Warning("Animator on \"" + gameObject().name() + "\": no parameter " + label);
        return nullptr;
    }
    if (bound_->parameters[index].type != type) {
        Log::Warning("Animator on \"" + gameObject().name() + "\": parameter " + label + " is not a " +
                     TypeName(type));
        return nullptr;
    }
    // Points into values_, which ResetMachine refills, so use it at once and do not keep it.
    return &values_[index];
}

// Binding comes before the lookup because it may refill values_; a slot found earlier could belong
// to the old controller.
Animator::Value* Animator::Parameter(const std::string& name, AnimatorParameterType type) {
    if (!EnsureBound()) {
        Log::Warning("Animator on \"" + gameObject().name() + "\" has no controller (parameter \"" + name +
                     "\")");
        return nullptr;
    }
    return Parameter(bound_->FindParameter(name), type, "\"" + name + "\"");
}

Animator::Value* Animator::Parameter(int hash, AnimatorParameterType type) {
    if (!EnsureBound()) {
        Log::Warning("Animator on \"" + gameObject().name() + "\" has no controller");
        return nullptr;
    }
    return Parameter(bound_->FindParameter(hash), type, "with hash " + std::to_string(hash));
}

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->b = true;
}
void Animator::SetTrigger(int hash) {
    if (Value* v = Parameter(hash, AnimatorParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->b = false;
}
void Animator::ResetTrigger(int hash) {
    if (Value* v = Parameter(hash, AnimatorParameterType::Trigger)) v->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Bool)) v->b = value;
}
void Animator::SetBool(int hash, bool value) {
    if (Value* v = Parameter(hash, AnimatorParameterType::Bool)) v->b = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Float)) v->f = value;
}
void Animator::SetFloat(int hash, float value) {
    if (Value* v = Parameter(hash, AnimatorParameterType::Float)) v->f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Int)) v->i = value;
}
void Animator::SetInteger(int hash, int value) {
    if (Value* v = Parameter(hash, AnimatorParameterType::Int)) v->i = value;
}
bool Animator::GetBool(const std::string& name) {
    const Value* v = Parameter(name, AnimatorParameterType::Bool);
    return v && v->b;
}
bool Animator::GetBool(int hash) {
    const Value* v = Parameter(hash, AnimatorParameterType::Bool);
    return v && v->b;
}
float Animator::GetFloat(const std::string& name) {
    const Value* v = Parameter(name, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}
float Animator::GetFloat(int hash) {
    const Value* v = Parameter(hash, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}
int Animator::GetInteger(const std::string& name) {
    const Value* v = Parameter(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}
int Animator::GetInteger(int hash) {
    const Value* v = Parameter(hash, AnimatorParameterType::Int);
    return v ? v->i : 0;
}
// Looks for a parameter of any type and, unlike the getters, logs nothing when it is absent.
bool Animator::HasParameter(const std::string& name) {
    return EnsureBound() && bound_->FindParameter(name) >= 0;
}

bool Animator::IsTriggerSet(const std::string& name) {
    const Value* v = Parameter(name, AnimatorParameterType::Trigger);
    return v && v->b;
}

// ---- states ----------------------------------------------------------------------------------

void Animator::Play(const std::string& stateName) {
    CrossFade(stateName, 0);
}

// Does not compare the target with the current state, so naming the current state starts it again
// from 0. Without a usable controller the index is -1 as well, which gives the same warning.
void Animator::CrossFade(const std::string& stateName, float duration) {
    const int index = EnsureBound() ? bound_->FindState(stateName) : -1;
    if (index < 0) {
        Log::Warning("Animator on \"" + gameObject().name() + "\": no state \"" + stateName + "\"");
        return;
    }
    Enter(index, duration);
}

const std::string& Animator::GetCurrentStateName() {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return EnsureBound() ? bound_->states[state_].name : none;
}

bool Animator::IsInState(const std::string& stateName) {
    return EnsureBound() && GetCurrentStateName() == stateName;
}

float Animator::normalizedTime() {
    return EnsureBound() ? static_cast<float>(time_ / bound_->states[state_].clip.duration()) : 0.0f;
}

// Only two states are ever blended. If a fade from A to B is cut short by one to C, B at its
// present time becomes the state faded out and A is dropped. A duration of zero or less switches
// at once and ends any running blend.
void Animator::Enter(int state, float duration) {
    if (duration > 0) {
        // The old state and time must be saved before they are overwritten below.
        previous_ = state_;
        previousTime_ = time_;
        blendElapsed_ = 0;
        blendDuration_ = duration;
        blending_ = true;
    } else {
        previous_ = -1;
        blending_ = false;
    }
    state_ = state;
    time_ = 0;
    eventsUpTo_ = -1;
}

// Conditions are joined by "and", so a transition with no conditions and no exit time holds at the
// first check. Reads parameterIndex directly, which the controller must have resolved.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[c.parameterIndex];
        const bool isFloat = bound_->parameters[c.parameterIndex].type == AnimatorParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Compares whole numbers, with the threshold cut to an int: 2.9 is tested as 2.
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    // time_ is not wrapped for loops, so the exit time stays reached once passed. On a 1 s loop,
    // an exitTime of 2 waits for two full passes.
    return !t.hasExitTime || time_ / bound_->states[state_].clip.duration() >= t.exitTime;
}

// During a blend state_ is already the state being entered, so its own transitions can be taken
// before the blend ends. An any-state transition on a bool that stays true re-enters its target
// every update unless canTransitionToSelf is false.
const AnimatorTransition* Animator::ChooseTransition() const {
    for (const AnimatorTransition& t : bound_->transitions)
        if (t.fromIndex < 0 && (t.canTransitionToSelf || t.toIndex != state_) && Holds(t)) return &t;
    for (const AnimatorTransition& t : bound_->transitions)
        if (t.fromIndex == state_ && Holds(t)) return &t;
    return nullptr;
}

// ---- the update ------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (!EnsureBound()) return;
    const AnimatorController* machine = bound_.Get();
    const double step = static_cast<double>(deltaTime) * speed;
    // The state's speed scales clip time but not the blend. With a deltaTime of 0.02, animator
    // speed 2 and state speed 0.5, time_ grows by 0.02 and blendElapsed_ by 0.04.
    time_ += step * machine->states[state_].speed;
    if (blending_) {
        previousTime_ += step * machine->states[previous_].speed;
        blendElapsed_ += static_cast<float>(step);
        // Ending the blend here, before the pose is written, means WritePose sees a weight of 1
        // rather than one past the end.
        if (blendElapsed_ >= blendDuration_) {
            blending_ = false;
            previous_ = -1;
        }
    }

    const int state = state_;
    // Events run before transitions, so a parameter set by a handler can trigger a transition in
    // this same update.
    FireEvents(eventsUpTo_, time_);
    // An event may have switched state, disabled us or swapped the controller.
    if (!isActiveAndEnabled() || bound_.Get() != machine || state_ != state) return;
    eventsUpTo_ = time_;

    if (const AnimatorTransition* t = ChooseTransition()) {
        // Only triggers tested by the chosen transition are cleared; others stay set for later
        // updates.
        for (const AnimatorCondition& c : t->conditions)
            if (machine->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger)
                values_[c.parameterIndex].b = false;
        Enter(t->toIndex, t->duration);
    }
    // After a transition this poses the new state at time 0. With a cross-fade the weight is still
    // 0, so the old state's pose is written and the blend shows from the next step.
    WritePose();
}

// Fires the events in the range after from, up to and including to. With no time passed the range
// is empty, so a paused animator does not repeat its last event.
void Animator::FireEvents(double from, double to) {
    const AnimationClip& clip = bound_->states[state_].clip;
    if (clip.events.empty() || to <= from) return;
    const double duration = clip.duration();
    // In a loop each event comes round once per cycle; a huge step fires a bounded number of them.
    const double firstCycle = clip.loop ? std::floor(std::max(from, 0.0) / duration) : 0;
    // For a 1 s loop, a step from 0.9 to 1.2 visits cycles 0 and 1, while one from 0.5 to 100
    // visits 0 to 16 and no more. A clip that does not loop has cycle 0 only.
    const double lastCycle = clip.loop ? std::min(std::floor(to / duration), firstCycle + 16) : 0;
    const int state = state_;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& e : clip.events) {
            const double at = e.time + cycle * duration;
            // With from at 0.9 and to at 1.2 on a 1 s loop, an event at 0.1 is skipped in cycle 0
            // and fires in cycle 1, at 1.1.
            if (at <= from || at > to) continue;
            // Receivers are collected before any is called, because a handler may add or remove
            // components and so change the list being walked. One that is gone by its turn is
            // skipped.
            std::vector<Ref<Component>> receivers;
            for (const auto& c : gameObject().components())
                if (c->GetType().FindMethod(e.function)) receivers.emplace_back(c.get());
            if (receivers.empty())
                Log::Warning("Animation event \"" + e.function + "\" on \"" + gameObject().name() +
                             "\" has no receiver");
            for (const Ref<Component>& r : receivers) {
                Component* c = r.Get();
                if (!c) continue;
                const MethodInfo* m = c->GetType().FindMethod(e.function);
                Guard(c, "animation event \"" + e.function + "\"",
                      [&] { m->invoke(*c, m->arity ? MethodArg(e.parameter) : MethodArg()); });
            }
            // Checked after all receivers of one event have run, so they all hear it even if the
            // first switches state. Later events of the old state are dropped.
            if (!isActiveAndEnabled() || state_ != state) return;
        }
    }
}

// Turns unwrapped state time into clip time. On a 1 s clip, 2.5 gives 0.5 when looping and
// otherwise holds at 1, the last pose. The wrap is done in double, before the result is narrowed
// to float.
float Animator::SampleTime(int state, double stateTime) const {
    const AnimationClip& clip = bound_->states[state].clip;
    const double duration = clip.duration();
    return static_cast<float>(clip.loop ? std::fmod(stateTime, duration) : std::min(stateTime, duration));
}

// A state without a curve for this binding gives the rest value, so properties moved by another
// state return to it, gradually during a cross-fade.
Vector4 Animator::SampleState(int state, float stateTime, size_t binding) const {
    const AnimatorState& s = bound_->states[state];
    const int curve = s.curveOfBinding[binding];
    return curve >= 0 ? s.clip.curves[curve].Sample(stateTime) : targets_[binding].rest;
}

void Animator::WritePose() {
    const auto& bindings = bound_->bindings();
    // Enter starts a blend only for a duration above zero, so the divisor is never 0. With 0.05 s
    // of a 0.2 s fade done the weight is 0.25, and a height going from 0 to 2 is written as 0.5.
    const float weight = blending_ ? blendElapsed_ / blendDuration_ : 1.0f;
    const float now = SampleTime(state_, time_);
    const float before = blending_ ? SampleTime(previous_, previousTime_) : 0.0f;
    for (size_t b = 0; b < bindings.size(); ++b) {
        Transform* t = targets_[b].transform.Get();
        if (!t) continue;
        const Vector4 to = SampleState(state_, now, b);
        const Vector4 from = blending_ ? SampleState(previous_, before, b) : to;
        const Vector4 value = Vector4::LerpUnclamped(from, to, weight);
        switch (bindings[b].property) {
            case AnimatedProperty::LocalPosition:
                t->SetLocalPosition(Xyz(value));
                break;
            case AnimatedProperty::LocalScale:
                t->SetLocalScale(Xyz(value));
                break;
            case AnimatedProperty::LocalRotation:
                // Between states the turn takes the short way; within a clip Euler keys may spin.
                t->SetLocalRotation(
                    Quaternion::Slerp(Quaternion::Euler(Xyz(from)), Quaternion::Euler(Xyz(to)), weight));
                break;
            case AnimatedProperty::Active: {
                // Takes the incoming state's value rather than the blended one, so the object
                // switches as soon as a cross-fade begins.
                const bool on = to.x > 0.5f;
                if (t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
                // The switch may have disabled this animator and reset its machine; going on would
                // write the remaining bindings from the default state.
                if (!isActiveAndEnabled()) return;
                break;
            }
            case AnimatedProperty::Color:
            case AnimatedProperty::EmissionColor: {
                Renderer* r = targets_[b].renderer.Get();
                // Rebind found no renderer, or it is gone since; the other bindings are still
                // written.
                if (!r) break;
                const Color c = Rgba(value);
                // Leave a shared material shared until the animation actually changes its colour.
                if (!r->HasOwnMaterial(0) && MaterialColor(*r, bindings[b].property) == c) break;
                Material* m = r->material();
                if (!m) break;
                (bindings[b].property == AnimatedProperty::Color ? m->baseColor : m->emissionColor) = c;
                break;
            }
        }
    }
}

}  // namespace engine
