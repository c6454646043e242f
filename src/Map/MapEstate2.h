#pragma once
// The scene of the second estate: the first estate's map with the common
// depth rule and no bubble timers of its own. It opens the treasury pass's
// puzzle book once the map's cut scenes are over when a bubble can be bought,
// and a newly opened region sends the book back to its first bookmark.

#include "Map/MapEstate.h"

#include <memory>

class UserEstate2Battlepass;

class MapEstate2 : public MapEstate {
public:
    // The owner's treasury pass; null without one.
    std::shared_ptr<UserEstate2Battlepass> Battlepass() const;

    void CreateRenderer() override;
    engine::Promise<void> InitAfter() override;

    // With a pass and a bubble the player can buy: the pass shows its book once the cut scenes end.
    void CheckBook();
    void MapEstate_estateNewRegion(int region);

protected:
    void AddEstateComponents() override;
    void OnNewRegion(int region) override { MapEstate_estateNewRegion(region); }
};
