/*
 * Searches the animal catalogue by type, gender, id or availability, each time with a fresh walk
 * over All that skips null entries and caches nothing.
 */
#include "Static/Zoo/ZooAnimalsData.h"

#include "Game.h"
#include "User/GameChecks.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include <algorithm>

std::vector<std::shared_ptr<ZooAnimalData>> ZooAnimalsData::getAllByTypeId(int typeId) const
{
    std::vector<std::shared_ptr<ZooAnimalData>> animals;
    for (const auto& [id, animal] : *All) {
        if (animal && animal->aType == typeId) {
            animals.push_back(animal);
        }
    }
    std::stable_sort(animals.begin(), animals.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    return animals;
}

std::shared_ptr<ZooAnimalData> ZooAnimalsData::getZooAnimalByTypeAndGender(
    const ZooAnimalType& type, std::string_view gender) const
{
    for (const auto& [id, animal] : *All) {
        if (animal && animal->aType == type.Id && animal->Gender == gender) {
            return animal;
        }
    }
    return nullptr;
}

std::shared_ptr<ZooAnimalData> ZooAnimalsData::GetZooAnimalById(int id) const
{
    for (const auto& [key, animal] : *All) {
        if (animal && animal->Id == id) {
            return animal;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<ZooAnimalType>> ZooAnimalsData::getAllUsedTypes() const
{
    std::vector<std::shared_ptr<ZooAnimalType>> types;
    for (const auto& [id, animal] : *All) {
        auto type = animal ? animal->ZooType() : nullptr;
        // Duplicates are found by pointer, and a species enters only through an available animal.
        // With animals 5, 6 and 7 of one species and only 5 unavailable, 5 adds nothing, 6 adds
        // the species and 7 is skipped before the availability check.
        if (!type || !type->isAnimal() || std::find(types.begin(), types.end(), type) != types.end()) {
            continue;
        }
        // Without Game::Checks no animal counts as available and the list stays empty.
        if (Game::Checks != nullptr && Game::Checks->IsIslandAnimalAvailable(animal->Id)) {
            types.push_back(type);
        }
    }
    return types;
}

template ZooAnimalsData& MergeUtil::Merge(ZooAnimalsData&, const ZooAnimalsData&);
