/*
 * Folds the canvas groups on an object and its ancestors into one alpha and two switches,
 * outermost object first.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::State CanvasGroup::Apply(const State& outer) const
{
    if (_ignoreParentGroups) {
        return {_alpha, _interactable, _blocksRaycasts};
    }
    return {outer.Alpha * _alpha, outer.Interactable && _interactable, outer.BlocksRaycasts && _blocksRaycasts};
}

CanvasGroup::State CanvasGroup::StateAt(const GameObject& object)
{
    std::vector<const CanvasGroup*> chain;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (group->IsActiveAndEnabled()) {
                chain.push_back(group);
            }
        }
    }
    State state;
    // The chain was gathered from the object upward, so it is applied backwards: a group that
    // ignores its parents then discards only what lies above it. Alphas of 0.5 outside and 0.5
    // inside give 0.25.
    for (auto group = chain.rbegin(); group != chain.rend(); ++group) {
        state = (*group)->Apply(state);
    }
    return state;
}

} // namespace engine
