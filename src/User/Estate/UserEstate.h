#pragma once
// The estate's level goal, the items that count estate experience and estate
// money, and the reward of the last estate level-up the server announced.
// Every player has one; only the current player's announces its rewards: to
// the estate screens when they listen, or by its own reward window once a map
// that was loading has loaded. Taking the reward adds it at once and confirms
// it with one command; an advert instead doubles it. Held by a shared pointer.

#include "Static/Items/ItemCount.h"
#include "User/Estate/UserEstateScreens.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class Item;
class UserData;
class UserMapEstate;
struct ServerEstate;

class UserEstate : public std::enable_shared_from_this<UserEstate> {
public:
    using RewardEvent = engine::Event<const std::vector<ItemCount>&, std::optional<int>>;

    static constexpr std::string_view EXP_DEF_ITEM = "estate_exp";
    static constexpr std::string_view CURRENCY_DEF_ITEM = "estate_money";
    static constexpr std::string_view AFTER_LOAD_REWARD_LOCK = "AFTER_LOAD_REWARD_LOCK";
    // How long the input stays locked before the reward window opens after a map load.
    static constexpr float AFTER_LOAD_REWARD_DELAY = 0.5f;

    explicit UserEstate(UserData& user, std::shared_ptr<UserEstateScreens> screens = nullptr);
    ~UserEstate();
    UserEstate(const UserEstate&) = delete;
    UserEstate& operator=(const UserEstate&) = delete;

    // The "estate" section; none changes nothing. A level-up reward replaces one
    // still held and is announced for the current player.
    void Update(const ServerEstate* section);

    // Adds the held reward to the current player's inventory and confirms it;
    // nothing is added or sent while no reward is held.
    engine::Promise<void> GetLevelUpReward();
    bool HasAdvertForReward() const;
    // The first of the owner's maps that is an estate map; none while it has none.
    UserMapEstate* UserMap() const;
    // A watched advert adds the held reward twice and confirms it with the
    // advert's record; one not watched leaves the reward held.
    void ShowAdForReward(std::function<void()> afterShowCallback, std::function<void()> onFailCallback);

    std::shared_ptr<Item> ExpItem;
    std::shared_ptr<Item> MoneyItem;
    std::int32_t NeedExp = 0;
    std::int32_t LastNeedExp = 0;
    // The announced reward until it is taken.
    std::optional<std::vector<ItemCount>> RewardItems;
    // A reward arrived while no map was loading.
    RewardEvent EstateRewardChanged;
    // A reward arrived while a map was loading; raised once it has loaded.
    RewardEvent EstateRewardChangedBeforeLoad;

private:
    // Regions the player has already seen on the estate; none without an estate map.
    void UpdateViewedRegions(const std::vector<int>& regions) const;
    void ApplyValues(const ServerEstate& section);
    void Announce();
    // The handler is chosen now: the estate screens offer the reward when they listen.
    void AnnounceAfterLoad();
    void LevelUpAfterLoad();
    void LevelUpTakeRewarnOnly();
    void OpenRewardWindow();
    void TakeReward(int times, const AdOptions* adOptions);

    UserData& _user;
    std::shared_ptr<UserEstateScreens> _screens;
    // The advert point that came with the held reward.
    std::optional<int> _lastAdPoint;
    engine::Disposable _afterLoad;
};
