#pragma once
// Runs an animator controller on its object: holds the parameter values, the current state and
// its time, takes transitions, and writes the clips' curves to the object and its children every
// frame of the animation phase. A trigger stays set until a transition consumes it. Properties
// that some state animates but the current one does not go back to the values they had when the
// animator first bound to its controller. Disabling the animator (or its object) resets the
// machine to the default state and the parameters to their defaults.
#include <string>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/string_hash.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class Animator final : public Component {
    CLOCKRUN_OBJECT(Animator, Component)
public:
    Ref<AnimatorController> controller;
    float speed = 1;
    bool useUnscaledTime = false;

    static constexpr int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    // Unknown names (or a parameter of another type) log a warning and change nothing.
    void SetTrigger(const std::string& name);
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int hash);
    void SetBool(const std::string& name, bool value);
    void SetBool(int hash, bool value);
    void SetFloat(const std::string& name, float value);
    void SetFloat(int hash, float value);
    void SetInteger(const std::string& name, int value);
    void SetInteger(int hash, int value);
    bool GetBool(const std::string& name);
    bool GetBool(int hash);
    float GetFloat(const std::string& name);
    float GetFloat(int hash);
    int GetInteger(const std::string& name);
    int GetInteger(int hash);
    bool HasParameter(const std::string& name);
    // A trigger that is set and not yet consumed.
    bool IsTriggerSet(const std::string& name);

    // Jumps to a state from its start, at once; CrossFade blends into it over `duration` seconds.
    void Play(const std::string& stateName);
    void CrossFade(const std::string& stateName, float duration);
    const std::string& GetCurrentStateName();
    bool IsInState(const std::string& stateName);
    bool IsInTransition() const { return blending_; }
    // Time in the current state over its clip's duration (past 1 once a clip has ended or looped).
    float normalizedTime();

    // Advances time, takes at most one transition, fires crossed events and writes the pose. The
    // animation system calls it every frame; tests may too.
    void Advance(float deltaTime);
    // Binds to the controller again, taking the present values as the rest pose.
    void Rebind();

    static void Reflect(TypeBuilder<Animator>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Target {
        Ref<Transform> transform;
        Ref<Renderer> renderer;
        Vector4 rest{0, 0, 0, 1};
    };

    bool EnsureBound();
    void ResetMachine();
    // The slot of a parameter of the expected type, or null (after a warning).
    Value* Parameter(int index, AnimatorParameterType type, const std::string& label);
    Value* Parameter(const std::string& name, AnimatorParameterType type);
    Value* Parameter(int hash, AnimatorParameterType type);
    bool Holds(const AnimatorTransition& t) const;
    const AnimatorTransition* ChooseTransition() const;
    void Enter(int state, float duration);
    void FireEvents(double from, double to);
    Vector4 SampleState(int state, float stateTime, size_t binding) const;
    float SampleTime(int state, double stateTime) const;
    void WritePose();

    Ref<AnimatorController> bound_;
    std::vector<Value> values_;
    std::vector<Target> targets_;
    int state_ = 0;
    double time_ = 0;         // seconds in the current state, speeds applied
    double eventsUpTo_ = -1;  // events at or before this state time have fired
    int previous_ = -1;       // the state being blended out of
    double previousTime_ = 0;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    bool blending_ = false;
};

}  // namespace engine
