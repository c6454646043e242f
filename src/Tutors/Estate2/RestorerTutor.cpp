/*
 * Decides whether the restorer's arrival is still due and supplies its single step; the saved
 * counter under TUTOR_KEY settles the first question.
 */
#include "Tutors/Estate2/RestorerTutor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Tutors/Estate2/RestorerTutorStep1.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

bool RestorerTutor::WasTutor()
{
    // Missing user data reads as not shown, so NeedTutor() then depends on the map alone.
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) > 0;
}

bool RestorerTutor::NeedTutor()
{
    const MapBase* map = Game::Map();
    return !WasTutor() && map != nullptr && map->IsHome() && map->IsFarm();
}

std::vector<std::unique_ptr<ComplexTutorStep>> RestorerTutor::StepsFactory()
{
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<RestorerTutorStep1>(*this));
    return steps;
}
