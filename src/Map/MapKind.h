#pragma once
// The kinds of map scene the map loader can show a player map as.

enum class MapKind { MapHome, MapZoo, MapIsland, MapParty, MapEstate, MapEstate2, DefMap, MapFarmEditor };
