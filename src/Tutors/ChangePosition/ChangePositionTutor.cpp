/*
 * Decides whether the building-move tutorial is due, supplies its three steps and finds the
 * building to point at. NeedTutor is the gate and counts MapObjectProduction objects, built or
 * not, whereas FindClosestMapObject wants a movable, finished one. The gate can therefore pass
 * with no building to show, and the step that needs one then rejects. Player keeps its handle
 * between calls, and the rest is read from the Game services each time.
 */
#include "Tutors/ChangePosition/ChangePositionTutor.h"

#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Entities/Entity.h"
#include "Static/Settings.h"
#include "Tutors/ChangePosition/ChangePositionTutorStep1PC.h"
#include "Tutors/ChangePosition/ChangePositionTutorStep1Phone.h"
#include "Tutors/ChangePosition/ChangePositionTutorStep2PC.h"
#include "Tutors/TutorPersHold.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Fields are ruled out explicitly, and an object without a user model counts as not movable.
bool IsMovableBuiltProduction(const MapObject* object)
{
    if (dynamic_cast<const MapObjectProductionAbstract*>(object) == nullptr || dynamic_cast<const MapObjectField*>(object) != nullptr) {
        return false;
    }
    const UserMapObject* model = object->UserMapObject.get();
    return model != nullptr && !model->IsUnderConstruction() && model->CanMove();
}

std::int64_t SquaredCellDistance(IsoCell a, IsoCell b)
{
    // Widened before subtracting so that int coordinates cannot overflow the difference; no square
    // root is needed just to compare. Cells (5, 7) and (2, 3) give 9 + 16 = 25.
    const std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
    const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
    return dx * dx + dy * dy;
}

} // namespace

bool ChangePositionTutor::WasTutor()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // The setting counts finished steps, so 2 still means unfinished and 3, the value of
    // STEPS_COUNT, means done.
    return settings != nullptr && settings->GetInt(TUTOR_KEY) > 2;
}

int ChangePositionTutor::PRODUCTION_MIN_COUNT()
{
    const ::Settings* settings = Game::Settings();
    // Without loaded settings the default of a fresh Settings object applies.
    return settings != nullptr ? settings->CHANGE_POSITION_TUTOR_NEED_PROD : ::Settings{}.CHANGE_POSITION_TUTOR_NEED_PROD;
}

MapHome* ChangePositionTutor::Home()
{
    return TutorPersHold::OwnHomeMap();
}

bool ChangePositionTutor::NeedTutor()
{
    MapHome* home = Home();
    if (WasTutor() || home == nullptr || !home->IsFarm() || Game::Checks == nullptr
        || !Game::Checks->IsTutorChangePositionAvailableByLevel()) {
        return false;
    }
    const std::vector<MapObject*> objects = home->MapObjects();
    const auto productions = std::count_if(objects.begin(), objects.end(),
        [](const MapObject* object) { return dynamic_cast<const MapObjectProduction*>(object) != nullptr; });
    return productions >= PRODUCTION_MIN_COUNT();
}

MapObjectPersComponent* ChangePositionTutor::Player()
{
    // An empty handle is looked up again, so a call made before the map exists does not spoil
    // later ones.
    if (!_player) {
        MapHome* home = Home();
        _player = home != nullptr ? home->Player : engine::Handle<MapObject>{};
    }
    const MapObject* player = _player.Get();
    return player != nullptr ? player->GetMapComponent<MapObjectPersComponent>() : nullptr;
}

MapObject* ChangePositionTutor::FindClosestMapObject()
{
    MapHome* home = Home();
    MapObjectPersComponent* player = Player();
    if (home == nullptr || player == nullptr) {
        return nullptr;
    }
    const IsoCell from = player->MapObject->Position();
    MapObject* closest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (MapObject* object : home->MapObjects()) {
        // Strictly nearer only: among equals the map's own order decides.
        if (IsMovableBuiltProduction(object) && SquaredCellDistance(object->Position(), from) < best) {
            best = SquaredCellDistance(object->Position(), from);
            closest = object;
        }
    }
    if (closest != nullptr) {
        const Entity* entity = closest->UserMapObject->Entity.get();
        // Each successful search sends this log, so a caller should keep the result instead of
        // searching again.
        ServerLogs::SendTutorPosChooseObjectLog(closest->Id(), entity != nullptr ? entity->Id : 0);
    }
    return closest;
}

std::vector<std::unique_ptr<ComplexTutorStep>> ChangePositionTutor::StepsFactory()
{
    // The number of steps must agree with STEPS_COUNT and with the limit in WasTutor.
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<ChangePositionTutorStep1PC>(*this));
    steps.push_back(std::make_unique<ChangePositionTutorStep2PC>(*this));
    steps.push_back(std::make_unique<ChangePositionTutorStep1Phone>(*this));
    return steps;
}
