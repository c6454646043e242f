#pragma once
// Makes its map object a pet walking the farm's roads: once, when the object is
// first updated or gets content, it gives the object a pet walk, keeps it on
// road tiles and out of the tile matrix, and places it where the map can take it.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "IsoEngine/IsoCell.h"

#include <array>

class PetMovableLogic;

class MapObjectPetComponent : public MapObjectAbstractComponent {
public:
    // Where a pet goes when neither its own cell nor one near it is free.
    static constexpr std::array<IsoCell, 3> START_CELLS = {IsoCell{18, 72}, IsoCell{13, 72}, IsoCell{9, 72}};

    // The object's walk once the component has set it up; none before.
    PetMovableLogic* GetPetMovableLogic() const;

    void Create() override;
    void UpdateByUserMapObject(const ::UserMapObject&) override { SetUp(); }
    void UpdateAfterContent() override { SetUp(); }

private:
    void SetUp();
    void Place(PetMovableLogic& logic) const;

    bool _isSetUp = false;
};
