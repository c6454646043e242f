#pragma once
// A pet that leaves the farm on foot: it walks to one of the farm's exits and
// only then disappears. Without a path it stays, no longer wandering.

#include "IsoEngine/IsoCell.h"
#include "Map/Components/MapObjectPrettyRemoveComponent.h"

#include <array>
#include <functional>

class MapObjectPrettyRemovePersComponent : public MapObjectPrettyRemoveComponent {
public:
    static constexpr std::array<IsoCell, 2> OUT_POSITIONS{{{-3, 73}, {21, 9}}};

    // Picks the exit from a value in [0, 1]; uniform unless a test makes it predictable.
    std::function<float()> Random;

protected:
    void PrettyRemoveInner() override;
};
