/*
 * Supplies the sixth event's building, window, help screen and phrases to the steps that
 * MetaStageTutor calls for. The window's controls are hidden on opening and return only after the
 * help screen and the unlocking of the first item, with input locked during that unlocking.
 */
#include "Tutors/Events/Meta6Tutor.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferMeta6.h"
#include "UI/Screens/Offers/Meta6/Meta6FrameTutor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"

Meta6Tutor::Meta6Tutor() : MetaStageTutor(std::string(KEY), PERS)
{
    AssetsPreload({EMO_NORMAL, EMO_SAD, EMO_PENSIVE, EMO_SURPRISED});
}

MapObjectStoryOffer* Meta6Tutor::EventBuilding() const
{
    // Null off a home map, and also when the story building there belongs to another event.
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    return home != nullptr ? dynamic_cast<MapObjectStoryOfferMeta6*>(home->GetStoryOfferMapObject()) : nullptr;
}

AbstractWindow* Meta6Tutor::OpenEventWindow()
{
    StoryOfferMeta6Window* window = StoryOfferMeta6Window::Of();
    if (window != nullptr) {
        window->SetControlsVisibility(false);
    }
    return window;
}

engine::Promise<void> Meta6Tutor::OpenHelpScreen() { return Meta6FrameTutor::Of(); }

engine::Promise<void> Meta6Tutor::AfterHelpScreen()
{
    auto* window = dynamic_cast<StoryOfferMeta6Window*>(_eventWindow.Get());
    // Leaves before the lock is taken, so a closed window cannot leave input locked.
    if (window == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    LockInput(true);
    // Finally runs whether the unlocking succeeds or fails, so either way the controls return and
    // input opens. The window is looked up again because it may have closed meanwhile; the
    // captured pointer is not reused.
    return window->UnlockItem(0).Finally(Guarded([this] {
        if (auto* shown = dynamic_cast<StoryOfferMeta6Window*>(_eventWindow.Get())) {
            shown->SetControlsVisibility(true);
        }
        LockInput(false);
        return engine::Promise<void>::Resolved();
    }));
}

std::vector<MetaEventTutor::Phrase> Meta6Tutor::OpeningPhrases() const
{
    // The emotion belongs to the circus director's portrait, also in the player's phrases: the
    // fourth shows "circus_director_pensive" while the player speaks.
    return {{"meta6_tutor_start_1", EMO_SAD, CHARACTER}, {"meta6_tutor_start_2", EMO_SAD, PLAYER},
        {"meta6_tutor_start_3", EMO_PENSIVE, CHARACTER}, {"meta6_tutor_start_4", EMO_PENSIVE, PLAYER}};
}

std::vector<MetaEventTutor::Phrase> Meta6Tutor::WindowPhrases() const
{
    return {{"meta6_tutor_window_1", EMO_SURPRISED, CHARACTER}, {"meta6_tutor_window_2", EMO_SURPRISED, PLAYER}};
}

std::vector<MetaEventTutor::Phrase> Meta6Tutor::ChapterPhrases(int chapter) const
{
    // Chapters differ in length, from three phrases in 1 to 3 down to one in 5; any other number
    // gives an empty list, which PlayPhrases treats as already finished.
    switch (chapter) {
    case 1:
        return {{"meta6_tutor_1_1", EMO_NORMAL, CHARACTER}, {"meta6_tutor_1_2", EMO_SURPRISED, PLAYER},
            {"meta6_tutor_1_3", EMO_SURPRISED, PLAYER}};
    case 2:
        return {{"meta6_tutor_2_1", EMO_PENSIVE, CHARACTER}, {"meta6_tutor_2_2", EMO_PENSIVE, PLAYER},
            {"meta6_tutor_2_3", EMO_SURPRISED, CHARACTER}};
    case 3:
        return {{"meta6_tutor_3_1", EMO_NORMAL, CHARACTER}, {"meta6_tutor_3_2", EMO_NORMAL, PLAYER},
            {"meta6_tutor_3_3", EMO_NORMAL, CHARACTER}};
    case 4:
        return {{"meta6_tutor_4_1", EMO_NORMAL, CHARACTER}, {"meta6_tutor_4_2", EMO_NORMAL, PLAYER}};
    case 5:
        return {{"meta6_tutor_5_1", EMO_NORMAL, CHARACTER}};
    default:
        return {};
    }
}
