#pragma once
// The steps the two meta events share when a task's reward or the final
// animal is shown: the free shop on a building reward, pointing at a building,
// the skin a reward names and the training base at the end.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Entity;
class MapObject;
class ShopScreen;
class SkinItem;
class UserMap;

class MetaStoryOfferSteps {
public:
    MetaStoryOfferSteps() = delete;

    static constexpr float HAND_ZOOM_SECONDS = 0.3f;
    static constexpr float HAND_SECONDS = 5.0f;
    static constexpr int FOCUS_DELAY_FRAMES = 5;
    static constexpr float FOCUS_SECONDS = 0.3f;

    // Ends a reward sequence: rejected without an exception.
    static engine::Promise<void> Ended() { return engine::Promise<void>::Rejected(nullptr); }
    // The skin a reward of at least one names; none for another item.
    static std::shared_ptr<SkinItem> RewardSkin(const std::optional<ItemCount>& reward);
    // The shown map's building of the skin's first entity; none without one.
    static MapObject* SkinBuilding(const SkinItem& skin);
    // Opens the shop on a free item of the building so the player can place it;
    // the shop window, none when it did not open.
    static ShopScreen* OpenFreeShop(const std::shared_ptr<Entity>& building);
    // The camera onto the building and a tutorial hand on it for a while;
    // resolved at once without a building.
    static engine::Promise<void> ZoomAndHand(MapObject* target);
    // On the home farm, a few frames on, the camera goes onto the event's
    // building at the map's standard zoom; elsewhere, or without the building, nothing moves.
    static void FocusEventBuilding();
    // Locks or unlocks the input under the key.
    static void LockInput(std::string_view key, bool locked);
    // The training base opened on the player's racing animal of the final
    // reward, once its tutorials are over: only on the shown home farm with the
    // animal upgrader built, from the upgrader's level on.
    static void OpenTrainingBaseOnAnimal(const std::optional<ItemCount>& reward);
    // The home farm is shown and its map is a farm: the return to the current task may run.
    static bool IsHomeFarmLoaded(const UserMap& userMap);
    // Runs `body` as the map's cut scene `cutScene`, after `start` (or the server's
    // start-up windows while they are queued), the tutor's creation and the close of
    // the window on screen. The cut scene ends whatever `body` does.
    static void RunReturnChain(const std::string& cutScene, const engine::Promise<void>& start,
        const engine::Promise<void>& tutorCreated, std::function<engine::Promise<void>()> body);
};
