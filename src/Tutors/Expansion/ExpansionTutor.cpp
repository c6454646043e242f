/*
 * Decides when the tutorial is due, builds its steps and holds the expansion they work on. Steps 2
 * and 3 both read ExpansionPos, so the camera and the hand go to the same place.
 */
#include "Tutors/Expansion/ExpansionTutor.h"

#include "Game.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapHome.h"
#include "Static/Settings.h"
#include "Tutors/Expansion/ExpansionTutorStep1.h"
#include "Tutors/Expansion/ExpansionTutorStep2.h"
#include "Tutors/Expansion/ExpansionTutorStep3.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

namespace {

engine::Vector3 ExpansionSearchStart()
{
    const Settings* settings = Game::Settings();
    // Without loaded settings the search starts from the default of a freshly made Settings.
    return settings != nullptr ? settings->EXPANSION_START_SEARCH_COORD : Settings{}.EXPANSION_START_SEARCH_COORD;
}

} // namespace

ExpansionTutor::ExpansionTutor() : AnchorPoint(ExpansionSearchStart()) {}

bool ExpansionTutor::WasTutor()
{
    // With three steps, a stored 2 still means unfinished, and 3 means done.
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) > 2;
}

bool ExpansionTutor::NeedTutor()
{
    const MapBase* map = Game::Map();
    return !WasTutor() && map != nullptr && map->IsHome() && map->IsFarm() && Game::Checks != nullptr
        && Game::Checks->IsExpansionsAvailableByLevel();
}

std::vector<std::unique_ptr<ComplexTutorStep>> ExpansionTutor::StepsFactory()
{
    // Each step keeps a reference to this tutor, so the tutor must outlive them.
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<ExpansionTutorStep1>(*this));
    steps.push_back(std::make_unique<ExpansionTutorStep2>(*this));
    steps.push_back(std::make_unique<ExpansionTutorStep3>(*this));
    return steps;
}

// Null when there is no map and also when the current map is of another type.
MapHome* ExpansionTutor::Home() { return dynamic_cast<MapHome*>(Game::Map()); }

bool ExpansionTutor::HaveExpansionsToBuy()
{
    const MapHome* home = Home();
    return home != nullptr && home->Expansions != nullptr && home->Expansions->NotAvailableExpansion() != nullptr;
}

MapHomeExpansion* ExpansionTutor::Expansion()
{
    if (!_expansion) {
        GetExpansionData();
    }
    return _expansion.Get();
}

engine::Vector3 ExpansionTutor::ExpansionPos()
{
    if (!_expansion) {
        GetExpansionData();
    }
    return _expansionPos;
}

void ExpansionTutor::GetExpansionData()
{
    const MapHome* home = Home();
    // Without a home map both fields keep their values, so ExpansionPos then returns the last
    // known position.
    if (home == nullptr || home->Expansions == nullptr) {
        return;
    }
    const auto [expansion, centre] = home->Expansions->GetClothestNotAvailableExpansion(AnchorPoint);
    // Handle and position are set together, so they describe the same expansion.
    _expansion = expansion;
    _expansionPos = centre;
}
