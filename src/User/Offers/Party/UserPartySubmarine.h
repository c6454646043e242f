#pragma once
// The player's party submarine: the map of the next run with the sequences the
// server dealt for it, the levels of the four elements, the free fuel, the bank
// offer that sells fuel for money, and the store of collected items that did
// not fit into the party storage. It starts and ends runs, upgrades elements
// and takes free fuel.

#include "User/MiniGames/IUserSubmarineData.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AdOptions;
class Item;
class PartySubmarineElementLevel;
class PartySubmarineGameMap;
class PartySubmarineStatic;
class UserBankItem;
class UserStoryOfferPartyHawaii;
struct PartySubmarineData;
struct PartySubmarineStore;

class UserPartySubmarine : public IUserSubmarineData, public std::enable_shared_from_this<UserPartySubmarine> {
public:
    static constexpr std::string_view SPINE_ASSET_NAME = "submarine2";

    // The collected items that found no room in the party storage.
    class UserSubmarineStore {
    public:
        // Adds each count: to the item's entry, or as a new entry.
        void Update(const PartySubmarineStore& store);
        std::vector<ItemCount> Items() const { return StoreItems; }
        // No entry counts 1 or more.
        bool IsEmpty() const;
        void Clear() { StoreItems.clear(); }

        std::vector<ItemCount> StoreItems;
    };

    explicit UserPartySubmarine(UserStoryOfferPartyHawaii* party);

    // The party record's "submarine" section; none changes nothing.
    void Update(const nlohmann::ordered_json* section);
    void Update(const PartySubmarineData& data);

    std::shared_ptr<SubmarineElementLevel> GetUpgradePeriscope() const override;
    std::shared_ptr<SubmarineElementLevel> GetUpgradeBody() const override;
    std::shared_ptr<SubmarineElementLevel> GetUpgradeScrew() const override;
    std::shared_ptr<SubmarineElementLevel> GetUpgradeCatapult() const override;

    // 0 for an element the server has not named.
    int GetUpgradeLevelByElementId(int id) const;
    void SetUpgradeLevelByElementId(int id, int level) { Upgrades[id] = level; }
    // The element's party level at its stored level (1 when not named); none
    // without the element or that level.
    std::shared_ptr<PartySubmarineElementLevel> GetUpgradeElementLevel(int id) const;
    std::shared_ptr<PartySubmarineElementLevel> GetUpgradeElementLevelByModelId(std::string_view modelId) const;

    // Sends the start for a copy of the current map and opens the run; rejected
    // without a map or a catalogue.
    engine::Promise<void> StartGame();
    // The start command for the map copy, which the answer's sequences then prepare.
    engine::Promise<void> MapStart(const std::shared_ptr<PartySubmarineGameMap>& submarineGameMap);
    engine::Promise<void> MapEnd(int distance, int battery, int tapCount, bool isGood,
        engine::json::OrderedMap<std::int32_t, std::int32_t> items,
        engine::json::OrderedMap<std::string, std::int32_t> generated, const std::vector<std::int32_t>& patterns,
        const std::vector<std::int32_t>& bottomPatterns);
    // Buys `elementLevel`, the next level of its element, once the price is held.
    void UpgradeElement(const std::shared_ptr<PartySubmarineElementLevel>& elementLevel);
    // The current level of the first element whose next level can be paid, or none.
    std::shared_ptr<PartySubmarineElementLevel> CanUpgradeAnyElement() const;
    // Some shop offer of fuel is priced in party coins and the coins are held.
    bool CanGetFuelForMoney() const;
    // Takes the free fuel, twice as much for a watched advert.
    void GetFreeFuel(const AdOptions* point, bool needDrop);
    void ShowAnimTutor(std::function<void()> onClose);

    std::string_view SpineAssetName() const { return SPINE_ASSET_NAME; }
    // None before the party's files came.
    std::shared_ptr<PartySubmarineStatic> Static() const;
    // None when the map id names no party map.
    std::shared_ptr<PartySubmarineGameMap> Map() const;
    std::optional<std::vector<std::shared_ptr<Item>>> UpgradeItems() const;
    std::int64_t FreeFuelTimeLeft() const;
    bool CanGetFreeFuel() const { return !FreeFuelQuerySended && FreeFuelTimeLeft() == 0; }
    std::shared_ptr<UserBankItem> BankItem() const;

    std::map<int, int> Upgrades;
    int MapId = 0;
    // The owning party; it outlives its games.
    UserStoryOfferPartyHawaii* Party = nullptr;
    int FreeFuelCount = 0;
    bool FreeFuelQuerySended = false;
    int BankPos = 0;
    engine::Event<> OnElementUpgrade;
    engine::Event<> OnBankPosUpdated;
    UserSubmarineStore Store;

private:
    void ApplyMaps(PartySubmarineGameMap& map);

    std::int64_t _freeFuelTm = 0;
    std::optional<std::vector<std::int32_t>> _startMaps;
    std::optional<std::vector<std::int32_t>> _cycleMaps;
    std::optional<std::vector<std::int32_t>> _bottomMaps;
    std::optional<std::vector<std::int32_t>> _startIngredients;
    std::optional<std::vector<std::int32_t>> _cycleIngredients;
    bool _isNeedBuildMap = false;
};
