#pragma once
// The sport camp of the fourth meta event on the story offer plot. The event's
// opening tutorial watches its taps, which reach the watchers before the
// event's window opens.

#include "Map/MapObjects/MapObjectStoryOffer.h"

#include "engine/core/Event.h"

#include <string>

class MapObjectStoryOfferSportCamp : public MapObjectStoryOffer {
public:
    static constexpr const char* MODEL_ID = "object_island_sport_camp";

    engine::Event<> OnClickEvent;

    void OnClick() override;
    void UpdateContent() override { CreateContent(std::string("Entities/") + MODEL_ID); }
};
