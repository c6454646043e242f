#pragma once
// The kinds of map tiles.

enum class TileBaseType { Unknown = 0, Ground = 1, Water = 2, Sand = 3, Road = 4, TeleportGround = 5, CarRoad = 6 };
