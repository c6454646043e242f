#include "Tutors/Events/Meta5Tutor.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferMeta5.h"
#include "UI/Screens/Offers/Meta5/Meta5FrameTutor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"

#include <array>

namespace {

using Phrase = MetaEventTutor::Phrase;

// Two lines a chapter, chapters 1 to 5.
constexpr std::array<std::array<Phrase, 2>, 5> CHAPTERS{{
    {{{"meta5_tutor_1_1", Meta5Tutor::EMO_NORMAL, Meta5Tutor::CHARACTER}, {"meta5_tutor_1_2", Meta5Tutor::EMO_NORMAL, Meta5Tutor::CHARACTER}}},
    {{{"meta5_tutor_2_1", Meta5Tutor::EMO_JOY, Meta5Tutor::CHARACTER}, {"meta5_tutor_2_2", Meta5Tutor::EMO_JOY, Meta5Tutor::CHARACTER}}},
    {{{"meta5_tutor_3_1", Meta5Tutor::EMO_NORMAL, Meta5Tutor::CHARACTER}, {"meta5_tutor_3_2", Meta5Tutor::EMO_NORMAL, Meta5Tutor::PLAYER}}},
    {{{"meta5_tutor_4_1", Meta5Tutor::EMO_JOY, Meta5Tutor::CHARACTER}, {"meta5_tutor_4_2", Meta5Tutor::EMO_SAD, Meta5Tutor::CHARACTER}}},
    {{{"meta5_tutor_5_1", Meta5Tutor::EMO_JOY, Meta5Tutor::CHARACTER}, {"meta5_tutor_5_2", Meta5Tutor::EMO_JOY, Meta5Tutor::PLAYER}}},
}};

} // namespace

Meta5Tutor::Meta5Tutor() : MetaStageTutor(std::string(KEY), PERS)
{
    AssetsPreload({EMO_NORMAL, EMO_JOY, EMO_SAD, EMO_PENSIVE, EMO_SURPRISED});
}

MapObjectStoryOffer* Meta5Tutor::EventBuilding() const
{
    if (MapObjectStoryOfferMeta5* kept = mapObjectOffer.Get()) {
        return kept;
    }
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    return home != nullptr ? dynamic_cast<MapObjectStoryOfferMeta5*>(home->GetStoryOfferMapObject()) : nullptr;
}

void Meta5Tutor::KeepBuilding(MapObjectStoryOffer& building)
{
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
    if (auto* window = dynamic_cast<StoryOfferMeta5Window*>(_eventWindow.Get())) {
        window->SetControlsVisibility(true);
        window->ShowProducerReplica(0);
    }
    return engine::Promise<void>::Resolved();
}

std::vector<MetaEventTutor::Phrase> Meta5Tutor::OpeningPhrases() const
{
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
    if (chapter < 1 || chapter > static_cast<int>(CHAPTERS.size())) {
        return {};
    }
    const auto& lines = CHAPTERS[static_cast<std::size_t>(chapter - 1)];
    return {lines.begin(), lines.end()};
}
