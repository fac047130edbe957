/*
 * Builds tweens of a transform's position, rotation and scale, plus sequences and timers, and
 * registers them with the tween manager. Each transform method pairs a getter with a setter for
 * one property, wraps them in a ValueTween, RotationTween, PunchTween or JumpTween and passes that
 * to Tweens::Add. Add records the transform as subject and target and returns a weak handle, so
 * settings chained by the caller reach a tween that is already registered. The getters and setters
 * keep a plain reference to the transform and may run only while it exists.
 */
#include "platform/tween/tweens.h"

namespace engine {
namespace {

using Axis = float Vector3::*;

// One branch picks both functions, because they must share a space: a start read as local but
// written as world would make an object under a moved parent jump.
TweenHandle Position(Transform& t, const Vector3& to, float duration, bool snapping, bool local) {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    if (local) {
        get = [&t] { return t.localPosition(); };
        set = [&t](Vector3 p) { t.SetLocalPosition(p); };
    } else {
        get = [&t] { return t.position(); };
        set = [&t](Vector3 p) { t.SetPosition(p); };
    }
    // ValueTween consults the snapping flag on every write, the last one included, so a snapped
    // move to x = 2.5 comes to rest at 3.
    return Tweens::Add(std::make_shared<ValueTween<Vector3>>(get, set, to, duration), &t)
        .SetSnapping(snapping);
}

// One axis only, so other code may move the others meanwhile.
TweenHandle PositionAxis(Transform& t, Axis axis, float to, float duration, bool snapping, bool local) {
    std::function<float()> get;
    std::function<void(float)> set;
    if (local) {
        // The member pointer selects the component at run time: with &Vector3::y this reads y. It
        // is captured by value because the parameter is gone by the time the tween calls the
        // getter.
        get = [&t, axis] { return t.localPosition().*axis; };
        set = [&t, axis](float v) {
            // Fetched again on each write, so changes made to the other two components since the
            // last one survive. A copy kept from the start would pull them back.
            Vector3 p = t.localPosition();
            p.*axis = v;
            t.SetLocalPosition(p);
        };
    } else {
        get = [&t, axis] { return t.position().*axis; };
        set = [&t, axis](float v) {
            Vector3 p = t.position();
            p.*axis = v;
            t.SetPosition(p);
        };
    }
    // Snapping rounds just the tweened component: halfway through a linear move from 0 to 3 the
    // value 1.5 is written as 2, while the other two keep their fractions.
    return Tweens::Add(std::make_shared<ValueTween<float>>(get, set, to, duration), &t).SetSnapping(snapping);
}

// Tweens on different axes can run side by side, since each write re-reads the scale and replaces
// one component. Snapping is not switched on here, so a scale such as 0.5 is written as it is.
TweenHandle ScaleAxis(Transform& t, Axis axis, float to, float duration) {
    auto get = [&t, axis] { return t.localScale().*axis; };
    auto set = [&t, axis](float v) {
        Vector3 s = t.localScale();
        s.*axis = v;
        t.SetLocalScale(s);
    };
    return Tweens::Add(std::make_shared<ValueTween<float>>(get, set, to, duration), &t);
}

// Must be given the same `local` flag as RotationSetter for the same tween, or the start would be
// read in one space and written in the other.
std::function<Quaternion()> RotationGetter(Transform& t, bool local) {
    if (local) return [&t] { return t.localRotation(); };
    return [&t] { return t.rotation(); };
}

std::function<void(Quaternion)> RotationSetter(Transform& t, bool local) {
    if (local) return [&t](Quaternion q) { t.SetLocalRotation(q); };
    return [&t](Quaternion q) { t.SetRotation(q); };
}

// Applied after Add, so the ease is only a default: the caller can chain another SetEase on the
// returned handle.
TweenHandle Linear(TweenHandle h) {
    return h.SetEase(Ease::Linear);
}

}  // namespace

// With a null subject neither subject nor target is recorded here, so a lookup by target has
// nothing from this call to match.
TweenHandle Tweens::Add(std::shared_ptr<Tween> tween, Object* subject) {
    if (subject) {
        tween->SetSubject(*subject);
        tween->SetTarget(subject);
    }
    // Made before the move below, which leaves `tween` empty. The handle holds a weak pointer, so
    // keeping it does not keep the tween alive; the shared pointer goes to the manager.
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    TweenManager::Get().Add(std::move(tween));
    return handle;
}

// Works on whatever the two functions reach, with no object known to Add. The caller must see to
// it that everything they capture outlives the tween, or kill it through the handle.
TweenHandle Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Linear(Add(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, duration,
                                                   vibrato, elasticity),
                      nullptr));
}

// ---- moves ----------------------------------------------------------------------------------

TweenHandle Tweens::Move(Transform& t, const Vector3& to, float duration, bool snapping) {
    return Position(t, to, duration, snapping, false);
}
// The member pointer names the axis and the trailing false selects world space; the Local variants
// differ only in passing true.
TweenHandle Tweens::MoveX(Transform& t, float to, float duration, bool snapping) {
    return PositionAxis(t, &Vector3::x, to, duration, snapping, false);
}
TweenHandle Tweens::MoveY(Transform& t, float to, float duration, bool snapping) {
    return PositionAxis(t, &Vector3::y, to, duration, snapping, false);
}
TweenHandle Tweens::MoveZ(Transform& t, float to, float duration, bool snapping) {
    return PositionAxis(t, &Vector3::z, to, duration, snapping, false);
}
TweenHandle Tweens::LocalMove(Transform& t, const Vector3& to, float duration, bool snapping) {
    return Position(t, to, duration, snapping, true);
}
TweenHandle Tweens::LocalMoveX(Transform& t, float to, float duration, bool snapping) {
    return PositionAxis(t, &Vector3::x, to, duration, snapping, true);
}
TweenHandle Tweens::LocalMoveY(Transform& t, float to, float duration, bool snapping) {
    return PositionAxis(t, &Vector3::y, to, duration, snapping, true);
}
TweenHandle Tweens::LocalMoveZ(Transform& t, float to, float duration, bool snapping) {
    return PositionAxis(t, &Vector3::z, to, duration, snapping, true);
}

// ---- rotations ------------------------------------------------------------------------------

TweenHandle Tweens::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    // Both calls pass false, keeping the start and every write in world space. The mode goes to
    // RotationTween, which gets the Euler angles unconverted.
    return Add(std::make_shared<RotationTween>(RotationGetter(t, false), RotationSetter(t, false), euler,
                                               duration, mode),
               &t);
}
TweenHandle Tweens::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return Add(std::make_shared<RotationTween>(RotationGetter(t, true), RotationSetter(t, true), euler,
                                               duration, mode),
               &t);
}
TweenHandle Tweens::RotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    // A quaternion end takes no RotateMode, unlike the Euler versions.
    return Add(
        std::make_shared<RotationTween>(RotationGetter(t, false), RotationSetter(t, false), to, duration),
        &t);
}
TweenHandle Tweens::LocalRotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    return Add(
        std::make_shared<RotationTween>(RotationGetter(t, true), RotationSetter(t, true), to, duration), &t);
}

// ---- scale ----------------------------------------------------------------------------------

TweenHandle Tweens::Scale(Transform& t, const Vector3& to, float duration) {
    auto get = [&t] { return t.localScale(); };
    auto set = [&t](Vector3 s) { t.SetLocalScale(s); };
    return Add(std::make_shared<ValueTween<Vector3>>(get, set, to, duration), &t);
}
// Expands one number to all three axes, so 2 becomes {2, 2, 2}. The Vector3 argument selects the
// other overload, so this does not call itself.
TweenHandle Tweens::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}
TweenHandle Tweens::ScaleX(Transform& t, float to, float duration) {
    return ScaleAxis(t, &Vector3::x, to, duration);
}
TweenHandle Tweens::ScaleY(Transform& t, float to, float duration) {
    return ScaleAxis(t, &Vector3::y, to, duration);
}
TweenHandle Tweens::ScaleZ(Transform& t, float to, float duration) {
    return ScaleAxis(t, &Vector3::z, to, duration);
}

// ---- punches and jumps ----------------------------------------------------------------------

TweenHandle Tweens::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    // The punch is applied in the parent's space, so the object still follows a parent that moves
    // during it.
    auto get = [&t] { return t.localPosition(); };
    auto set = [&t](Vector3 p) { t.SetLocalPosition(p); };
    return Linear(Add(std::make_shared<PunchTween>(get, set, punch, duration, vibrato, elasticity), &t));
}
TweenHandle Tweens::PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    // PunchTween works on Vector3 values, so the rotation passes through it as Euler angles
    // instead of quaternions.
    auto get = [&t] { return t.localEulerAngles(); };
    auto set = [&t](Vector3 e) { t.SetLocalEulerAngles(e); };
    return Linear(Add(std::make_shared<PunchTween>(get, set, punch, duration, vibrato, elasticity), &t));
}
TweenHandle Tweens::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato,
                               float elasticity) {
    auto get = [&t] { return t.localScale(); };
    auto set = [&t](Vector3 s) { t.SetLocalScale(s); };
    return Linear(Add(std::make_shared<PunchTween>(get, set, punch, duration, vibrato, elasticity), &t));
}

// Not wrapped in Linear as the punches are, so the tween keeps the ease it was created with until
// the caller sets one.
TweenHandle Tweens::Jump(Transform& t, const Vector3& to, float power, int jumps, float duration) {
    auto get = [&t] { return t.position(); };
    auto set = [&t](Vector3 p) { t.SetPosition(p); };
    return Add(std::make_shared<JumpTween>(get, set, to, power, jumps, duration), &t);
}
// Here `to` is relative to the parent, where Jump takes a world position.
TweenHandle Tweens::LocalJump(Transform& t, const Vector3& to, float power, int jumps, float duration) {
    auto get = [&t] { return t.localPosition(); };
    auto set = [&t](Vector3 p) { t.SetLocalPosition(p); };
    return Add(std::make_shared<JumpTween>(get, set, to, power, jumps, duration), &t);
}

// ---- sequences and timers -------------------------------------------------------------------

SequenceHandle Tweens::Sequence() {
    // The engine:: qualifier is needed because, inside this member, plain Sequence names the
    // function itself.
    auto sequence = std::make_shared<engine::Sequence>();
    SequenceHandle handle(sequence);
    // Passes a copy of the shared pointer. The manager already has the sequence while the caller
    // is still appending to it through the handle.
    TweenManager::Get().Add(sequence);
    return handle.SetEase(Ease::Linear);
}

// An empty interval followed by a callback: with a delay of 2 the callback is placed at the 2
// second mark. `unscaled` is set on the sequence as a whole, and the returned handle can cancel
// the call before it happens.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    return Sequence().AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(unscaled);
}

}  // namespace engine
