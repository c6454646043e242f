/*
 * Supplies the fourth flower event's scripts and joins its chapters to the flower character's
 * animations. Chapters 1 to 3 play an animation, then their phrases, then reopen the event window.
 * Chapter 4 is a scene between the archaeologist and his date, with two animations and no
 * reopening. The character is held by a handle throughout, since it can leave the map while a
 * chapter waits.
 */
#include "Tutors/Events/FW4Tutor.h"

#include "Map/MapObjects/Flower4Pers.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW4.h"
#include "User/Offers/Flowers/UserOfferFlowers4.h"
#include "User/Offers/UserOfferType.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

#include <exception>
#include <vector>

namespace {

using Phrase = FlowerWeekTutorHelpers::Phrase;
using Script = FlowerWeekTutorHelpers::Script;

// This chapter has no entry in FW4_CHAPTERS and is played by FW4LastChapter. The number also
// selects its first animation; the second is one higher, 5, which is not a chapter.
constexpr int FW4_LAST_CHAPTER = 4;

// Phrases follow the list and not the numbers in their keys, which may have gaps: 1, 3, 5, 6.
const Script FW4_OPENING{{"fw4_tutor_start_1", FW4Tutor::EMO_JOY, Phrase::CHARACTER},
    {"fw4_tutor_start_3", FW4Tutor::EMO_NORMAL, Phrase::CHARACTER}, {"fw4_tutor_start_5", FW4Tutor::EMO_NORMAL, Phrase::PLAYER},
    {"fw4_tutor_start_6", FW4Tutor::EMO_NORMAL, Phrase::CHARACTER}};

// The chapters the window is reopened after.
const std::vector<Script> FW4_CHAPTERS{
    {{"fw4_tutor_1_1", FW4Tutor::EMO_JOY, Phrase::CHARACTER}, {"fw4_tutor_1_2", FW4Tutor::EMO_JOY, Phrase::PLAYER},
        {"fw4_tutor_1_3", FW4Tutor::EMO_NORMAL, Phrase::CHARACTER}},
    {{"fw4_tutor_2_1", FW4Tutor::EMO_NORMAL, Phrase::PLAYER}, {"fw4_tutor_2_2", FW4Tutor::EMO_NORMAL, Phrase::CHARACTER},
        {"fw4_tutor_2_3", FW4Tutor::EMO_NORMAL, Phrase::PLAYER}},
    {{"fw4_tutor_3_1", FW4Tutor::EMO_NORMAL, Phrase::CHARACTER}, {"fw4_tutor_3_2", FW4Tutor::EMO_NORMAL, Phrase::CHARACTER}},
};

// Between the archaeologist (left) and his date (right); the player is not shown.
engine::Promise<void> FW4DatePhrase(const char* key, bool archaeologistSpeaks)
{
    // Calls Dialogue directly, because ShowDialogue can only pair the archaeologist with the
    // player. The archaeologist's picture is the joyful one for every phrase of the scene.
    return FW4Tutor::Dialogue(key,
        FlowerWeekTutorHelpers::CharacterPers(std::string(FW4Tutor::PERS) + "_" + FW4Tutor::EMO_JOY, FW4Tutor::PERS_NAME),
        FlowerWeekTutorHelpers::CharacterPers(FW4Tutor::SECOND_PERS, FW4Tutor::SECOND_PERS_NAME), archaeologistSpeaks);
}

// The handle is read at the moment of playing, so a character that vanished during an earlier
// phrase rejects the chapter instead of being used.
engine::Promise<void> FW4Animation(const engine::Handle<Flower4Pers>& pers, int chapter)
{
    Flower4Pers* shown = pers.Get();
    return shown != nullptr ? shown->PlayAnimByChapter(chapter) : FlowerWeekTutorHelpers::Rejected("No flower pers");
}

// Not waited for: a window that fails to open leaves the chapter's promise alone.
void FW4ReopenWindow()
{
    // The cast yields null for a missing offer as well as for one of another class, and then
    // nothing is opened.
    if (auto fourth = std::dynamic_pointer_cast<UserOfferFlowers4>(FW4Tutor::EventOffer())) {
        fourth->OpenWindow().Done([](OfferWindowFW4*) {}, [](const std::exception_ptr&) {});
    }
}

// The first animation ends before the date speaks. The second animation and the archaeologist's
// reply then start together, and the closing phrase waits until both are done.
engine::Promise<void> FW4LastChapter(const engine::Handle<Flower4Pers>& pers)
{
    return FW4Animation(pers, FW4_LAST_CHAPTER)
        .Then([] { return FW4DatePhrase("fw4_tutor_4_1", false); })
        .Then([pers] {
            return engine::Promise<void>::All({FW4Animation(pers, FW4_LAST_CHAPTER + 1), FW4DatePhrase("fw4_tutor_4_2", true)});
        })
        .Then([] { return FW4DatePhrase("fw4_tutor_4_3", false); });
}

} // namespace

FW4Tutor::FW4Tutor() : FlowerWeekTutorOf(KEY) { Begin(); }

engine::Promise<void> FW4Tutor::FirstTutor() { return FlowerWeekTutorHelpers::Play(FW4_OPENING, SayPhrase); }

void FW4Tutor::AssetsPreload()
{
    FlowerWeekTutorHelpers::Preload(needPreloading, {"vlublenniyarheolog_normal", "vlublenniyarheolog_radostniy"});
}

engine::Promise<void> FW4Tutor::ShowDialogue(const std::string& dialogue, bool showPlayerPers,
    const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue)
{
    if (EventOffer() == nullptr) {
        return FlowerWeekTutorHelpers::Rejected("[FW4Tutor] No offer for " + dialogue);
    }
    const FlowerWeekTutorHelpers::Pers archaeologist
        = FlowerWeekTutorHelpers::CharacterPers(std::string(PERS) + "_" + metaEmotion.value_or(EMO_NORMAL), PERS_NAME);
    return FlowerWeekTutorHelpers::Show(currentDialogue, dialogue, archaeologist, showPlayerPers, isLeftActive, asMonologue);
}

engine::Promise<void> FW4Tutor::TutorWindowByTask(int chapter)
{
    AssetsPreload();
    const engine::Handle<Flower4Pers> pers(GetFlowerPers());
    // Checked before the chapter number, so without the character even a chapter that has no
    // dialogue is rejected; with it, such a chapter resolves at once.
    if (!pers) {
        return FlowerWeekTutorHelpers::Rejected("No flower pers");
    }
    // Must come before the range check: the table holds three scripts, so chapter 4 would
    // otherwise count as out of range and resolve without its scene.
    if (chapter == FW4_LAST_CHAPTER) {
        return FW4LastChapter(pers);
    }
    if (chapter < 1 || chapter > static_cast<int>(FW4_CHAPTERS.size())) {
        return engine::Promise<void>::Resolved();
    }
    // Chapter 2, for example, plays animation 2, then the script at index 1, then reopens the
    // window. A rejection in either of the first two steps skips the reopening.
    return FW4Animation(pers, chapter)
        .Then([chapter] { return FlowerWeekTutorHelpers::Play(FW4_CHAPTERS[static_cast<std::size_t>(chapter) - 1], SayPhrase, true); })
        .Then([] { FW4ReopenWindow(); });
}

// The home farm's flower character may belong to another flower event; the cast then gives null,
// which TutorWindowByTask treats like a missing character.
Flower4Pers* FW4Tutor::GetFlowerPers() { return dynamic_cast<Flower4Pers*>(FlowerWeekTutorHelpers::HomeFlowerPers()); }

void FW4Tutor::SetPlayerPosition() { FlowerWeekTutorHelpers::SetPlayerPosition(GetFlowerPers(), {-1, 0}, false); }

std::shared_ptr<UserOfferFlowers> FW4Tutor::EventOffer()
{
    return std::dynamic_pointer_cast<UserOfferFlowers>(OffersController::GetOfferOfType(UserOfferType::FLOWERS4, false));
}

engine::Promise<OfferWindowFW2*> FW4Tutor::OpenEventWindow(const std::shared_ptr<UserOfferFlowers>& offer)
{
    return FlowerWeekTutorHelpers::OpenWindowOf<UserOfferFlowers4, OfferWindowFW2>(offer);
}
