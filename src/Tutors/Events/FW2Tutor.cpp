/*
 * Supplies the second flower event's phrases, pictures, offer and window type to the shared
 * flower-week code, which does the playing. The constructor hands over to the base through Begin,
 * and FirstTutor plays the opening script. TutorWindowByTask preloads the pictures and then plays
 * one chapter's script, with SayPhrase as the callback for a phrase.
 */
#include "Tutors/Events/FW2Tutor.h"

#include "Map/MapObjects/FlowerPers.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "User/Offers/Flowers/UserOfferFlowers2.h"

#include <vector>

namespace {

using Phrase = FlowerWeekTutorHelpers::Phrase;
using Script = FlowerWeekTutorHelpers::Script;

// An entry holds the text key, the emotion and the speaker, and the entries play in this order.
const Script FW2_OPENING{{"fw2_tutor_start_1", FW2Tutor::EMO_NORMAL, Phrase::CHARACTER},
    {"fw2_tutor_start_2", FW2Tutor::EMO_SAD, Phrase::CHARACTER}, {"fw2_tutor_start_3", FW2Tutor::EMO_SAD, Phrase::PLAYER},
    {"fw2_tutor_start_4", FW2Tutor::EMO_BROODING, Phrase::CHARACTER}};

// Kept in chapter order, so chapter 1 is the first element; inserting a script in the middle would
// shift the later chapters.
const std::vector<Script> FW2_CHAPTERS{
    {{"fw2_tutor_1_1", FW2Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw2_tutor_1_2", FW2Tutor::EMO_NORMAL, Phrase::CHARACTER}},
    {{"fw2_tutor_2_1", FW2Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw2_tutor_2_2", FW2Tutor::EMO_SURPRISED, Phrase::CHARACTER},
        {"fw2_tutor_2_3", FW2Tutor::EMO_SURPRISED, Phrase::PLAYER}},
    {{"fw2_tutor_3_1", FW2Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw2_tutor_3_2", FW2Tutor::EMO_JOY, Phrase::CHARACTER}},
    {{"fw2_tutor_4_1", FW2Tutor::EMO_JOY, Phrase::CHARACTER}, {"fw2_tutor_4_2", FW2Tutor::EMO_JOY, Phrase::CHARACTER}},
};

} // namespace

FW2Tutor::FW2Tutor() : FlowerWeekTutorOf(KEY) { Begin(); }

engine::Promise<void> FW2Tutor::FirstTutor() { return FlowerWeekTutorHelpers::Play(FW2_OPENING, SayPhrase); }

void FW2Tutor::AssetsPreload()
{
    // These names must match what ShowDialogue builds from PERS and an emotion, so a new emotion
    // needs its entry here too.
    FlowerWeekTutorHelpers::Preload(needPreloading, {"museum_neutral", "museum_sad", "museum_brooding", "museum_surprise", "museum_joy"});
}

engine::Promise<void> FW2Tutor::ShowDialogue(const std::string& dialogue, bool showPlayerPers,
    const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue)
{
    // The emotion picks the keeper's picture even when the player speaks: "joy" gives museum_joy,
    // and no emotion gives museum_neutral.
    const FlowerWeekTutorHelpers::Pers museum
        = FlowerWeekTutorHelpers::CharacterPers(std::string(PERS) + "_" + metaEmotion.value_or(EMO_NORMAL), PERS);
    return FlowerWeekTutorHelpers::Show(currentDialogue, dialogue, museum, showPlayerPers, isLeftActive, asMonologue);
}

engine::Promise<void> FW2Tutor::TutorWindowByTask(int chapter)
{
    AssetsPreload();
    return FlowerWeekTutorHelpers::PlayChapter(FW2_CHAPTERS, chapter, SayPhrase);
}

FlowerPers* FW2Tutor::GetFlowerPers() { return FlowerWeekTutorHelpers::HomeFlowerPers(); }

void FW2Tutor::SetPlayerPosition() { FlowerWeekTutorHelpers::SetPlayerPosition(GetFlowerPers(), {-1, 0}, false); }

std::shared_ptr<UserOfferFlowers> FW2Tutor::EventOffer() { return OffersController::GetOfferFlowers2(); }

engine::Promise<OfferWindowFW2*> FW2Tutor::OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer)
{
    return FlowerWeekTutorHelpers::OpenWindowOf<UserOfferFlowers2, OfferWindowFW2>(offer);
}
