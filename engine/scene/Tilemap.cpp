#include "engine/scene/Tilemap.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace engine {

void Tilemap::SetTile(CellPosition position, std::shared_ptr<const TileAsset> tile)
{
    if (tile == nullptr) {
        _tiles.erase(position);
        return;
    }
    Widen(position);
    _tiles[position] = std::move(tile);
}

const std::shared_ptr<const TileAsset>& Tilemap::GetTile(CellPosition position) const
{
    static const std::shared_ptr<const TileAsset> none;
    const auto found = _tiles.find(position);
    return found != _tiles.end() ? found->second : none;
}

std::size_t Tilemap::CellHash::operator()(const CellPosition& position) const
{
    const auto xy = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(position.x)) << 32)
        | static_cast<std::uint32_t>(position.y);
    return std::hash<std::uint64_t>{}(xy) ^ (std::hash<int>{}(position.z) << 1);
}

void Tilemap::Widen(CellPosition position)
{
    if (_tiles.empty() && _min == _max) {
        _min = position;
        _max = {position.x + 1, position.y + 1, position.z + 1};
        return;
    }
    _min = {std::min(_min.x, position.x), std::min(_min.y, position.y), std::min(_min.z, position.z)};
    _max = {std::max(_max.x, position.x + 1), std::max(_max.y, position.y + 1), std::max(_max.z, position.z + 1)};
}

} // namespace engine
