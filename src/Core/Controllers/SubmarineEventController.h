#pragma once
// The submarine mini-game event as the rest of the game reaches it. For now
// it opens the event's premium pass window, which sells nothing yet.

#include <functional>

class SubmarineEventController {
public:
    static constexpr const char* PREMIUM_WINDOW = "MiniGamePassMainPremiumWindow";

    SubmarineEventController() = delete;

    // The premium pass window of the current room, over the open windows;
    // `onClose` runs once it has closed, `onBuy` after a purchase.
    static void ShowPremiumWindow(std::function<void()> onBuy = nullptr, std::function<void()> onClose = nullptr);
};
