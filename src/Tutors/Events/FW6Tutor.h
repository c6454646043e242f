#pragma once
// The new-year flower event's tutorial (Santa, with his elf): the opening cut
// scene of the flower-week tutors, and the helpers its window and offer call:
// the chapter dialogues after a finished week and the dialogues at a week's start.

#include "Map/MapObjects/Flower6Pers.h"
#include "Tutors/Events/FlowerWeekTutor.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>

class OfferWindowFW2;
class UserOfferFlowers;

class FW6Tutor : public FlowerWeekTutorOf<FW6Tutor> {
public:
    static constexpr const char* KEY = "fw_ny_tutor";
    static constexpr const char* PERS = "santa";
    static constexpr const char* PERS_NAME = "santa";
    static constexpr const char* ELF_PERS = "elff";
    static constexpr const char* ELF_PERS_NAME = "elff";
    static constexpr const char* EMO_NEUTRAL = "neutral";
    static constexpr const char* EMO_ELF_HAPPY = "happy";
    static constexpr const char* EMO_ELF_SAD = "sad";
    static constexpr const char* EMO_ELF_SURPRISE = "surprise";
    static constexpr const char* EMO_ELF_THINKING = "thinking";
    static constexpr const char* EMO_ELF_UNSATISFIED = "unsatisfied";

    FW6Tutor();
    std::string ToString() const override { return "FW6Tutor"; }
    engine::Promise<void> FirstTutor() override;

    static void AssetsPreload();
    // Santa, or the elf with `showElf`; rejected, showing nothing, without the event's offer.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue, bool showElf = false);
    // Both rejected without Santa on the farm; only chapters (weeks) with a script show anything.
    static engine::Promise<void> TutorWindowByTask(int chapter);
    static engine::Promise<void> TutorWindowByWeekStart(int chapter);
    static Flower6Pers* GetFlowerPers();
    static void SetPlayerPosition();

    static std::shared_ptr<UserOfferFlowers> EventOffer();
    static engine::Promise<OfferWindowFW2*> OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer);

protected:
    void OnNoPers() const override;
};
