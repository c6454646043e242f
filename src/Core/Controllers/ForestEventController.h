#pragma once
// The forest mini-game event as the rest of the game reaches it: the current
// variant and its items, the music, and the player's moves on the field. The
// event's windows and reward steps come with the event's screens; for now it
// opens the event's premium pass window, which sells nothing yet.

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AbstractAnimationController;
class CurrentForest;
class ForestFieldCell;
class ForestStatic;
class Item;

namespace engine {
class RectTransform;
}

class ForestEventController {
public:
    static constexpr const char* PREMIUM_WINDOW = "MiniGamePassMainPremiumWindow";
    static constexpr const char* EVENT_TYPE = "forest";
    static constexpr const char* HALLOWEEN_GAME_TYPE = "hforest";

    ForestEventController() = delete;

    // The event's character; none until the event's screens are built.
    static engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit);
    // Asks for a rating list of the type; resolved at once until the rating window is built.
    static engine::Promise<void> GetRating(int type);
    // The premium pass window of the current room, over the open windows;
    // `onClose` runs once it has closed, `onBuy` after a purchase.
    static void ShowPremiumWindow(std::function<void()> onBuy = nullptr, std::function<void()> onClose = nullptr);

    // The game type of the event's current variant: the room's, else the running
    // schedule's, else the next one's, else "forest".
    static std::string EVENT_NAME();
    static bool IsHalloween() { return EVENT_NAME() == HALLOWEEN_GAME_TYPE; }
    static std::string Music();
    // The current room; none outside a room.
    static std::shared_ptr<CurrentForest> Current();
    // The items of the variant's static record; none while that record is not read.
    static std::shared_ptr<Item> LollipopItem();
    static std::shared_ptr<Item> Boost1Item();
    static std::shared_ptr<Item> Boost2Item();
    static std::shared_ptr<Item> Boost3Item();
    static std::shared_ptr<Item> Key1Item();
    static std::shared_ptr<Item> Key2Item();
    static std::shared_ptr<Item> Key3Item();
    static std::vector<std::shared_ptr<Item>> AllBoosts();

    // Asks the server for more columns when the room's event is active and its
    // field needs them: `beforeUpdate` runs, then the answer is applied, then
    // the promise resolves. Otherwise it resolves at once and nothing runs.
    static engine::Promise<void> TryGenerateMap(std::function<void()> beforeUpdate = nullptr);
    // Queues one boost on the cell and takes the boost from the player; the
    // field's own reaction is the caller's.
    static void BoostUse(const std::shared_ptr<Item>& boost, const ForestFieldCell& cell, bool needUpdate);
    // Pays the cell's reward once (nothing with `needDelete`: the reward is given
    // up), queues the cell's settling and clears its reward. `needDrop` flies the
    // items to their counters from `dropPosition` (the screen's middle for zero).
    static void GetRewardFromCell(
        ForestFieldCell& cell, bool needDelete, bool needDrop, engine::Vector3 dropPosition);

private:
    // The static record of EVENT_NAME.
    static std::shared_ptr<ForestStatic> EventStatic();
    // One item of that record; none without the record.
    static std::shared_ptr<Item> EventItem(std::shared_ptr<Item> ForestStatic::*item);
};
