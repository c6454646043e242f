#pragma once
// The forest mini-game event as the rest of the game reaches it: the current
// variant and its items, its settings file, the lobby and its side windows,
// the player's moves on the field and the reward chain at the event's end.
// It keeps no state: everything is read from the event's registry and room.

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AbstractAnimationController;
struct AdOptions;
class BaseApiResponse;
class CurrentForest;
class Entity;
class ForestFieldCell;
class ForestStatic;
class Item;
class MiniGameEventSteps;
class MiniGameThreshold;

namespace engine {
class RectTransform;
}

class ForestEventController {
public:
    static constexpr const char* EVENT_TYPE = "forest";
    static constexpr const char* HALLOWEEN_GAME_TYPE = "hforest";
    static constexpr const char* MAIN_WINDOW = "ForestMainWindow";
    static constexpr const char* RATING_WINDOW = "ForestGameRatingWindow";
    static constexpr const char* HELP_WINDOW = "ForestGameHelpWindow";
    static constexpr const char* ANIM_TUTOR_WINDOW = "ForestGameAnimTutorWindow";
    // The lobby's tabs.
    static constexpr int BM_GAME = 1;
    static constexpr int BM_KEYS = 2;
    static constexpr int BM_COMPETITION = 3;
    static constexpr int BM_REWARDS = 4;

    using Answer = std::shared_ptr<BaseApiResponse>;

    ForestEventController() = delete;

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
    // The first forest tutorial was seen in an earlier event.
    static bool NeedSkipTutorWindow();
    // The steps the event's HUD entry runs.
    static std::shared_ptr<MiniGameEventSteps> Steps();

    // --- Files and windows
    // Resolves once the settings file is stored for the variant (at once when
    // it is); rejects when the download fails.
    static engine::Promise<void> TryGetStatic();
    // TryGetStatic itself: a failed download rejects every chain built on it.
    static engine::Promise<void> GetGameResources();
    // A new field when the room needs one, then the lobby on the tab.
    static engine::Promise<void> ShowMainWindow(int needBookmark, bool wasInit);
    static void ShowRatingWindow();
    static void ShowHelpWindow();
    static void ShowSkipTutor();
    static void ShowAnimTutor(std::function<void()> onClose = nullptr);
    // The premium pass window of the current room, over the open windows;
    // `onClose` runs once it has closed, `onBuy` after a purchase.
    static void ShowPremiumWindow(std::function<void()> onBuy = nullptr, std::function<void()> onClose = nullptr);
    static void RemoveAllActiveTutors();
    static void ResetTutors();
    static void CompleteAllTutors();
    // The event's character for help windows.
    static engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit);

    // --- Commands and the reward chain
    static engine::Promise<Answer> OnGetThreshold(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium);
    static engine::Promise<void> OnGetRoomReward();
    static engine::Promise<Answer> OnGetRatingReward();
    static engine::Promise<Answer> OnEndEvent();
    static engine::Promise<void> GetRating(int type);
    static engine::Promise<void> TryGetThresholds();
    // The keys tab's and the competitions tab's commands, named by the room's game
    // type; each is sent alone with input locked and its answer applied.
    static engine::Promise<Answer> StartContract(int slotId);
    static engine::Promise<Answer> SpeedUpContract(int slotId);
    static engine::Promise<Answer> GetFreeKeys(const AdOptions* adOptions);
    static engine::Promise<Answer> SaveRes();
    static engine::Promise<void> GetAllThresholdsWithYouGotWindow();
    static engine::Promise<void> TryGetRoomReward();
    static engine::Promise<void> TryGetRatingReward();
    // The end of the event; a decor top reward then opens the shop on it once
    // every window has closed, without the promise waiting for that.
    static engine::Promise<void> TryEndEvent();
    // The entity of the current player's top reward, else its box entity; none
    // without a room, its player or a reward for the place.
    static std::shared_ptr<Entity> EndRewardEntity();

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
