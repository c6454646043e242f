#pragma once
// The player's racing animals (Game.User.Animals): one per catalogue animal,
// merged from the player record's "ranim", and the commands that buy, train
// and speed up the training of them.

#include "User/RaceAnimals/UserRacingAnimal.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Item;

// A clothes piece the bonus tutorial should still point out, grouped by animal and sport.
struct RacingAnimalTutorClothes {
    // The player setting that holds the slots already shown ("rc_{animal}_{sport}").
    std::string SettingsKey;
    // 0-based place of the animal in All.
    int AnimalIndex = 0;
    // 0-based sport type.
    int SportIndex = 0;
    std::vector<int> Slots;
    std::vector<int> ItemIds;
};

class UserRacingAnimals {
public:
    // One bit per clothes slot of a sport.
    static constexpr std::array<std::uint32_t, 4> TutorClothesBits{1, 2, 4, 8};

    // Builds the list from the catalogue, in its order.
    UserRacingAnimals();

    // Merges "ranim"; none changes nothing, unknown animal ids are skipped.
    void Update(const engine::json::OrderedMap<int, ServerUserAnimal>* animals);
    std::shared_ptr<UserRacingAnimal> GetById(int id) const;
    // The animal the item buys.
    std::shared_ptr<UserRacingAnimal> GetByItem(const Item& item) const;
    std::shared_ptr<UserRacingAnimal> GetCurrentUpgradingAnimal() const;

    // "raceaniminit".
    engine::Promise<void> AnimalInit(const UserRacingAnimal& animal);
    // "raceanimupgr"; rejected with nothing sent at the last level.
    engine::Promise<void> AnimalUpgrade(const UserRacingAnimal& animal, int propertyId);
    // "raceanimupgrcalcel"; resolved with nothing sent when no upgrade runs.
    engine::Promise<void> AnimalCancelUpgrade(const UserRacingAnimal& animal);
    // "raceanimforce" for the crystals the remaining time costs; resolved with
    // nothing sent when no upgrade runs, rejected when the crystals are short
    // (the bank opens).
    engine::Promise<void> AnimalForceUpgrade(const UserRacingAnimal& animal);

    // Bought, shown animals' clothes the player holds that the tutorial has not shown.
    std::vector<RacingAnimalTutorClothes> GetNeedAnimalUpgraderBonusTutorInfo() const;

    std::vector<std::shared_ptr<UserRacingAnimal>> All;
};
