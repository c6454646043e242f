/*
 * Holds the zoo keeper's scripts and fits the shared flower-week code to this event. The
 * constructor's Begin decides whether the opening runs; the base then calls back into the statics
 * here for the offer, the character, the portraits and the window. Scripts go through SayPhrase to
 * ShowDialogue, which adds the keeper's portrait and reuses the class's one dialogue window.
 * TutorWindowByTask plays a single chapter by the same path.
 */
#include "Tutors/Events/FW5Tutor.h"

#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW5.h"
#include "User/Offers/Flowers/UserOfferFlowers5.h"
#include "User/Offers/UserOfferType.h"

#include <vector>

namespace {

using Phrase = FlowerWeekTutorHelpers::Phrase;
using Script = FlowerWeekTutorHelpers::Script;

constexpr const char* FW5_JOY = FW5Tutor::EMO_JOY;

const Script FW5_OPENING{{"fw5_tutor_start_1", FW5_JOY, Phrase::CHARACTER}, {"fw5_tutor_start_2", FW5_JOY, Phrase::PLAYER},
    {"fw5_tutor_start_3", FW5_JOY, Phrase::CHARACTER}, {"fw5_tutor_start_4", FW5_JOY, Phrase::PLAYER}, {"fw5_tutor_start_5", FW5_JOY, Phrase::CHARACTER}};

// Chapter n is entry n - 1: chapter 2 plays fw5_tutor_2_1 to fw5_tutor_2_3, so the order of the
// entries matters.
const std::vector<Script> FW5_CHAPTERS{
    {{"fw5_tutor_1_1", FW5_JOY, Phrase::PLAYER}, {"fw5_tutor_1_2", FW5_JOY, Phrase::CHARACTER}},
    {{"fw5_tutor_2_1", FW5_JOY, Phrase::PLAYER}, {"fw5_tutor_2_2", FW5_JOY, Phrase::PLAYER}, {"fw5_tutor_2_3", FW5_JOY, Phrase::CHARACTER}},
    {{"fw5_tutor_3_1", FW5_JOY, Phrase::PLAYER}, {"fw5_tutor_3_2", FW5_JOY, Phrase::CHARACTER}},
    {{"fw5_tutor_4_1", FW5_JOY, Phrase::CHARACTER}, {"fw5_tutor_4_2", FW5_JOY, Phrase::PLAYER}, {"fw5_tutor_4_3", FW5_JOY, Phrase::CHARACTER}},
};

} // namespace

// Begin calls virtual methods overridden below the base, so it runs here and not in the base
// constructor, where those overrides could not be reached yet.
FW5Tutor::FW5Tutor() : FlowerWeekTutorOf(KEY) { Begin(); }

engine::Promise<void> FW5Tutor::FirstTutor() { return FlowerWeekTutorHelpers::Play(FW5_OPENING, SayPhrase); }

void FW5Tutor::AssetsPreload() { FlowerWeekTutorHelpers::Preload(needPreloading, {"smotritel_zooparka_radost"}); }

engine::Promise<void> FW5Tutor::ShowDialogue(const std::string& dialogue, bool showPlayerPers,
    const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue)
{
    if (EventOffer() == nullptr) {
        return FlowerWeekTutorHelpers::Rejected("[FW5Tutor] No offer for " + dialogue);
    }
    // Without an emotion the picture is smotritel_zooparka_radost, the one portrait AssetsPreload
    // caches.
    const FlowerWeekTutorHelpers::Pers keeper
        = FlowerWeekTutorHelpers::CharacterPers(std::string(PERS) + "_" + metaEmotion.value_or(EMO_JOY), PERS_NAME);
    return FlowerWeekTutorHelpers::Show(currentDialogue, dialogue, keeper, showPlayerPers, isLeftActive, asMonologue);
}

engine::Promise<void> FW5Tutor::TutorWindowByTask(int chapter)
{
    AssetsPreload();
    if (GetFlowerPers() == nullptr) {
        return FlowerWeekTutorHelpers::Rejected("No flower pers");
    }
    return FlowerWeekTutorHelpers::PlayChapter(FW5_CHAPTERS, chapter, SayPhrase);
}

Flower5Pers* FW5Tutor::GetFlowerPers() { return dynamic_cast<Flower5Pers*>(FlowerWeekTutorHelpers::HomeFlowerPers()); }

// With the keeper on cell (10, 7) the player goes to (9, 7), not rotated.
void FW5Tutor::SetPlayerPosition() { FlowerWeekTutorHelpers::SetPlayerPosition(GetFlowerPers(), {-1, 0}, false); }

std::shared_ptr<UserOfferFlowers> FW5Tutor::EventOffer()
{
    return std::dynamic_pointer_cast<UserOfferFlowers>(OffersController::GetOfferOfType(UserOfferType::FLOWERS5, false));
}

engine::Promise<OfferWindowFW2*> FW5Tutor::OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer)
{
    return FlowerWeekTutorHelpers::OpenWindowOf<UserOfferFlowers5, OfferWindowFW2>(offer);
}
