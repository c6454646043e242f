#pragma once
// The beagle of a story island and the chest it digs up: what the server says
// about them, the chest's reward command and the beagle's bank offer. The
// island scene places both from it and redraws on Updated. Main thread only.

#include "Network/Sockets/AliveGuard.h"
#include "User/Map/Components/UserMapAbstractComponent.h"
#include "User/Map/UserMapObject.h"

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class AdOptions;
class Entity;
class UserBankItem;

class UserMapBeagleComponent : public UserMapAbstractComponent {
public:
    using Cell = UserMapObject::Cell;

    static constexpr std::string_view CONTENT_NAME = "offer_beagle_window";
    static constexpr std::string_view LOCKER_STRING = "offer_beagle_lock";
    // The purchase reference of the beagle's bank offer.
    static constexpr std::string_view BANK_REF = "beagle_on_island";

    std::optional<int> BankPos;
    std::shared_ptr<Entity> BeagleEntity;
    std::shared_ptr<Entity> ChestEntity;
    std::optional<Cell> ChestPos;
    std::optional<Cell> BeaglePos;
    std::shared_ptr<UserBankItem> OldBankItem;
    int Sale = 0;
    ItemCount Price;
    std::vector<ItemCount> Reward;
    // Game-clock second at which the chest opens by itself.
    int OpenTime = 0;
    ItemCount OpenPrice;
    std::optional<int> OpenAdvertId;
    std::vector<EntityCount> RewardEntity;
    std::shared_ptr<UserBankItem> BankItem;
    // Set by the chest window after the advert was watched.
    std::shared_ptr<const ::AdOptions> AdOptions;
    bool IsOpenedByReward = false;
    bool IsOpenedByItems = false;

    engine::Event<> Updated;

    bool IsAvailable() const { return !ChestPos && BeaglePos; }
    bool HasChest() const { return ChestEntity != nullptr && ChestPos; }
    bool HasBeagle() const { return BeagleEntity != nullptr && BeaglePos; }
    std::int64_t OpenTimeLeft() const;
    std::shared_ptr<UserBankItem> GetBankItem();

    void Update(const ServerUserMap* serverData) override;
    // Sends "story_beagle" under the input lock; resolved with the items to show.
    engine::Promise<std::vector<ItemCount>> GetReward();
    // Buys the offered bank position; nothing, and no callback, without one.
    void BuyBankItem(std::function<void()> onComplete, std::function<void()> onError);

private:
    // The chest is opened: the next opening starts anew.
    void ResetOpenState();
    // Answers may come after the island, and with it this component, is gone.
    AliveGuard _alive;
};
