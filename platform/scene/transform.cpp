/*
 * Stores each pose relative to the parent and composes world values by walking up the parents on
 * each request, with no cached result. World setters go the other way, converting through the
 * inverse of the parent's pose before storing. Whatever writes the local pose or the parent must
 * stamp the change with Touch or ParentChanged, because UnchangedSince relies on those stamps.
 * Re-parenting also keeps the child lists, the scene's roots and the ownership of objects in step.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Transform)

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

// An empty path gives this transform itself. For "Body/Visual" the first round takes "Body" and
// leaves "Visual", the second takes the rest. Among children of the same name only the first is
// followed, with no return to try the others.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        SceneContents* s = gameObject().owner();
        if (!s) return 0;
        auto it = std::find(s->roots.begin(), s->roots.end(), &gameObject());
        // A root that is not listed in its scene reports 0, as does an object without a scene.
        return it == s->roots.end() ? 0 : static_cast<int>(it - s->roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        SceneContents* s = gameObject().owner();
        if (!s) return;
        s->RemoveRoot(gameObject());
        s->AddRoot(gameObject(), index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The range is that of the list without this child. With A, B, C, moving A to 1 gives B, A, C;
    // an index of 5 is clamped to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself, which SetParent uses to refuse itself as parent as well
// as its descendants.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parent_ = nullptr;
        ParentChanged();
    } else if (SceneContents* s = gameObject().owner()) {
        s->RemoveRoot(gameObject());
    }
}

// Hands over ownership of the object and all its descendants without touching either scene's
// roots; SetParent takes the object out of the old roots beforehand.
void Transform::MoveSubtree(GameObject& object, SceneContents& from, SceneContents& to) {
    to.objects.push_back(from.Release(object));
    object.owner_ = &to;
    for (Transform* child : object.transform().children()) MoveSubtree(child->gameObject(), from, to);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before detaching, since it is composed through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    GameObject& self = gameObject();
    SceneContents* from = self.owner();
    DetachFromParent();
    // Without a new parent the object becomes a root of the scene it is already in.
    SceneContents* to = newParent ? newParent->gameObject().owner() : from;
    if (from && to && from != to) MoveSubtree(self, *from, *to);
    parent_ = newParent;
    ParentChanged();
    if (newParent) newParent->children_.push_back(this);
    else if (to) to->AddRoot(self);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
        // World scale 2 under a parent scale of 4 gives local 0.5. Where the parent's scale is
        // zero on an axis, the world value is kept as the local one instead of dividing.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        Touch();
    }
    self.HierarchyChanged();  // moving under an inactive parent deactivates, and back
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies the scales axis by axis and ignores rotation, so the skew of a rotated child under
// unevenly scaled parents is not represented.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vector3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetPosition(const Vector3& p) {
    // Undoes what position() applies: under an unrotated parent at x 10 with scale 2, world x 14
    // is stored as local 2.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    localRotation_ = parent_ ? parent_->rotation().Inverse() * q : q;
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

bool Transform::AncestorsAreIdentity() const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        const Vector3& p = t->localPosition_;
        const Quaternion& q = t->localRotation_;
        const Vector3& s = t->localScale_;
        // Compared exactly, with no tolerance: a near-identity parent just sends Translate down
        // the general path.
        if (p.x != 0 || p.y != 0 || p.z != 0 || q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1 || s.x != 1 ||
            s.y != 1 || s.z != 1)
            return false;
    }
    return true;
}

void Transform::Translate(const Vector3& delta, Space space) {
    // Under parents that leave the pose as it is (a root, or a plain holder at the origin, like a
    // gun's bullets) the local pose is the world one: moving it directly gives the very same numbers
    // without composing and inverting the parents' matrices on every step of every bullet.
    if (AncestorsAreIdentity()) {
        localPosition_ = localPosition_ + (space == Space::World ? delta : localRotation_ * delta);
        Touch();
        return;
    }
    // In this general path a Self delta is rotated but not scaled, so its length is in world units
    // even under scaled parents.
    if (space == Space::World) SetPosition(position() + delta);
    else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes and needs no parents; the
    // World case multiplies the world rotation on the left.
    if (space == Space::Self) {
        localRotation_ = localRotation_ * q;
        Touch();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
    if (space == Space::Self) {
        localRotation_ = localRotation_ * q;
        Touch();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays
    // as it is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
