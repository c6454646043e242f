#include "Static/Entities/EntityEstateLevel.h"

#include "GameLogger.h"
#include "Static/Entities/EntityEstate.h"

std::shared_ptr<EntityEstate> EntityEstateLevel::EstateEntity() const
{
    return std::dynamic_pointer_cast<EntityEstate>(Entity());
}

const std::vector<std::shared_ptr<EntityEstateLevel>>& EntityEstateLevel::AvailableEstateLevels() const
{
    static const std::vector<std::shared_ptr<EntityEstateLevel>> none;
    if (_availableEstateLevels) {
        return *_availableEstateLevels;
    }
    // Kept only once the owner is known: a level read before its entity finds nothing yet.
    const auto entity = EstateEntity();
    if (entity == nullptr) {
        return none;
    }
    _availableEstateLevels.emplace();
    for (const int id : AvailableLevels) {
        if (auto level = entity->GetEstateLevel(id)) {
            _availableEstateLevels->push_back(std::move(level));
        } else {
            GameLogger::warning("[EntityEstate] Level " + std::to_string(Id) + " of entity " + std::to_string(entity->Id)
                + " names a missing next level " + std::to_string(id));
        }
    }
    return *_availableEstateLevels;
}

bool EntityEstateLevel::IsBuyable() const
{
    const auto entity = EstateEntity();
    return entity != nullptr && Id > entity->MinEntityLevel && !AvailableEstateLevels().empty();
}
