#pragma once
// The fourth flower event's tutorial (the archaeologist, whose date is built
// week by week): the opening cut scene of the flower-week tutors, and the
// helpers its window calls. A chapter's dialogue follows the building's
// chapter animation and reopens the window, except for the last, which the
// archaeologist and his date speak together.

#include "Map/MapObjects/Flower4Pers.h"
#include "Tutors/Events/FlowerWeekTutor.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>

class OfferWindowFW2;
class UserOfferFlowers;

class FW4Tutor : public FlowerWeekTutorOf<FW4Tutor> {
public:
    static constexpr const char* KEY = "fw4_tutor";
    static constexpr const char* PERS = "vlublenniyarheolog";
    static constexpr const char* PERS_NAME = "roni";
    static constexpr const char* EMO_NORMAL = "normal";
    static constexpr const char* EMO_JOY = "radostniy";
    // The date who speaks in the last chapter.
    static constexpr const char* SECOND_PERS = "mila2_normal";
    static constexpr const char* SECOND_PERS_NAME = "mila";

    FW4Tutor();
    std::string ToString() const override { return "FW4Tutor"; }
    engine::Promise<void> FirstTutor() override;

    static void AssetsPreload();
    // Rejected, showing nothing, without the event's offer.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue);
    // Rejected without the archaeologist on the farm.
    static engine::Promise<void> TutorWindowByTask(int chapter);
    static Flower4Pers* GetFlowerPers();
    static void SetPlayerPosition();

    static std::shared_ptr<UserOfferFlowers> EventOffer();
    static engine::Promise<OfferWindowFW2*> OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer);
};
