#pragma once
// The tween facade game code calls: one static function per kind of tween, each creating the
// tween (it starts at the next tween update), returning its handle, and targeting the transform
// it moves so Kill(transform) and IsTweening(transform) find it.
//   Tweens::LocalRotate(hand, {0, 360, 0}, speed, RotateMode::LocalAxisAdd)
//       .SetSpeedBased().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
//   Tweens::PunchScale(icon, {0.2f, 0.2f, 0}, 1, 1, 0).OnComplete([this] { punching = false; });
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f);
// The punch and jump curves are described in punch_tween.h and jump_tween.h.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/scene/transform.h"
#include "platform/tween/jump_tween.h"
#include "platform/tween/punch_tween.h"
#include "platform/tween/rotation_tween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Material;

struct Tweens {
    // Adds the tween system to an engine (it also adds itself on first use).
    static TweenManager& Install(Engine& engine) { return TweenManager::Install(engine); }

    // ---- any value, through a getter and a setter (UI alphas, fills, material colours...) -----
    // The value type comes from `end`: To(get, set, 1.0f, d) tweens a float, To(get, set, 3, d) an int.
    template <TweenableValue T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, const T& end, float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration),
                   nullptr);
    }
    static TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // ---- moves: world or local position, all axes or one ------------------------------------
    static TweenHandle Move(Transform& t, const Vector3& to, float duration, bool snapping = false);
    static TweenHandle MoveX(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle MoveY(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle MoveZ(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle LocalMove(Transform& t, const Vector3& to, float duration, bool snapping = false);
    static TweenHandle LocalMoveX(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle LocalMoveY(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle LocalMoveZ(Transform& t, float to, float duration, bool snapping = false);

    // ---- rotations (degrees) ----------------------------------------------------------------
    static TweenHandle Rotate(Transform& t, const Vector3& euler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& t, const Vector3& euler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle RotateQuaternion(Transform& t, const Quaternion& to, float duration);
    static TweenHandle LocalRotateQuaternion(Transform& t, const Quaternion& to, float duration);

    // ---- local scale ------------------------------------------------------------------------
    static TweenHandle Scale(Transform& t, const Vector3& to, float duration);
    static TweenHandle Scale(Transform& t, float uniform, float duration);
    static TweenHandle ScaleX(Transform& t, float to, float duration);
    static TweenHandle ScaleY(Transform& t, float to, float duration);
    static TweenHandle ScaleZ(Transform& t, float to, float duration);

    // ---- punches of the local position, local Euler angles or local scale; linear by default --
    // vibrato: oscillations over the duration; elasticity 0..1: how far it swings back past the start.
    static TweenHandle PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);

    // ---- jumps to a world or local position; the ease shapes the travel ------------------------
    static TweenHandle Jump(Transform& t, const Vector3& to, float power, int jumps, float duration);
    static TweenHandle LocalJump(Transform& t, const Vector3& to, float power, int jumps, float duration);

    // ---- UI and materials (each ends quietly with the component or material it changes) --------
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Recolor(Graphic& graphic, const Color& to, float duration);
    static TweenHandle Fill(Image& image, float amount, float duration);
    // Moves a UI element's pivot relative to its anchors, so the move ends where the layout of the
    // moment puts that offset, whatever the screen did meanwhile.
    static TweenHandle AnchorMove(RectTransform& rect, const Vector2& to, float duration);
    // A named colour ("_BaseColor", "_EmissionColor") or texture offset ("_BaseMap", "_EmissionMap").
    static TweenHandle Recolor(Material& material, std::string property, const Color& to, float duration);
    static TweenHandle TextureOffset(Material& material, std::string property, const Vector2& to,
                                     float duration);

    // ---- sequences and timers ---------------------------------------------------------------
    static SequenceHandle Sequence();
    // Calls `callback` after `delay` seconds (a tween, so Kill and the time scale apply).
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

    // ---- by target --------------------------------------------------------------------------
    // Kills (optionally completing) every tween targeting `target`; returns how many.
    static int Kill(const Object& target, bool complete = false) {
        return TweenManager::Get().KillAll(target, complete);
    }
    static int Complete(const Object& target) { return TweenManager::Get().CompleteAll(target); }
    static int KillAll(bool complete = false) { return TweenManager::Get().KillAll(complete); }
    static bool IsTweening(const Object& target) { return TweenManager::Get().IsTweening(target); }

    // Hands a new tween to the manager; `subject` is the object it writes to (and its target).
    static TweenHandle Add(std::shared_ptr<Tween> tween, Object* subject);
};

}  // namespace engine
