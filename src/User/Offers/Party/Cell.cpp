/*
 * Builds a salon tile from its kind's values and appends extra reward items to its own.
 */
#include "User/Offers/Party/Cell.h"

#include <utility>

Cell::Cell(std::int32_t id, float spawnChance, std::vector<ItemCount> reward, bool isMax)
    : _id(id), _reward(std::move(reward)), _isMax(isMax), _spawnChance(spawnChance)
{
}

std::string Cell::Icon() const { return "img/Party/BeautySaloon/2048_" + std::to_string(_id); }

// Entries are not merged, so an item may appear twice; GetFieldRewards sums them.
void Cell::SetExtra(const std::vector<ItemCount>& extra) { _reward.insert(_reward.end(), extra.begin(), extra.end()); }
