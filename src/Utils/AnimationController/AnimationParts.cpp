/*
 * Helpers without state of their own that start or stop effects, change a component while it is
 * briefly enabled, and find a descendant by name.
 */
#include "Utils/AnimationController/AnimationParts.h"

#include "engine/scene/ParticleSystem.h"

#include <deque>

void AnimationParts::PlayParticlesWhenOpaque(const engine::GameObject& object, float alpha)
{
    for (engine::ParticleSystem* particles : object.GetComponentsInChildren<engine::ParticleSystem>()) {
        // The test is exact: 0.99 still stops the effects, so a fade-in starts them only on
        // reaching 1.
        if (alpha == 1.0f) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

void AnimationParts::WhileEnabled(engine::Component& component, const std::function<void()>& change)
{
    bool wasEnabled = component.Enabled();
    component.SetEnabled(true);
    change();
    component.SetEnabled(wasEnabled);
}

engine::GameObject* AnimationParts::FindInChildrenRecursively(const engine::GameObject& object, std::string_view name)
{
    // The object itself is never matched. If its first and second child each hold an X, the X
    // under the first is returned.
    std::deque<const engine::GameObject*> queue{&object};
    while (!queue.empty()) {
        const engine::GameObject* node = queue.front();
        queue.pop_front();
        for (engine::GameObject* child : node->Children()) {
            if (child->Name() == name) {
                return child;
            }
        }
        for (engine::GameObject* child : node->Children()) {
            queue.push_back(child);
        }
    }
    return nullptr;
}
