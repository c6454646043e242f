#pragma once
// The questions windows, map objects and models ask before they let the player
// act: is a feature open at the player's level, does the player hold enough
// items or money, may this shop entry be bought. A refusal opens the window
// that explains it where the caller asks for one. Holds no state: every answer
// comes from the current player (Game::User), the game settings and the catalogue.

#include "User/GameChecksWindows.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Entity;
class Item;
class Settings;
class ShopItem;
class UserData;
class UserMapObject;
class UserOfferMonthOffer;
class UserOfferVip;
class UserStoryIsland;

class GameChecks {
public:
    using NeedLevel = GameChecksWindows::NeedLevel;

    // What ShopCheckLimit and ShopCheckIncrease answer.
    struct ShopLimit {
        bool Limited = false;
        int Count = 0;
        int Max = 0;
        bool operator==(const ShopLimit&) const = default;
    };
    struct ShopIncrease {
        bool Exists = false;
        int Level = 0;
        int Max = 0;
        bool operator==(const ShopIncrease&) const = default;
    };

    explicit GameChecks(std::shared_ptr<GameChecksWindows> windows = std::make_shared<GameChecksWindows>());
    virtual ~GameChecks() = default;
    // The windows the checks open, for callers that explain a refusal themselves.
    GameChecksWindows& Windows() const { return *_windows; }

    // The social network shows video adverts: the local developer adapter, "ok", "vk" or "pg".
    static bool IsSocialAdvAvailable();

    // --- Features that a level opens; refused with the flag set, the feature's need-level window opens

    bool IsTeletypeAvailable(bool needWindow = true) const;
    bool IsDeliveryAvailable(bool needWindow = true) const;
    bool IsMarketAvailable(bool needWindow = true) const;
    // Racing explains itself with the community window.
    bool IsRacingAvailable(bool needWindow = true) const;
    bool IsCommunityAvailable(bool needWindow = true) const;
    bool IsTrainAvailable(bool needWindow = true) const;
    bool IsMineAvailable(bool needWindow = true) const;
    bool IsCareerAvailable(bool needWindow = true) const;
    bool IsFishStorageAvailable(bool needWindow = true) const;
    bool IsStoryIslandsAvailable(bool showWindow = true) const;
    bool IsFarmerPassAvailable() const;
    // The rename flow opens the clothes shop: a character, the switch on, the level reached.
    bool NeedChooseCustomizeWindow() const;
    bool IsBuffsAvailable() const;
    bool IsExpansionsAvailableByLevel() const;
    bool IsTutorChangePositionAvailableByLevel() const;
    bool CanGetFriendZooReward() const;
    // A player of the airship contest is refused with the airship window instead.
    bool IsAirshipAvailable(bool needWindow = true) const;
    // Never before the main tutorial is over, and then without a window.
    bool IsCinemaAvailable(bool needWindow = true) const;

    // --- Estates. A threshold of 0 or less means the estate is not configured yet ("soon").

    // Never for a player of the second estate, and then without a window. The area does not matter.
    bool IsEstateAvailable(bool showWindow = true, int areaId = 0) const;
    // Only for a player of the second estate.
    bool IsEstate2Available(bool showWindow = true) const;
    // Also needs the estate postman tutorial finished.
    bool GoToEstate2Available(bool showWindow = true) const;
    // Also needs the estate postman tutorial begun and the treasury pass not over.
    bool IsEstate2HelicopterAvailable(bool showWindow = true) const;
    // The second estate's restorer has had its record.
    bool IsEstateRestorerAvailable() const;
    // Once the estate is open, whether its helicopter tutorial has begun, without a window.
    bool IsHelicopterBaseAvailable(bool showWindow = true) const;
    // False for the built-in neighbour.
    bool IsEstateAvailableFriend(const UserData& userData) const;

    // --- Friends

    // A neighbour slot is free: `callback` runs at once. All taken, a given
    // callback is offered a slot to buy first; without one nothing opens.
    bool CanAddNeighbour(std::function<void()> callback = nullptr) const;

    // --- Wishes on the shown farm (any owner's), for the HUD

    // The train stands still and its owner asks for help with one of its boxes;
    // the train must be open to the current player.
    bool IsTrainHasWishes() const;
    // The farm's owner asks for help with a fruit tree.
    bool IsCurrentUserHasTreeWishes() const;

    // --- Zoo. A story island whose reward is the aviary key opens it.

    // The first such island of the player's chapters; none.
    std::shared_ptr<UserStoryIsland> IslandWhereCanGetZoo() const;
    // Open without such an island or once it is passed (or its end timer runs);
    // else shut while the first meta event's flow runs, else by level.
    bool IsZooAvailable() const;
    // Refused, it shows the island's story and the story-not-available dialog.
    bool IsZooAvailableShowWindow() const;
    // False for the built-in neighbour; the friend's level counts too.
    bool IsZooAvailableFriend(const UserData& userData) const;
    // An aviary key is held and the zoo has an aviary still locked.
    bool CanOpenAviary() const;
    // The current player's zoo car or entrance, seen off the zoo, has something to take.
    bool IsNeedZooAlarm(const UserMapObject& userMapObject) const;

    bool IsDynamiteAvailable() const;
    bool IsIslandAnimalAvailable(int id) const;
    bool IsNeedShowAnimalSkins() const;
    // Animal clothes are shown and an owned clothes item of a racing animal
    // has not been presented in the training base yet.
    virtual bool IsNeedAnimalUpgraderBonusTutor() const;

    // --- The flower events' tutorials: the event's offer is there, active and
    // still needs its tutorial.

    bool NeedFlowersTutor() const;
    bool NeedFlowers2Tutor() const;
    bool NeedFlowers3Tutor() const;
    bool NeedFlowers4Tutor() const;
    bool NeedFlowers5Tutor() const;
    bool NeedFlowers6Tutor() const;

    // --- Items and money

    // Each entry needs `count` times its count, held on the farm plus `areaId`'s
    // own (items in flight count with `real`); story energy is the player's
    // energy. The first shortage answers false; with `needOpenBank` it opens the
    // energy window for story energy, else the bank when the price is coins
    // alone or crystals alone. An item the catalogue lacks is logged and never enough.
    bool EnoughItems(const std::vector<ItemCount>& needItems, int count = 1, int areaId = 0, bool needOpenBank = true,
        bool real = false) const;
    // True for none.
    bool EnoughItems(const ItemCount* needItem, int count = 1, int areaId = 0, bool needOpenBank = true,
        bool real = false) const;
    bool EnoughItems(const Item& item, int count, int areaId = 0, bool needOpenBank = true, bool real = false) const;
    // Resolved at once when nothing lacks; otherwise the missing-resources window
    // offers the rest, and the promise resolves when the player buys it there
    // or rejects, without an exception, when the player cancels.
    engine::Promise<void> EnoughItemsWithBuy(const std::vector<ItemCount>& needItems, bool closeAllOthers = true,
        bool real = false, bool needCloseWindow = true) const;
    // Coins on the farm, coins in flight not counted; the bank opens when short.
    bool EnoughMoney1(int count) const;
    // Crystals on the farm, crystals in flight counted.
    bool EnoughMoney2(int count, bool needOpenBank = true) const;
    // True for an empty list.
    static bool IsOnlyMoney1(const std::vector<ItemCount>& needItems);
    static bool IsOnlyMoney2(const std::vector<ItemCount>& needItems);
    // Room in the storage the item goes to; when there is none, that
    // storage's full window opens.
    bool IsEnoughPlaceInSiloAndShedAndFishStorage(const ItemCount& itemCount) const;
    // Room in the party storage for the goods; when there is none, its full window opens.
    bool IsEnoughPlaceInPartyStorage(const std::vector<ItemCount>& itemCounts) const;
    // The month offer when the player has bought it; none otherwise.
    static std::shared_ptr<UserOfferMonthOffer> IsMonthOffer();
    // The first VIP offer, in the order of the VIP rows, that is bought and running; none otherwise.
    static std::shared_ptr<UserOfferVip> isVip();
    // The entries that take items away (a count below 0), in order.
    static std::vector<ItemCount> GetSellItems(const std::vector<ItemCount>& reward);
    // The extra percent of an order-board prize of the item: the board's own
    // bonus (VIP offer and buffs) and the running "car" skin's percent for the item.
    static int GetBonusForOrdersBoard(const Item& item);

    // --- Shop

    // The player's level reaches the entity's first level and a limited entity
    // has fewer copies on the maps than allowed. False for none.
    bool AvailableToBuy(const Entity* e) const;
    // True for none and for entries that do not sell an entity.
    bool AvailableToBuy(const ShopItem* item) const;
    // Available, and the price of `count` pieces is held; the bank opens when short.
    bool CanBuy(const ShopItem* item, int count = 1) const;
    // Available, and one piece at the entity's shop price is held; no window opens. False for none.
    bool CanBuy(const Entity* e) const;
    // An entity allowed 999 times is not limited: (false, 0, 0), as for none.
    ShopLimit ShopCheckLimit(const Entity* e) const;
    // The next level that allows more copies, and how many it allows.
    ShopIncrease ShopCheckIncrease(const Entity* e) const;

private:
    bool ByLevel(int threshold, bool needWindow, NeedLevel window) const;
    void Refuse(bool showWindow, NeedLevel window) const;
    // The level an estate opens at; none, refused as coming soon, while the settings give no level.
    std::optional<int> EstateOpeningLevel(int Settings::*member, bool showWindow) const;
    bool EnoughEntry(const ItemCount& entry, const std::vector<ItemCount>& needItems, int count, int areaId,
        bool needOpenBank, bool real) const;
    void OpenBankFor(const std::vector<ItemCount>& needItems) const;

    std::shared_ptr<GameChecksWindows> _windows;
};
