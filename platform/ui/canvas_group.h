#pragma once
// Fades and locks a whole subtree of UI: alpha multiplies into every graphic below, interactable
// and blocksRaycasts switch the subtree's input off. Nested groups multiply their alphas and AND
// their flags, up to a group that ignores its parents.
#include "platform/math/mathf.h"
#include "platform/scene/component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
    CLOCKRUN_OBJECT(CanvasGroup, Component)
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the enabled groups on `object` and above it allow there.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        // Folds a group found below the groups already folded in.
        void Apply(const CanvasGroup& group);
    };
    static State EffectiveAt(const GameObject& object);

    static void Reflect(TypeBuilder<CanvasGroup>& t);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
