#pragma once
// One road tile: it shows the one of its sixteen pieces ("tile_0".."tile_15")
// that joins the roads of its own kind on its four sides, and makes those
// neighbours pick their pieces again whenever it is placed, moved or removed.
// Where its art is missing, it draws the pieces itself.

#include "Map/MapObject.h"

#include <array>
#include <vector>

class MapObjectRoad : public MapObject {
public:
    // Bit i of a connection mask stands for the neighbour at NEAR[i].
    static constexpr std::array<IsoCell, 4> NEAR{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    static constexpr int PIECES = 16;

    // Kept between updates so that an update allocates no lists.
    std::vector<MapObjectRoad*> CurrentBorders;
    std::vector<MapObjectRoad*> TileBorders;
    bool Updatable = true;

    bool CanMoveThrow() const override { return true; }
    int SortingOrder() const override { return 99; }
    void SetPosition(IsoCell cell, bool changeContainerPosition = true, bool needRender = true) override;

    // `val` true: this road is being placed here; false: it leaves this cell.
    void UpdateNear(bool val);
    // The mask of the roads of this kind around `pos`; with `CurrentAffected`
    // this road counts at its own cell even before the matrix holds it.
    int GetRequiredSurfaceTile(IsoCell pos, bool CurrentAffected) const;
    std::vector<MapObjectRoad*>& GetRoadsOnTile(const std::vector<IsoObject*>& tileObjects, std::vector<MapObjectRoad*>& v) const;
    // Shows the piece of mask `val` once the content has loaded.
    void SetTileVisible(int val);

protected:
    void OnDestroy() override;

private:
    bool IsSameRoad(const IsoObject* object) const;
    void ShowPiece(int val);
    // Without art, the sixteen pieces drawn as flat paving under the road; none off a map.
    engine::GameObject* StandInPieces();
};
