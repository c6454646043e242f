#pragma once
// A border piece: pieces of one entity join their neighbours through the four
// side parts of their art ("side_0" to "side_3"), shown towards a cell that
// holds a piece of the same entity. Pieces made while the map loads join only
// once the map marks them updatable.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

#include <array>
#include <vector>

class MapBase;

class MapObjectBorder : public MapObject {
public:
    // The neighbour steps, by side.
    static constexpr std::array<IsoCell, 4> NEAR{IsoCell{0, -1}, IsoCell{-1, 0}, IsoCell{0, 1}, IsoCell{1, 0}};

    static int GetOppositeSide(int side) { return (side + 2) % 4; }
    // Marks every border of the map updatable and joins them.
    static void UpdateAll(MapBase& map);

    std::vector<MapObjectBorder*> CurrentBorders;
    std::vector<MapObjectBorder*> TileBorders;
    bool Updatable = false;

    void AfterInit() override;
    void SetPosition(IsoCell value, bool changeContainerPosition = true, bool needRender = true) override;
    void UpdateNear(bool adding);
    // Once the art is in, its side part is shown or hidden.
    void SetSide(int side, bool shown);

protected:
    void OnDestroy() override;

private:
    // The other borders of this entity on the cell.
    std::vector<MapObjectBorder*> BordersOn(IsoCell cell) const;
    bool IsSameEntity(const MapObjectBorder& other) const;
};
