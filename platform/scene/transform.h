#pragma once
// Position, rotation and scale of a game object, relative to its parent, with ordered children
// and world-space accessors. World values are computed from the chain of parents when asked.
#include <cstdint>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace engine {

struct SceneContents;

class Transform final : public Component {
    CLOCKRUN_OBJECT(Transform, Component)
public:
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // This is the live list, so re-parenting or reordering a child while iterating over it
    // invalidates the iteration; copy it first.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a slash-separated path of names ("Body/Visual").
    Transform* Find(std::string_view path) const;
    Transform& root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Also true when the ancestor is this transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        Touch();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) {
        localRotation_ = Quaternion::Euler(e);
        Touch();
    }

    // When the local pose or the parent last changed, on a clock that only runs forward and that
    // every transform shares. A world pose read at clock time T is still right while this
    // transform and each of its ancestors have a stamp no later than T: a cache of world poses
    // (the physics world's) can skip the unchanged ones without recomputing them.
    uint64_t changeStamp() const { return changeStamp_; }
    static uint64_t ChangeClock() { return changeClock_; }
    // No transform from this one up to the root has changed since `stamp`, a ChangeClock() reading:
    // a pose read then is still the one composing would give.
    bool UnchangedSince(uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changeStamp_ > stamp) return false;
        return true;
    }
    // No transform from this one up to the root has been re-parented since `stamp`, a ChangeClock()
    // reading: the chain of parents is the one it was then, so what was found up it (an attached
    // rigidbody) is still found there. Re-parenting elsewhere in the scene does not count.
    bool ParentsUnchangedSince(uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->parentStamp_ > stamp) return false;
        return true;
    }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Matrix4x4 localToWorldMatrix() const;
    // Rebuilt and inverted on each call; keep the matrix in a local when converting many points.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Uses rotation alone: unlike TransformPoint, neither position nor scale affects the result.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return rotation().Inverse() * d; }

    enum class Space { Self, World };
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    // Every ancestor has the identity local pose, so the world pose is the local one exactly.
    bool AncestorsAreIdentity() const;
    void Touch() { changeStamp_ = ++changeClock_; }
    void ParentChanged() {
        Touch();
        parentStamp_ = changeStamp_;
    }
    static inline uint64_t changeClock_ = 0;  // the engine's scene runs on one thread
    static void MoveSubtree(GameObject& object, SceneContents& from, SceneContents& to);
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    uint64_t changeStamp_ = ++changeClock_;
    uint64_t parentStamp_ = changeStamp_;  // when the parent last changed
};

}  // namespace engine
