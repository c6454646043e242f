#pragma once
// The building of the story event "meta5" on the story offer plot, whatever the
// plot's entity or skin would show.

#include "Map/MapObjects/MapObjectStoryOffer.h"

#include <string>

class MapObjectStoryOfferMeta5 : public MapObjectStoryOffer {
public:
    static constexpr const char* MODEL_ID = "object_story_offer_meta5";

    void UpdateContent() override { CreateContent(std::string("Entities/") + MODEL_ID); }
    // Played by the event tutorials after their own arrival animation.
    void RunDefaultAnimation() { SetDefaultAnimation(); }
};
