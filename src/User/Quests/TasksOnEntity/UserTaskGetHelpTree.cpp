/*
 * Searches the current map in two passes, fruit trees first and honey flowers second, and gives
 * null when neither finds anything.
 */
#include "User/Quests/TasksOnEntity/UserTaskGetHelpTree.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Map/MapObjects/MapObjectHoneyFlower.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"

MapObject* UserTaskGetHelpTree::GetTarget() const
{
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return nullptr;
    }
    const std::vector<MapObject*> objects = map->MapObjects();
    for (MapObject* object : objects) {
        const auto* tree = dynamic_cast<const UserMapObjectFruitTree*>(object->UserMapObject.get());
        // Both the map object and its user data must be of the fruit tree kind, as CanRepair is
        // asked of the latter.
        if (dynamic_cast<MapObjectFruitTree*>(object) != nullptr && tree != nullptr && tree->CanRepair()) {
            return object;
        }
    }
    // A separate pass, so a flower standing earlier in the list never wins over a later tree.
    for (MapObject* object : objects) {
        const auto* flower = dynamic_cast<const MapObjectHoneyFlower*>(object);
        if (flower != nullptr && !flower->HasHoney()) {
            return object;
        }
    }
    return nullptr;
}
