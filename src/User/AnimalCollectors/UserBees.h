#pragma once
// The bees of the hive tree: they make honeycombs. The animal count is read from "bee".

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerBees.h"
#include "User/AnimalCollectors/UserAnimalCollectorBase.h"

class UserBees : public UserAnimalCollectorBase {
public:
    using UserAnimalCollectorBase::UserAnimalCollectorBase;

    // The player's "bee" section; none changes nothing.
    void Update(const ServerBees* record);
    // The product one contract takes.
    std::int32_t MaxHiveValue() { return MaxValue(); }
    std::int32_t GetCurrentHiveValue() const { return CurrentValue(); }

protected:
    std::string_view HouseModelId() const override { return "BeeHiveTree"; }
    std::optional<ItemCount> PriceOf(int animal, int stars) const override;
    std::shared_ptr<IOperation> MakeCollect(int mapId) const override;
    std::shared_ptr<IOperation> MakeBuy(int mapId) const override;
    std::shared_ptr<SpeedUpOperation> MakeSpeedUp(int mapId, int money2) const override;
    UserAnimalCollectorBase* SameKindOf(const UserData& user) const override;
    bool IsKindSource(const UserMapObject& object) const override;
    bool IsKindHouse(const UserMapObject& object) const override;
    void UpdateHouseAnimals(const MapBase& map) const override;
    std::string_view CollectLogName() const override { return "UserBees"; }
};
