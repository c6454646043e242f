/*
 * Decides whether the grill bar's tutorial is due, builds its single step and finds the bar on the
 * map. Owning the bar is enough to make the tutorial due, whether it stands on the farm or still
 * lies in the store.
 */
#include "Tutors/Estate2/GrillBarTutor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectGrillBar.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "Tutors/Estate2/GrillBarTutorStep1.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <memory>

namespace {

std::shared_ptr<Entity> GrillBarEntity()
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr
        ? Game::Static->Entities->Get(GrillBarTutor::GRILL_BAR_MODEL_ID)
        : nullptr;
}

bool HasGrillBar(const MapBase& map)
{
    const std::shared_ptr<Entity> entity = GrillBarEntity();
    // Without static data or the entity there is nothing to look for, and the tutorial is not due.
    if (entity == nullptr) {
        return false;
    }
    const UserMapStore* store = Game::User != nullptr ? Game::User->Store.get() : nullptr;
    // Either place will do: no bar on the map but a store count of 1 gives true, while a missing
    // store counts as empty.
    return map.GetObjectByEntity(*entity) != nullptr || (store != nullptr && store->GetEntityCount(*entity) > 0);
}

} // namespace

bool GrillBarTutor::WasTutor()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) > 0;
}

bool GrillBarTutor::NeedTutor()
{
    const MapBase* map = Game::Map();
    return !WasTutor() && map != nullptr && map->IsHome() && map->IsFarm() && HasGrillBar(*map);
}

std::vector<std::unique_ptr<ComplexTutorStep>> GrillBarTutor::StepsFactory()
{
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<GrillBarTutorStep1>(*this));
    return steps;
}

MapObjectGrillBar* GrillBarTutor::GrillBar()
{
    const MapBase* map = Game::Map();
    // Null is a normal result here, since NeedTutor also passes with the bar only in the store;
    // callers must allow for it. The lookup is made anew on each call, so a bar placed later is
    // found.
    return map != nullptr ? map->GetByType<MapObjectGrillBar>() : nullptr;
}
