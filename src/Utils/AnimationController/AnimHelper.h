#pragma once
// Alpha fades of UI elements, each resolved when the fade is over.

#include "engine/core/Promise.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <vector>

class AnimHelper {
public:
    AnimHelper() = delete;

    static constexpr float DefaultTime = 0.3f;

    // All images from transparent to opaque together.
    static engine::Promise<void> ShowAlphaArray(const std::vector<engine::Image*>& images, float time = DefaultTime);
    // Each image from its present opacity down to transparent.
    static engine::Promise<void> HideAlphaArray(const std::vector<engine::Image*>& images, float time = DefaultTime);
    // Fades the canvas group (added when missing) of every object with a rect
    // transform to opaque from its present alpha.
    static engine::Promise<void> ShowAlphaArray(const std::vector<engine::GameObject*>& objects, float time = DefaultTime);
    // The same to transparent; each object then ends inactive with
    // `needDisable`, else active.
    static engine::Promise<void> HideAlphaArray(
        const std::vector<engine::GameObject*>& objects, float time = DefaultTime, bool needDisable = false);
};
