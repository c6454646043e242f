#pragma once
// A player's zoo progress and energy contract slots ("expdtn"): the owned
// animals, the baby raised in the incubator, each animal type's aviary,
// collection reward and daily reward, and the bought slots.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ZooAnimalData;
class ZooAnimalType;
struct ServerExpedition;

class UserExpedition {
public:
    // None changes nothing.
    void Update(const ServerExpedition* record);

    // Seconds before the raised animal is ready, never below 0.
    std::int64_t ProductionTimeLeft() const;
    // The share of the force price that the time left is of the whole
    // production, rounded up; 0 without a running production.
    int GetMoney2ForSpeedUpProduction() const;
    void SetAnimalInAllMy(int animalId);

    // Takes a due daily reward locally and queues "zoodayrwrd"; false when it is
    // not due or already taken and unanswered.
    bool GetDailyReward(const ZooAnimalType& type);
    // -1 while no time is known for the type.
    std::int64_t GetDailyRewardTimeLeft(int typeId) const;
    bool GetDailyRewardRequestSended(int typeId) const;

    // The player owns every zoo animal of the type.
    bool CanGetRewardForType(int typeId) const;
    bool CanGetRewardForAnyAnimal() const;
    // The baby named in the player's settings is ready.
    bool CanGetRewardForProduceAnimal() const;
    bool canInitExpedition(int animalId) const;
    // The animal is in AllMyAnimalsIds.
    bool Owns(int animalId) const;

    std::optional<ItemCount> GetNextSlotPrice() const;
    // Pays for the next slot and queues "expdtnbuyslot"; false when there is no
    // next slot or the player lacks its price.
    bool BuySlot();

    bool IsUnlockAviary(int typeId) const;
    // Spends an aviary key, which the caller checked is held, and queues "zoounlock".
    void UnlockAviary(int typeId);

    std::shared_ptr<ZooAnimalData> ProducibleZooAnimal;
    int SlotsCount = 0;
    std::int64_t ProductionTime = 0;
    std::vector<int> AllMyAnimalsIds;
    std::vector<int> GotedRewardsIds;
    std::map<int, std::int64_t> DailyRewards;
    std::map<int, bool> RequestSended;
    std::map<int, bool> UnlockAviaries;

private:
    bool HasTakenReward(int typeId) const;
};
