#pragma once
// Carries an alpha and two switches for a whole subtree. Nested groups combine:
// alphas multiply, and the subtree is interactable (or blocks raycasts) only
// when every group above says so, up to a group that ignores its parents.

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    struct State {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The state inside this group, given the state around it.
    State Apply(const State& outer) const;
    // The combined state of the enabled groups on the object and above it.
    static State StateAt(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
