#pragma once
// Makes its map object a pet walking the farm's roads: once, when the object is
// first updated or gets content, it gives the object a pet walk, keeps it on
// road tiles and out of the tile matrix, and places it where the map can take
// it, or on one of the pet's fixed cells.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "IsoEngine/IsoCell.h"

#include <array>
#include <optional>

class PetMovableLogic;

class MapObjectPetComponent : public MapObjectAbstractComponent {
public:
    // The random cells, before `randPosesOffset` is added.
    static constexpr std::array<IsoCell, 7> RAND_POSES = {
        IsoCell{25, 46}, IsoCell{25, 45}, IsoCell{25, 47}, IsoCell{24, 45}, IsoCell{24, 46}, IsoCell{23, 45}, IsoCell{23, 46}};
    static constexpr IsoCell randPosesOffset{-4, 14};
    // A pet standing here is always given a random cell.
    static constexpr IsoCell PET_BASE_POSITION{67, 88};

    // The owner's walk when it is a pet's; none otherwise.
    PetMovableLogic* GetPetMovableLogic() const;

    void Create() override;
    void UpdateByUserMapObject(const ::UserMapObject& userMapObject) override;
    void UpdateAfterContent() override;

    // Sets the pet up once: its walk, its tiles and its cell.
    void Init();
    // Keeps a pet whose cell can take it, else moves it to the nearest cell that
    // can, else to a random one.
    void SetPosition();
    // One of the random cells, taken whether or not it is free.
    void SetRandomPosition();
    // The nearest cell of the tile matrix, flooding out from `start`, where the
    // map can take the owner.
    std::optional<IsoCell> GetClosestPointToStay(IsoCell start) const;

private:
    bool _inited = false;
};
