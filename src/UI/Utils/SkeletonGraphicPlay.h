#pragma once
// Named animations of a skeleton drawn in a window, on track 0: a looping one
// is settled at once, a one-shot one once it completes. A missing view, or
// one without skeleton data, plays nothing and is settled at once.

#include "engine/core/Promise.h"

#include <string>

namespace engine {
class GameObject;
class SkeletonGraphic;
} // namespace engine

class SkeletonGraphicPlay {
public:
    SkeletonGraphicPlay() = delete;

    // The node's skeleton view with the data of the file under the templates'
    // folder; null without the node.
    static engine::SkeletonGraphic* Attach(engine::GameObject* node, const std::string& skeletonPath);
    static engine::Promise<void> Play(engine::SkeletonGraphic* view, const std::string& animName, bool loop);
    // The animation on track 0; empty when none plays.
    static std::string Current(const engine::SkeletonGraphic* view);
};
