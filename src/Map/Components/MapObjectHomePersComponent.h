#pragma once
// The player's figure on the own farm: it wanders at random, taking longer
// paths fast, and runs (at its run speed) to a tapped free cell; where no path
// leads to a cell that can take it, it is put there at once.

#include "Map/Components/MapObjectPersComponent.h"

class MapObjectHomePersComponent : public MapObjectPersComponent {
public:
    static constexpr std::int32_t HOME_PATH_LENGTH_TO_PORTAL = 15;
    static constexpr float HOME_STAY_PROBABILITY = 0.5f;

    bool IsMoveOnClickAvailable = true;

    void Create() override;
    void OnTileClick(IsoCell position, TileBaseType type) override;
    // Settles without error whatever the walk's outcome.
    engine::Promise<void> MoveTo(IsoCell cell) override;
};
