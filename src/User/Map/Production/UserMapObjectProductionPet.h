#pragma once
// The pet that produces energy: each run eats treats the player holds or can
// buy in the shop, so its panels ask how many runs the treats allow.

#include "User/Map/Production/UserMapObjectProduction.h"

#include <cstdint>
#include <memory>
#include <vector>

class ShopItemItem;

class UserMapObjectProductionPet : public UserMapObjectProduction {
public:
    UserMapObjectProductionPet(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap);

    // Energy held: the stock of the item the first offer sells; 0 without offers.
    std::int32_t CurrentHasEnergy() const;
    // Energy the treats held could buy.
    std::int32_t CurrentCanGetEnergy() const;
    bool HasEnergyToStartSlot() const;
    // Energy the free slots could produce now with the energy at hand.
    std::int32_t CanProduseEnergyCount() const;

    // The slot must be free and the inputs held.
    bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot) override;
    // Ready is enough: energy never fills a storage.
    bool CanCollectContract(const UserMapObjectSlot* slot) const override;
    bool CollectContract(UserMapObjectSlot* slot) override;
    // Costs the contract's whole speed-up price, whatever the time left.
    bool SpeedupContract(UserMapObjectSlot* slot, const std::optional<ItemCount>& ticketItem) override;

    std::vector<std::shared_ptr<ShopItemItem>> Cookies;
    std::int32_t NeedProductionPetEnergy = 0;

private:
    // The energy a timed skin with a score buff adds to one run's `startEnergy`.
    std::int32_t SkinBonus(std::int32_t startEnergy) const;
};
