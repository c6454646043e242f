#pragma once
// The squirrels of the squirrel house: they gather peanuts. The animal count is read from "squirrels".

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerSquirrels.h"
#include "User/AnimalCollectors/UserAnimalCollectorBase.h"

class UserSquirrels : public UserAnimalCollectorBase {
public:
    using UserAnimalCollectorBase::UserAnimalCollectorBase;

    // The player's "squirrels" section; none changes nothing.
    void Update(const ServerSquirrels* record);
    // The product one contract takes.
    std::int32_t MaxHiveValue() { return MaxValue(); }
    std::int32_t GetCurrentHiveValue() const { return CurrentValue(); }

protected:
    std::string_view HouseModelId() const override { return "SquirrelsHouse"; }
    std::optional<ItemCount> PriceOf(int animal, int stars) const override;
    std::shared_ptr<IOperation> MakeCollect(int mapId) const override;
    std::shared_ptr<IOperation> MakeBuy(int mapId) const override;
    std::shared_ptr<SpeedUpOperation> MakeSpeedUp(int mapId, int money2) const override;
    UserAnimalCollectorBase* SameKindOf(const UserData& user) const override;
    bool IsKindSource(const UserMapObject& object) const override;
    bool IsKindHouse(const UserMapObject& object) const override;
    void UpdateHouseAnimals(const MapBase& map) const override;
};
