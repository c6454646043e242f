#pragma once
// The forest mini-game event as the rest of the game reaches it. For now
// it opens the event's premium pass window, which sells nothing yet.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

class AbstractAnimationController;

namespace engine {
class RectTransform;
}

class ForestEventController {
public:
    static constexpr const char* PREMIUM_WINDOW = "MiniGamePassMainPremiumWindow";

    ForestEventController() = delete;

    // The event's character; none until the event's screens are built.
    static engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit);
    // Asks for a rating list of the type; resolved at once until the rating window is built.
    static engine::Promise<void> GetRating(int type);
    // The premium pass window of the current room, over the open windows;
    // `onClose` runs once it has closed, `onBuy` after a purchase.
    static void ShowPremiumWindow(std::function<void()> onBuy = nullptr, std::function<void()> onClose = nullptr);
};
