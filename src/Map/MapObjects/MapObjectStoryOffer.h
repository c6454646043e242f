#pragma once
// The story offer plot of the home farm: the running event's building, whose
// tap opens the event's window, or without an offer a placeholder that
// announces that something is coming.

#include "Map/MapObject.h"

#include <memory>

class UserStoryOffer;

class MapObjectStoryOffer : public MapObject {
public:
    // None for the placeholder.
    std::shared_ptr<UserStoryOffer> Offer;

    void SetOffer(std::shared_ptr<UserStoryOffer> storyOffer) { Offer = std::move(storyOffer); }
    void OnClick() override;
    void PlaySoundOnClick() override;
};
