/*
 * Formats a tile's position and kind as text.
 */
#include "IsoEngine/IsoTile.h"

#include <array>
#include <cstddef>

namespace {

std::string IsoTileTypeName(TileBaseType type)
{
    static constexpr std::array<const char*, 7> names{
        "Unknown", "Ground", "Water", "Sand", "Road", "TeleportGround", "CarRoad"};
    // A negative kind turns into a huge index, so it too falls through to the plain number.
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(type));
}

} // namespace

std::string IsoTile::ToString() const
{
    return "[" + std::to_string(_position.x) + ":" + std::to_string(_position.y) + "] " + IsoTileTypeName(_type);
}
