#pragma once
// The second flower event's tutorial (the museum keeper): the opening cut
// scene of the flower-week tutors, and the helpers its window and the first
// three events' end call: the chapter dialogues after a finished week, a
// phrase of the keeper, and the player's character parked beside the keeper.

#include "Tutors/Events/FlowerWeekTutor.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>

class FlowerPers;
class OfferWindowFW2;
class UserOfferFlowers;

class FW2Tutor : public FlowerWeekTutorOf<FW2Tutor> {
public:
    static constexpr const char* KEY = "fw2_tutor";
    static constexpr const char* PERS = "museum";
    static constexpr const char* EMO_NORMAL = "neutral";
    static constexpr const char* EMO_JOY = "joy";
    static constexpr const char* EMO_SAD = "sad";
    static constexpr const char* EMO_BROODING = "brooding";
    static constexpr const char* EMO_SURPRISED = "surprise";

    FW2Tutor();
    std::string ToString() const override { return "FW2Tutor"; }
    engine::Promise<void> FirstTutor() override;

    static void AssetsPreload();
    // Resolved when the player dismisses the phrase; the default emotion without one.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue);
    // Chapters 1 to 4 have dialogues; any other resolves at once.
    static engine::Promise<void> TutorWindowByTask(int chapter);
    // The home farm's flower character of any event.
    static FlowerPers* GetFlowerPers();
    static void SetPlayerPosition();

    static std::shared_ptr<UserOfferFlowers> EventOffer();
    static engine::Promise<OfferWindowFW2*> OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer);
};
