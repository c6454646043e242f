#pragma once
// A party station whose mini-game opens only once its tutorial has come: a tap
// opens the game's window, or before then says over the station that it opens
// with the party's progress.

#include "Map/Components/MapObjectAbstractComponent.h"

class UserStoryOfferPartyHawaii;

class MapObjectPartyGameComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* NOT_AVAILABLE_TEXT = "open_with_progress";

    bool OnClick() override;

protected:
    // False without a Hawaii party.
    virtual bool IsAvailable(const UserStoryOfferPartyHawaii& party) const = 0;
    virtual void OpenWindow() = 0;

private:
    void ShowNotAvailable() const;
};
