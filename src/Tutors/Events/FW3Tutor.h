#pragma once
// The third flower event's tutorial (the farm beauty): the opening cut scene
// of the flower-week tutors, and the helpers its window calls. The beauty's
// picture carries the number of weeks completed when a phrase is shown.

#include "Tutors/Events/FlowerWeekTutor.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>

class FlowerPers;
class OfferWindowFW2;
class UserOfferFlowers;

class FW3Tutor : public FlowerWeekTutorOf<FW3Tutor> {
public:
    static constexpr const char* KEY = "fw3_tutor";
    static constexpr const char* PERS = "missfarm";
    static constexpr const char* EMO_NORMAL = "normal";
    static constexpr const char* EMO_JOY = "joy";
    static constexpr const char* EMO_SAD = "sad";

    FW3Tutor();
    std::string ToString() const override { return "FW3Tutor"; }
    engine::Promise<void> FirstTutor() override;

    static void AssetsPreload();
    // Rejected, showing nothing, without the event's offer.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue);
    static engine::Promise<void> TutorWindowByTask(int chapter);
    static FlowerPers* GetFlowerPers();
    static void SetPlayerPosition();

    static std::shared_ptr<UserOfferFlowers> EventOffer();
    static engine::Promise<OfferWindowFW2*> OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer);
};
