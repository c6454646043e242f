#pragma once
// One racing animal of the catalogue as the player has it: whether it is
// bought, the level of each property, the running (or last) upgrade and until
// when the animal is busy in a race.

#include <cstdint>
#include <memory>
#include <vector>

class AnimalData;
class AnimalLevel;
struct ServerUserAnimal;

class UserRacingAnimal {
public:
    // Every property starts at its level 1.
    explicit UserRacingAnimal(std::shared_ptr<const AnimalData> data);

    int Id() const;
    // Merges one "ranim" entry; none changes nothing. A property id the animal
    // lacks is logged and skipped.
    void Update(const ServerUserAnimal* record);
    // The upgrade counts as finished now (a force upgrade succeeded).
    void SetUpgraded();

    bool IsUpgrading() const;
    std::int64_t UpgradeTimeLeft() const;
    bool CanUpgrade() const;
    bool IsHidden() const;
    // Busy, or racing for the player's community in a race that still runs.
    bool IsUsing() const;

    // The current level of property `propertyId`; none for an unknown
    // property or a level the catalogue lacks.
    const AnimalLevel* GetProperty(int propertyId) const;
    // None after the last level.
    const AnimalLevel* GetPropertyNextLevel(int propertyId) const;
    const AnimalLevel* GetPropertyMaxLevel(int propertyId) const;

    std::shared_ptr<const AnimalData> Data;
    // The level number of property id i + 1 at entry i; 0 where the catalogue
    // has no such level. Numbers rather than records: a catalogue merge may
    // move the level records.
    std::vector<int> Properties;
    bool Bought = false;
    std::int32_t Time = 0;
    std::int32_t UpgradingPropertyId = 0;
    std::int32_t AnimalBusyTime = 0;
};
