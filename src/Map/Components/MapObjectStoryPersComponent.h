#pragma once
// The character of a story island or the party map: the player's figure, or a
// character that is the map's player. It walks to tapped cells that are out of
// the clouds, outside locked zones and not teleport ground, and its story
// command queue crushes story objects for their components.

#include "Map/Components/MapObjectPersComponent.h"

#include "IsoEngine/IsoCell.h"

class StoryCommandController;

class MapObjectStoryPersComponent : public MapObjectPersComponent {
public:
    void Create() override;
    void CreateMoveLogic() override;
    void OnTileClick(IsoCell position, TileBaseType type) override;
    std::shared_ptr<BaseCommandController> CommandControllerFactory() override;

    // The queue as a story one; null before the model has set the character up.
    StoryCommandController* CommandController() const;
    // True on a map without clouds.
    bool IsPointOpened(IsoCell cell) const;
    // False on a map without locked zones.
    bool IsPointLocked(IsoCell cell) const;
    // The player's position for the server: the nearest opened cell that can
    // take the owner, its own cell without clouds or such a cell.
    IsoCell GetPlayerOpenedPoint() const;
};
