#pragma once
// Lookups and changes the animation controllers share on the parts of an
// animated object: its renderers, effects and skeletons.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string_view>
#include <vector>

class AnimationParts {
public:
    AnimationParts() = delete;

    // The components of the object and its children (active ones only unless
    // `includeInactive`), held weakly since children may go away.
    template <typename T>
    static std::vector<engine::Handle<T>> Find(const engine::GameObject& object, bool includeInactive)
    {
        std::vector<engine::Handle<T>> found;
        for (T* component : object.GetComponentsInChildren<T>(includeInactive)) {
            found.emplace_back(component);
        }
        return found;
    }

    // Sets the opacity of every part still alive that has a colour, keeping its channels.
    template <typename T>
    static void SetOpacity(const std::vector<engine::Handle<T>>& parts, float alpha)
    {
        for (const auto& part : parts) {
            if (T* alive = part.Get()) {
                alive->SetColor(WithAlpha(alive->GetColor(), alpha));
            }
        }
    }

    static engine::Color WithAlpha(engine::Color color, float alpha)
    {
        color.a = alpha;
        return color;
    }

    // The particle effects of the object and its active children play only at full opacity.
    static void PlayParticlesWhenOpaque(const engine::GameObject& object, float alpha);

    // Runs `change` with the component enabled, then restores its enabled flag,
    // so a disabled skeleton still takes the change.
    static void WhileEnabled(engine::Component& component, const std::function<void()>& change);

    // Breadth-first: the first direct child of that name on each level, nearest levels first.
    static engine::GameObject* FindInChildrenRecursively(const engine::GameObject& object, std::string_view name);
};
