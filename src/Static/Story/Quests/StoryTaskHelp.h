#pragma once
// Where the task kinds point when the player asks for help: the player's path
// to an object over the roads, or the story search for an item.

#include "IsoEngine/IsoCell.h"

#include <optional>

class MapObject;
struct ItemCount;

class StoryTaskHelp {
public:
    // The cell of the current map's player character; none without one.
    static std::optional<IsoCell> PlayerCell();
    static IsoCell CellOf(const MapObject& object);
    // Nothing when the map has no roads.
    static void ShowPathTo(MapObject& object);
    // As a tap on the item: leads the player to the nearest object yielding it.
    static void SearchItem(const ItemCount& item);
    // The nearest object yielding the item around the player; none.
    static MapObject* NearestYielding(const ItemCount& item);
};
