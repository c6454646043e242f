/*
 * Supplies the new-year event's scripts and feeds them to the shared flower-week code. The
 * opening, the chapter ends and the week starts all pass through FW6Phrase, which carries the flag
 * that puts the elf in Santa's place. ShowDialogue turns that flag and the emotion into a portrait
 * and a name, then shows the phrase in the class's one dialogue window. The two window helpers
 * differ only in the table they hand to FW6Helper.
 */
#include "Tutors/Events/FW6Tutor.h"

#include "GameLogger.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6.h"
#include "User/Offers/Flowers/UserOfferFlowers6.h"
#include "User/Offers/UserOfferType.h"

#include <vector>

namespace {

using Phrase = FlowerWeekTutorHelpers::Phrase;
using Script = FlowerWeekTutorHelpers::Script;

constexpr const char* FW6_NEUTRAL = FW6Tutor::EMO_NEUTRAL;

const Script FW6_OPENING{{"offer_ny2_tut_1", FW6_NEUTRAL, Phrase::CHARACTER}, {"offer_ny2_tut_2", FW6_NEUTRAL, Phrase::PLAYER},
    {"fw6_tutor_start_3", FW6_NEUTRAL, Phrase::CHARACTER}};

// Weeks 1 to 4; the first week has no start dialogue.
const std::vector<Script> FW6_WEEK_STARTS{
    {},
    {{"ny2_dialog_start_2_1", FW6_NEUTRAL, Phrase::CHARACTER}, {"ny2_dialog_start_2_2", FW6_NEUTRAL, Phrase::PLAYER},
        {"ny2_dialog_start_2_3", FW6_NEUTRAL, Phrase::CHARACTER}},
    {{"ny2_dialog_start_3_1", FW6_NEUTRAL, Phrase::CHARACTER}, {"ny2_dialog_start_3_2", FW6_NEUTRAL, Phrase::PLAYER},
        {"ny2_dialog_start_3_3", FW6_NEUTRAL, Phrase::CHARACTER}},
    {{"ny2_dialog_start_4_1", FW6_NEUTRAL, Phrase::PLAYER}, {"ny2_dialog_start_4_2", FW6_NEUTRAL, Phrase::CHARACTER},
        {"ny2_dialog_start_4_3", FW6_NEUTRAL, Phrase::PLAYER}, {"ny2_dialog_start_4_4", FW6_NEUTRAL, Phrase::CHARACTER}},
};

// The second entry opens with the elf: its fourth field sets Elf, which is false wherever it is
// left out, so the player's answer has Santa on the right again.
const std::vector<Script> FW6_CHAPTERS{
    {{"ny2_dialog_end_1_1", FW6_NEUTRAL, Phrase::PLAYER}, {"ny2_dialog_end_1_2_fw6", FW6_NEUTRAL, Phrase::CHARACTER}},
    {{"ny2_dialog_end_2_1", FW6Tutor::EMO_ELF_SURPRISE, Phrase::CHARACTER, true}, {"ny2_dialog_end_2_2", FW6_NEUTRAL, Phrase::PLAYER}},
    {{"ny2_dialog_end_3_1", FW6_NEUTRAL, Phrase::CHARACTER}, {"ny2_dialog_end_3_2_fw6", FW6_NEUTRAL, Phrase::PLAYER}},
    {{"ny2_dialog_end_4_1", FW6_NEUTRAL, Phrase::CHARACTER}, {"ny2_dialog_end_4_2", FW6_NEUTRAL, Phrase::PLAYER},
        {"ny2_dialog_end_4_3", FW6_NEUTRAL, Phrase::CHARACTER}},
};

// Used instead of the inherited SayPhrase, which does not pass Elf on: the elf's phrase would then
// ask for the picture santa_surprise.
engine::Promise<void> FW6Phrase(const Phrase& phrase)
{
    return FW6Tutor::ShowDialogue(phrase.Key, true, phrase.Emotion, phrase.PlayerSpeaks, false, phrase.Elf);
}

engine::Promise<void> FW6Helper(const std::vector<Script>& scripts, int chapter)
{
    FW6Tutor::AssetsPreload();
    // Checked before the chapter, so week 1, whose start script is empty, is rejected too when
    // Santa is missing; with him it resolves at once.
    if (FW6Tutor::GetFlowerPers() == nullptr) {
        return FlowerWeekTutorHelpers::Rejected("No flower pers");
    }
    return FlowerWeekTutorHelpers::PlayChapter(scripts, chapter, FW6Phrase);
}

} // namespace

FW6Tutor::FW6Tutor() : FlowerWeekTutorOf(KEY) { Begin(); }

engine::Promise<void> FW6Tutor::FirstTutor() { return FlowerWeekTutorHelpers::Play(FW6_OPENING, FW6Phrase); }

void FW6Tutor::AssetsPreload() { FlowerWeekTutorHelpers::Preload(needPreloading, {"santa_neutral", "elff_surprise"}); }

engine::Promise<void> FW6Tutor::ShowDialogue(const std::string& dialogue, bool showPlayerPers,
    const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue, bool showElf)
{
    if (EventOffer() == nullptr) {
        return FlowerWeekTutorHelpers::Rejected("[FW6Tutor] No offer for " + dialogue);
    }
    // Gives santa_neutral without an emotion and elff_surprise for the elf's phrase, the two
    // pictures AssetsPreload caches. A script that uses another emotion needs its picture added
    // there to be cached early.
    const std::string picture = std::string(showElf ? ELF_PERS : PERS) + "_" + metaEmotion.value_or(EMO_NEUTRAL);
    const FlowerWeekTutorHelpers::Pers speaker
        = FlowerWeekTutorHelpers::CharacterPers(picture, showElf ? ELF_PERS_NAME : PERS_NAME);
    return FlowerWeekTutorHelpers::Show(currentDialogue, dialogue, speaker, showPlayerPers, isLeftActive, asMonologue);
}

engine::Promise<void> FW6Tutor::TutorWindowByTask(int chapter) { return FW6Helper(FW6_CHAPTERS, chapter); }

engine::Promise<void> FW6Tutor::TutorWindowByWeekStart(int chapter) { return FW6Helper(FW6_WEEK_STARTS, chapter); }

Flower6Pers* FW6Tutor::GetFlowerPers() { return dynamic_cast<Flower6Pers*>(FlowerWeekTutorHelpers::HomeFlowerPers()); }

// With Santa on cell (10, 7) the player goes to (10, 6), rotated.
void FW6Tutor::SetPlayerPosition() { FlowerWeekTutorHelpers::SetPlayerPosition(GetFlowerPers(), {0, -1}, true); }

std::shared_ptr<UserOfferFlowers> FW6Tutor::EventOffer()
{
    return std::dynamic_pointer_cast<UserOfferFlowers>(OffersController::GetOfferOfType(UserOfferType::FLOWERS_NY, false));
}

engine::Promise<OfferWindowFW2*> FW6Tutor::OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer)
{
    return FlowerWeekTutorHelpers::OpenWindowOf<UserOfferFlowers6, OfferWindowFW2>(offer);
}

// TutorStart calls this just before it rejects; the base version does nothing.
void FW6Tutor::OnNoPers() const { GameLogger::warning("No flower pers"); }
