#pragma once
// The character of a story island or the party map that story scripts drive:
// the player's figure, or a character that is the map's player. It stands on
// the tiles its model's character settings allow. When the player cannot
// stand where it was saved, it is offered an opened cell.

#include "Map/Components/MapObjectPersComponent.h"

#include "IsoEngine/IsoCell.h"

#include <optional>

class MapObjectStoryPersComponent : public MapObjectPersComponent {
public:
    void Create() override;
    void UpdateByUserMapObject(const ::UserMapObject& userMapObject) override;

    // The nearest cell around the owner that the clouds have opened and the
    // owner can stand on; any cell it can stand on on a map without clouds;
    // none when there is no such cell.
    std::optional<IsoCell> GetPlayerOpenedPoint() const;

private:
    void ApplyCharacter(const ::UserMapObject& userMapObject) const;
};
