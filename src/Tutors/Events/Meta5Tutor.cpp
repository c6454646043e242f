/*
 * Supplies the fifth event's building, window, help screen and phrases to the steps that
 * MetaStageTutor calls for. The window opens with its controls hidden, and they come back only
 * after the help screen, so the two window steps belong together.
 */
#include "Tutors/Events/Meta5Tutor.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferMeta5.h"
#include "UI/Screens/Offers/Meta5/Meta5FrameTutor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"

Meta5Tutor::Meta5Tutor() : MetaStageTutor(std::string(KEY), PERS)
{
    AssetsPreload({EMO_NORMAL, EMO_JOY, EMO_SAD, EMO_PENSIVE, EMO_SURPRISED});
}

MapObjectStoryOffer* Meta5Tutor::EventBuilding() const
{
    // The kept building wins over a map lookup; the map is asked only while the handle yields
    // nothing.
    if (MapObjectStoryOfferMeta5* kept = mapObjectOffer.Get()) {
        return kept;
    }
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    return home != nullptr ? dynamic_cast<MapObjectStoryOfferMeta5*>(home->GetStoryOfferMapObject()) : nullptr;
}

void Meta5Tutor::KeepBuilding(MapObjectStoryOffer& building)
{
    // A building of another type casts to null, which empties the handle and sends EventBuilding
    // back to the map.
    mapObjectOffer = dynamic_cast<MapObjectStoryOfferMeta5*>(&building);
}

AbstractWindow* Meta5Tutor::OpenEventWindow()
{
    StoryOfferMeta5Window* window = StoryOfferMeta5Window::Of();
    if (window != nullptr) {
        window->SetControlsVisibility(false);
    }
    return window;
}

engine::Promise<void> Meta5Tutor::OpenHelpScreen() { return Meta5FrameTutor::Of(); }

engine::Promise<void> Meta5Tutor::AfterHelpScreen()
{
    // The window may have closed during the help screen. The cast then gives null and the step
    // still resolves, so the tutorial can go on.
    if (auto* window = dynamic_cast<StoryOfferMeta5Window*>(_eventWindow.Get())) {
        window->SetControlsVisibility(true);
        window->ShowProducerReplica(0);
    }
    return engine::Promise<void>::Resolved();
}

std::vector<MetaEventTutor::Phrase> Meta5Tutor::OpeningPhrases() const
{
    // The emotion picks the director's portrait even when the player speaks: the second phrase
    // keeps "rejiser_joy" on screen while the player talks.
    return {{"meta5_tutor_start_1", EMO_JOY, CHARACTER}, {"meta5_tutor_start_2", EMO_JOY, PLAYER},
        {"meta5_tutor_start_3", EMO_PENSIVE, CHARACTER}};
}

std::vector<MetaEventTutor::Phrase> Meta5Tutor::WindowPhrases() const
{
    return {{"meta5_tutor_window_1", EMO_SAD, CHARACTER}, {"meta5_tutor_window_2", EMO_SAD, CHARACTER},
        {"meta5_tutor_window_3", EMO_PENSIVE, PLAYER}, {"meta5_tutor_window_4", EMO_JOY, CHARACTER}};
}

std::vector<MetaEventTutor::Phrase> Meta5Tutor::ChapterPhrases(int chapter) const
{
    switch (chapter) {
    case 1:
        return {{"meta5_tutor_1_1", EMO_NORMAL, CHARACTER}, {"meta5_tutor_1_2", EMO_NORMAL, CHARACTER}};
    case 2:
        return {{"meta5_tutor_2_1", EMO_JOY, CHARACTER}, {"meta5_tutor_2_2", EMO_JOY, CHARACTER}};
    case 3:
        return {{"meta5_tutor_3_1", EMO_NORMAL, CHARACTER}, {"meta5_tutor_3_2", EMO_NORMAL, PLAYER}};
    case 4:
        return {{"meta5_tutor_4_1", EMO_JOY, CHARACTER}, {"meta5_tutor_4_2", EMO_SAD, CHARACTER}};
    case 5:
        return {{"meta5_tutor_5_1", EMO_JOY, CHARACTER}, {"meta5_tutor_5_2", EMO_JOY, PLAYER}};
    default:
        // A chapter outside 1 to 5 has no phrases, and PlayPhrases resolves at once for an empty
        // list.
        return {};
    }
}
