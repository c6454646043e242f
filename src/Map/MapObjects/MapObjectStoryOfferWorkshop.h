#pragma once
// The workshop of the first meta event on the story offer plot. The event and
// its opening tutorial point at it with a tutorial hand and bring it into view;
// a tap opens the event's window and takes the hand away.

#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Map/MapObjects/MapObjectTutorHandHolder.h"

#include <optional>
#include <string>

class MapObjectStoryOfferWorkshop : public MapObjectStoryOffer, public MapObjectTutorHandHolder {
public:
    static constexpr const char* MODEL_ID = "object_build_meta_1";

    void OnClick() override;
    void UpdateContent() override { CreateContent(std::string("Entities/") + MODEL_ID); }

    // Resolved once the camera has come to the workshop.
    engine::Promise<void> GetFocused() { return FocusOn(*this); }
    // One hand at a time; with a duration it closes itself after that many seconds.
    void CreateTutorHand(std::optional<float> duration = std::nullopt) { CreateTutorHandOver(*this, duration); }
};
