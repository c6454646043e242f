#pragma once
// The submarine mini-game event as the rest of the game reaches it: which
// variant is current, its static files, the lobby and its side windows, a run's
// start and result, element upgrades and the reward chain at the event's end.
// It keeps no state: everything is read from the event's registry and room.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbstractAnimationController;
class AdOptions;
class BaseApiResponse;
class CurrentSubmarine;
class GlobalSubmarine;
class Item;
class MiniGameEventSteps;
class MiniGameThreshold;
class SubmarineElementLevel;
class SubmarineGameConfig;
class SubmarineGameMap;
class SubmarineStatic;
struct SubmarineGameResult;

namespace engine {
class RectTransform;
}

class SubmarineEventController {
public:
    static constexpr const char* EVENT_TYPE = "submarine";
    static constexpr const char* LOCK_KEY = "SubmarineEventController";

    using Answer = std::shared_ptr<BaseApiResponse>;

    SubmarineEventController() = delete;

    // --- Values read afresh on every call
    // The game type of the event's current variant: the room's, else the running
    // schedule's, else the next one's, else "submarine".
    static std::string EVENT_NAME();
    // The current room; none outside a room.
    static std::shared_ptr<CurrentSubmarine> Current();
    static std::shared_ptr<Item> FuelItem();
    static std::shared_ptr<Item> CoinItem();
    static std::shared_ptr<Item> Part1Item();
    static std::shared_ptr<Item> Part2Item();
    static std::shared_ptr<Item> Part3Item();
    // The static map of the current player's next run; none without a room, its player or that map.
    static std::shared_ptr<SubmarineGameMap> CurSubmarineGameMap();
    static std::shared_ptr<SubmarineGameConfig> CurSubmarineGameConfig();
    static bool IsTutorLevelCompleted();
    // The first submarine tutorial was seen in an earlier event.
    static bool NeedSkipTutorWindow();
    // The steps the event's HUD entry runs.
    static std::shared_ptr<MiniGameEventSteps> Steps();

    // --- Files and windows
    // Resolves once the variant's three files are stored (at once when they are);
    // rejects when the download fails.
    static engine::Promise<void> TryGetStatic();
    // As TryGetStatic, but a failed download leaves it pending.
    static engine::Promise<void> GetGameResources();
    static engine::Promise<void> ShowMainWindow(int needBookmark, bool wasInit);
    static void ShowUpgradeWindow();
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

    // --- A run
    // Takes the fuel, queues the start and opens the run window; rejected,
    // with nothing taken or sent, without a room, its player or the next map.
    static engine::Promise<void> StartGame();
    static engine::Promise<void> MapStart(int mapId);
    // A finished run's result, sent alone.
    static engine::Promise<void> MapEnd(const SubmarineGameResult& result);

    // --- Upgrades
    // Buys `elementLevel`, the level to reach; rejected when it cannot be paid or is past the top.
    static engine::Promise<void> OnUpgradeElement(const std::shared_ptr<SubmarineElementLevel>& elementLevel);
    // The current level of the first element, in the static record's order, whose
    // next level the current player can pay; none outside a room.
    static std::shared_ptr<SubmarineElementLevel> CanUpgradeAnyElement();

    // --- Fuel: each sent alone, its answer applied before the promise resolves
    static engine::Promise<Answer> StartContract(int slotId);
    static engine::Promise<Answer> SpeedUpContract(int slotId);
    // For a watched advert when `adOptions` is given.
    static engine::Promise<Answer> GetFreeFuel(const AdOptions* adOptions);

    // --- Commands and the reward chain
    static engine::Promise<Answer> OnGetThreshold(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium);
    static engine::Promise<void> OnGetRoomReward();
    static engine::Promise<Answer> OnGetRatingReward();
    static engine::Promise<Answer> OnEndEvent();
    static engine::Promise<void> GetRating(int type);
    static engine::Promise<void> TryGetThresholds();
    static engine::Promise<void> GetAllThresholdsWithYouGotWindow();
    static engine::Promise<void> TryGetRoomReward();
    static engine::Promise<void> TryGetRatingReward();
    static engine::Promise<void> TryEndEvent();

    // The event's character for help windows.
    static engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit);

private:
    // The static record of EVENT_NAME.
    static std::shared_ptr<SubmarineStatic> EventStatic();
};
