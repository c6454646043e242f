#pragma once
// The fifth flower event's tutorial (the zoo keeper): the opening cut scene
// of the flower-week tutors, and the helpers its window calls.

#include "Map/MapObjects/Flower5Pers.h"
#include "Tutors/Events/FlowerWeekTutor.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>

class OfferWindowFW2;
class UserOfferFlowers;

class FW5Tutor : public FlowerWeekTutorOf<FW5Tutor> {
public:
    static constexpr const char* KEY = "fw5_tutor";
    static constexpr const char* PERS = "smotritel_zooparka";
    static constexpr const char* PERS_NAME = "ecologist";
    static constexpr const char* EMO_JOY = "radost";

    FW5Tutor();
    std::string ToString() const override { return "FW5Tutor"; }
    engine::Promise<void> FirstTutor() override;

    static void AssetsPreload();
    // Rejected, showing nothing, without the event's offer.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue);
    // Rejected without the zoo keeper on the farm.
    static engine::Promise<void> TutorWindowByTask(int chapter);
    static Flower5Pers* GetFlowerPers();
    static void SetPlayerPosition();

    static std::shared_ptr<UserOfferFlowers> EventOffer();
    static engine::Promise<OfferWindowFW2*> OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer);
};
