#pragma once
// The dogs of the dog house: they dig truffles. The animal count is read from "dogs".

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"
#include "User/AnimalCollectors/UserAnimalCollectorBase.h"

class UserAnimalCollector : public UserAnimalCollectorBase {
public:
    using UserAnimalCollectorBase::UserAnimalCollectorBase;

    // The player's "dogs" section; none changes nothing.
    void Update(const ServerAnimalCollector* record);
    // The product one contract takes.
    std::int32_t MaxContractValue() { return MaxValue(); }
    std::int32_t GetCurrentContractValue() const { return CurrentValue(); }

protected:
    std::string_view HouseModelId() const override { return "DogsHouse"; }
    std::optional<ItemCount> PriceOf(int animal, int stars) const override;
    std::shared_ptr<IOperation> MakeCollect(int mapId) const override;
    std::shared_ptr<IOperation> MakeBuy(int mapId) const override;
    std::shared_ptr<SpeedUpOperation> MakeSpeedUp(int mapId, int money2) const override;
    UserAnimalCollectorBase* SameKindOf(const UserData& user) const override;
    bool IsKindSource(const UserMapObject& object) const override;
    bool IsKindHouse(const UserMapObject& object) const override;
    void UpdateHouseAnimals(const MapBase& map) const override;
};
