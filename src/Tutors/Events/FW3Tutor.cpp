/*
 * Supplies the third flower event's scripts, pictures, offer and window to the shared flower-week
 * code. It follows the same path as the second event's tutor, from Begin to the opening and from
 * TutorWindowByTask to a chapter. The difference lies in ShowDialogue, which needs the live offer
 * to choose the picture.
 */
#include "Tutors/Events/FW3Tutor.h"

#include "Map/MapObjects/FlowerPers.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW3.h"
#include "User/Offers/Flowers/UserOfferFlowers3.h"

#include <vector>

namespace {

using Phrase = FlowerWeekTutorHelpers::Phrase;
using Script = FlowerWeekTutorHelpers::Script;

// The two speakers take turns, beginning and ending with the beauty, who turns joyful only in the
// last phrase.
const Script FW3_OPENING{{"fw3_tutor_start_1", FW3Tutor::EMO_NORMAL, Phrase::CHARACTER},
    {"fw3_tutor_start_2", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw3_tutor_start_3", FW3Tutor::EMO_NORMAL, Phrase::CHARACTER},
    {"fw3_tutor_start_4", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw3_tutor_start_5", FW3Tutor::EMO_JOY, Phrase::CHARACTER}};

// In chapter order from chapter 1. The beauty answers only at the end of chapters 2 and 4; in 1
// and 3 the player alone speaks.
const std::vector<Script> FW3_CHAPTERS{
    {{"fw3_tutor_1_1", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw3_tutor_1_2", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}},
    {{"fw3_tutor_2_1", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw3_tutor_2_2", FW3Tutor::EMO_NORMAL, Phrase::PLAYER},
        {"fw3_tutor_2_3", FW3Tutor::EMO_NORMAL, Phrase::CHARACTER}},
    {{"fw3_tutor_3_1", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw3_tutor_3_2", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}},
    {{"fw3_tutor_4_1", FW3Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw3_tutor_4_2", FW3Tutor::EMO_JOY, Phrase::PLAYER},
        {"fw3_tutor_4_3", FW3Tutor::EMO_JOY, Phrase::CHARACTER}},
};

} // namespace

FW3Tutor::FW3Tutor() : FlowerWeekTutorOf(KEY) { Begin(); }

engine::Promise<void> FW3Tutor::FirstTutor() { return FlowerWeekTutorHelpers::Play(FW3_OPENING, SayPhrase); }

void FW3Tutor::AssetsPreload()
{
    FlowerWeekTutorHelpers::Preload(needPreloading, {"missfarm_normal", "missfarm_sad", "missfarm_joy"});
}

engine::Promise<void> FW3Tutor::ShowDialogue(const std::string& dialogue, bool showPlayerPers,
    const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue)
{
    const std::shared_ptr<UserOfferFlowers> offer = EventOffer();
    // The picture's name needs the offer's week count, so without an offer there is nothing to
    // show; the rejection also stops the script that asked for the phrase.
    if (offer == nullptr) {
        return FlowerWeekTutorHelpers::Rejected("[FW3Tutor] No offer for " + dialogue);
    }
    // With two weeks completed, "joy" gives missfarm2_joy and no emotion gives missfarm2_normal.
    // The count is read at each phrase, so the picture follows the offer's progress. The second
    // argument of CharacterPers stays plain missfarm.
    const std::string picture
        = std::string(PERS) + std::to_string(offer->CompletedWeeksCount()) + "_" + metaEmotion.value_or(EMO_NORMAL);
    return FlowerWeekTutorHelpers::Show(currentDialogue, dialogue, FlowerWeekTutorHelpers::CharacterPers(picture, PERS),
        showPlayerPers, isLeftActive, asMonologue);
}

engine::Promise<void> FW3Tutor::TutorWindowByTask(int chapter)
{
    AssetsPreload();
    return FlowerWeekTutorHelpers::PlayChapter(FW3_CHAPTERS, chapter, SayPhrase);
}

FlowerPers* FW3Tutor::GetFlowerPers() { return FlowerWeekTutorHelpers::HomeFlowerPers(); }

void FW3Tutor::SetPlayerPosition() { FlowerWeekTutorHelpers::SetPlayerPosition(GetFlowerPers(), {-1, 0}, false); }

std::shared_ptr<UserOfferFlowers> FW3Tutor::EventOffer() { return OffersController::GetOfferFlowers3(); }

// The template names the concrete offer class, while the window is handed back as OfferWindowFW2,
// the same type the second event's tutor returns.
engine::Promise<OfferWindowFW2*> FW3Tutor::OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer)
{
    return FlowerWeekTutorHelpers::OpenWindowOf<UserOfferFlowers3, OfferWindowFW2>(offer);
}
