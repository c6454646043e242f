#include "Map/Components/WeightTile.h"

#include "Map/Components/MapEnergyMatrixComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

int EnergyOfStoryObject(const MapObjectStory& story)
{
    const EntityStory* entity = story.StoryEntity();
    return entity != nullptr ? entity->EnergyCount : 0;
}

bool StoryObjectBlocks(const MapObjectStory& story)
{
    const EntityStory* entity = story.StoryEntity();
    return entity != nullptr && !entity->IsRemovable();
}

} // namespace

void WeightTile::Steps::Add(WeightTile* from, WeightTile* to)
{
    if (_seen.insert({from, to}).second) {
        _list.emplace_back(from, to);
    }
}

std::vector<WeightTile::Step> WeightTile::Steps::Take()
{
    _seen.clear();
    return std::exchange(_list, {});
}

std::size_t WeightTile::Steps::StepHash::operator()(const Step& step) const noexcept
{
    const std::size_t from = std::hash<const void*>{}(step.first);
    return from ^ (std::hash<const void*>{}(step.second) + 0x9e3779b97f4a7c15ULL + (from << 6) + (from >> 2));
}

WeightTile::WeightTile(IsoCell position, TileBaseType type, std::vector<const MapObjectStory*> stories,
    MapEnergyMatrixComponent& matrix)
    : _position(position)
    , _matrix(&matrix)
    , _type(type)
    , _stories(std::move(stories))
    , _blocked(std::any_of(_stories.begin(), _stories.end(), [](const MapObjectStory* story) { return StoryObjectBlocks(*story); }))
{
}

void WeightTile::SetParent(WeightTile* parent)
{
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
}

void WeightTile::CompareWeight(WeightTile* parent, Steps& next)
{
    const int through = parent != nullptr ? parent->Weight : 0;
    // In 64 bits: an unreached tile holds the largest int.
    const long long diff = static_cast<long long>(Weight) - (static_cast<long long>(through) + EnterCost(parent));
    if (diff < 1) {
        return;
    }
    SetParent(parent);
    SetDiffWeight(static_cast<int>(diff));
    OfferNeighbours(next);
}

void WeightTile::SetDiffWeight(int diff)
{
    // A long way is a deep tree: walked without recursion.
    std::vector<WeightTile*> pending{this};
    while (!pending.empty()) {
        WeightTile* tile = pending.back();
        pending.pop_back();
        tile->Weight -= diff;
        pending.insert(pending.end(), tile->_children.begin(), tile->_children.end());
    }
}

int WeightTile::EnterCost(const WeightTile* parent) const
{
    int energy = 0;
    for (const MapObjectStory* story : _stories) {
        const int cost = EnergyOfStoryObject(*story);
        if (cost <= 0) {
            continue;
        }
        // An object over several cells is paid once, on entering it.
        if (parent != nullptr && std::find(parent->_stories.begin(), parent->_stories.end(), story) != parent->_stories.end()) {
            continue;
        }
        energy += cost;
    }
    return energy;
}

void WeightTile::OfferNeighbours(Steps& next)
{
    if (!_matrix->PlayerCanStandOn(_type)) {
        return;
    }
    const std::array<IsoCell, 4> around{IsoCell{_position.x, _position.y - 1}, IsoCell{_position.x + 1, _position.y},
        IsoCell{_position.x, _position.y + 1}, IsoCell{_position.x - 1, _position.y}};
    for (const IsoCell cell : around) {
        WeightTile* neighbour = _matrix->TileAt(cell);
        if (neighbour != nullptr && neighbour != _parent && !neighbour->_blocked) {
            next.Add(this, neighbour);
        }
    }
}
