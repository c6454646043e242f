#pragma once
// What the four animal houses of the home farm share: the animals fill one
// catalogue contract on their own, the server keeps the state, and this model
// holds the last values it sent and works the amount out from the game clock
// whenever asked. Each kind names its house, price list and commands.

#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseSpeedUpRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"
#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

class Contract;
class IOperation;
class MapBase;
class UserData;
class UserMap;
class UserMapObject;

class UserAnimalCollectorBase : public std::enable_shared_from_this<UserAnimalCollectorBase> {
public:
    using Tree = ServerAnimalCollector::AnimalCollectorTree;
    // Area id -> map object id -> the source's last state.
    using TreesByArea = std::map<int, std::map<int, Tree>>;
    using SpeedUpOperation = BaseApiOperation<AnimalHouseSpeedUpRequest>;

    explicit UserAnimalCollectorBase(UserData& userData) : _userData(&userData) {}
    virtual ~UserAnimalCollectorBase() = default;
    UserAnimalCollectorBase(const UserAnimalCollectorBase&) = delete;
    UserAnimalCollectorBase& operator=(const UserAnimalCollectorBase&) = delete;

    std::int32_t Slots = 0;
    // The amount the house reaches at ProductTime and keeps afterwards.
    float ProductValue = 0;
    // Unix seconds, server clock.
    std::int64_t ProductTime = 0;
    // Seconds per unit of product.
    float ProductSpeed = 0;
    std::int32_t AnimalsCount = 0;

    // The first contract of the house; none while the catalogue lacks the
    // house or it is not a production entity.
    std::shared_ptr<Contract> ProductionContract();
    // Seconds until ProductTime, never below 0.
    std::int64_t TimeLeft() const;
    // Finished contracts not yet asked for.
    std::int32_t GetReadyContractsCount();
    // Something is ready and all of it fits in its storage. Shows nothing.
    bool CanCollect();
    // Sends the collect of one contract; false when none is ready or its yield
    // has no room, the storage's full window then shown. Until the
    // command is answered or dropped that contract no longer counts as ready.
    bool AnimalCollect(int areaId);
    // The price of one more animal; none past what the house allows or without
    // the kind's price list.
    std::optional<ItemCount> GetNextAnimalPrice();
    // Pays the current player's next-animal price at once and queues the
    // purchase; false when there is no price or the player cannot pay.
    bool AnimalBuy(const std::function<void()>& onCallback);
    // Crystals that finish the contract in progress, pro rata.
    std::int32_t GetMoney2ForSpeedUp();
    ItemCount GetMoney2ForSpeedUpItemCount();
    // Sends the speed-up alone, input locked, and applies its answer; false,
    // with nothing sent, when the player cannot pay. The callback runs either way.
    bool AnimalSpeedup(const std::function<void()>& onCallback);
    void PlaySoundPurchase() const;
    // The houses have no timed slots of their own.
    static std::int64_t GetSlotTimeLeft(int /*id*/) { return 0; }

    const TreesByArea& TreesData() const { return _treesData; }

    // Redraws the animals of the kind's house on the shown map once it has finished loading.
    void UpdateMapObject() const;

protected:
    // A received section with its kind's animal count; none changes nothing.
    void Apply(const ServerAnimalCollector* record, const std::optional<int>& animalsCount);
    // The count of the contract's first input: the product one contract takes.
    std::int32_t MaxValue();
    // The product amount now.
    std::int32_t CurrentValue() const;

    // --- What each kind names

    virtual std::string_view HouseModelId() const = 0;
    // None while the kind's price list is not loaded.
    virtual std::optional<ItemCount> PriceOf(int animal, int stars) const = 0;
    virtual std::shared_ptr<IOperation> MakeCollect(int mapId) const = 0;
    virtual std::shared_ptr<IOperation> MakeBuy(int mapId) const = 0;
    virtual std::shared_ptr<SpeedUpOperation> MakeSpeedUp(int mapId, int money2) const = 0;
    // This kind's collector of `user`; none when the player has none.
    virtual UserAnimalCollectorBase* SameKindOf(const UserData& user) const = 0;
    // The tag of the collect's debug lines; empty for none.
    virtual std::string_view CollectLogName() const { return {}; }
    // A source these animals gather from.
    virtual bool IsKindSource(const UserMapObject& object) const = 0;
    // A house whose slots follow the section's "slots"; the hive has none.
    virtual bool IsKindHouse(const UserMapObject& object) const = 0;
    // Redraws the animals of the kind's house on `map`, when it has one.
    virtual void UpdateHouseAnimals(const MapBase& map) const = 0;

private:
    void ApplySlot(const ServerAnimalCollector::AnimalCollectorSlot& slot);
    void UpdateTrees(const std::vector<Tree>& trees);
    // The shown map is another player's: this player's objects are not on it.
    bool ShowsOtherPlayersMap() const;
    // The farm's sources take their stored state, the houses their slot count.
    void RefreshFarm(UserMap& farm, const ServerAnimalCollector& record) const;
    void LogCollect(std::string_view what, int count) const;
    // What `contracts` contracts yield; none without a contract result.
    std::optional<ItemCount> ContractsResult(std::int32_t contracts);
    bool HasRoomForOneContract();
    // The owner's stars for the house; 0 without a star record.
    int HouseStars() const;

    UserData* _userData;
    TreesByArea _treesData;
    std::shared_ptr<Contract> _productionContract;
    // Collects sent and not yet answered or dropped.
    std::int32_t _contractCountCollectedBeforeServerUpdate = 0;
};
