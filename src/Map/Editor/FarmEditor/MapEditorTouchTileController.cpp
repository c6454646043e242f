#include "Map/Editor/FarmEditor/MapEditorTouchTileController.h"

#include "Game.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include <string>

void MapEditorTouchTileController::Awake()
{
    MapEditorTouchController::Awake();
    LockAll();
}

// Unlocked as soon as the map takes the controller away, not at the end of
// the frame, so that a cell choice started right after keeps its locks.
void MapEditorTouchTileController::OnDisable()
{
    UnockAll();
    MapEditorTouchController::OnDisable();
}

void MapEditorTouchTileController::LockAll() const
{
    if (MapBase* map = Game::Map()) {
        for (MapObject* object : map->MapObjects()) {
            object->AddMapComponent<MapObjectLockKeysComponent>().AddKey(std::string(LOCK_KEY));
        }
    }
}

void MapEditorTouchTileController::UnockAll() const
{
    if (MapBase* map = Game::Map()) {
        for (MapObject* object : map->MapObjects()) {
            if (auto* locks = object->GetMapComponent<MapObjectLockKeysComponent>()) {
                locks->RemoveKey(std::string(LOCK_KEY));
            }
        }
    }
}
