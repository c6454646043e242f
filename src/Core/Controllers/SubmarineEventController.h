#pragma once
// The submarine mini-game event as the rest of the game reaches it. For now
// it opens the event's premium pass window, which sells nothing yet.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AbstractAnimationController;
class CurrentSubmarine;
class Item;
class SubmarineElementLevel;
class SubmarineStatic;
struct SubmarineGameResult;

namespace engine {
class RectTransform;
}

class SubmarineEventController {
public:
    static constexpr const char* PREMIUM_WINDOW = "MiniGamePassMainPremiumWindow";

    SubmarineEventController() = delete;

    // The event's character; none until the event's screens are built.
    static engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit);
    // Asks for a rating list of the type; resolved at once until the rating window is built.
    static engine::Promise<void> GetRating(int type);
    // The game type of the event's current variant: the room's, else the running
    // schedule's, else the next one's, else "submarine".
    static std::string EVENT_NAME();
    // The current room; none outside a room.
    static std::shared_ptr<CurrentSubmarine> Current();
    // The score coin of the variant's static record; none while that record is not read.
    static std::shared_ptr<Item> CoinItem();
    // The current level of the first element, in the static record's order, whose
    // next level the current player can pay; none outside a room.
    static std::shared_ptr<SubmarineElementLevel> CanUpgradeAnyElement();
    // The premium pass window of the current room, over the open windows;
    // `onClose` runs once it has closed, `onBuy` after a purchase.
    static void ShowPremiumWindow(std::function<void()> onBuy = nullptr, std::function<void()> onClose = nullptr);
    // A finished run's result. Until the result command is wired it is kept
    // (LastMapEnd) and the promise resolves at once.
    static engine::Promise<void> MapEnd(const SubmarineGameResult& result);
    // The result the last run handed over; none before one has.
    static const std::optional<SubmarineGameResult>& LastMapEnd();
    static void ForgetLastMapEnd();

private:
    // The static record of EVENT_NAME.
    static std::shared_ptr<SubmarineStatic> EventStatic();
};
