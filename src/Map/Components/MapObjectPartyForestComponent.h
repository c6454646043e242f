#pragma once
// The party forest station: its window once the forest tutorial has come.

#include "Map/Components/MapObjectPartyGameComponent.h"

class MapObjectPartyForestComponent : public MapObjectPartyGameComponent {
protected:
    bool IsAvailable(const UserStoryOfferPartyHawaii& party) const override;
    void OpenWindow() override;
};
