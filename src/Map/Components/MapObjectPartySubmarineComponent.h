#pragma once
// The party submarine station: its window once the submarine tutorial has come.

#include "Map/Components/MapObjectPartyGameComponent.h"

class MapObjectPartySubmarineComponent : public MapObjectPartyGameComponent {
protected:
    bool IsAvailable(const UserStoryOfferPartyHawaii& party) const override;
    void OpenWindow() override;
};
