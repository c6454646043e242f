#pragma once
// The building of the story event "circus" on the story offer plot, whatever the
// plot's entity or skin would show.

#include "Map/MapObjects/MapObjectStoryOffer.h"

#include <string>

class MapObjectStoryOfferCircus : public MapObjectStoryOffer {
public:
    static constexpr const char* MODEL_ID = "object_story_offer_circus";

    void UpdateContent() override { CreateContent(std::string("Entities/") + MODEL_ID); }
};
