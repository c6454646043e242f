/*
 * Decides when the cat's tutorial is due, orders its two steps and answers their questions about
 * the cat. Both steps reach the cat through Pet, which caches it in a handle, and the first one
 * polls IsPetFed to learn when to end.
 */
#include "Tutors/Estate2/EstateCatTutor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectPet.h"
#include "Tutors/Estate2/EstateCatStep1.h"
#include "Tutors/Estate2/EstateCatStep2.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <stdexcept>

bool EstateCatTutor::WasTutor()
{
    // The bound matches the two steps: a stored 1 still leaves the tutorial due, and 2 counts as
    // shown.
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) > 1;
}

bool EstateCatTutor::NeedTutor()
{
    const MapBase* map = Game::Map();
    return !WasTutor() && map != nullptr && map->IsHome() && map->IsFarm() && map->GetObjectByEntityModelId(CAT_MODEL_ID) != nullptr;
}

std::vector<std::unique_ptr<ComplexTutorStep>> EstateCatTutor::StepsFactory()
{
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<EstateCatStep1>(*this));
    steps.push_back(std::make_unique<EstateCatStep2>(*this));
    return steps;
}

engine::Promise<void> EstateCatTutor::Init()
{
    return Pet() != nullptr ? engine::Promise<void>::Resolved()
                            : engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no estate cat")));
}

MapObjectPet* EstateCatTutor::Pet()
{
    if (!_pet) {
        const MapBase* map = Game::Map();
        // The cast also gives null for an object with the right model id but another class.
        // NeedTutor tests the id alone, so Init can still reject in that case.
        _pet = map != nullptr ? dynamic_cast<MapObjectPet*>(map->GetObjectByEntityModelId(CAT_MODEL_ID)) : nullptr;
    }
    return _pet.Get();
}

bool EstateCatTutor::IsPetFed()
{
    const MapObjectPet* pet = Pet();
    const UserMapObjectProduction* feeding = pet != nullptr ? pet->ProductionModel() : nullptr;
    // A completed contract counts as well as a running one, so a feeding that ends between two
    // checks is not missed.
    return feeding != nullptr && (feeding->HasCompletedContract() || feeding->IsAnyRunning());
}
