/*
 * Switches the alarm object on or off by polling the current map for a helicopter pad with a
 * completed contract.
 */
#include "UI/HUD/EstateHelicopterAlarm.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/HelicopterMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/Utils.h"

namespace {

bool HelicopterHasCompletedContract()
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return false;
    }
    for (MapObject* object : map->MapObjects()) {
        if (dynamic_cast<HelicopterMapObjectProduction*>(object) == nullptr) {
            continue;
        }
        const auto* production = dynamic_cast<const UserMapObjectProduction*>(object->UserMapObject.get());
        // The first pad found decides, later ones are not looked at; a production of another type
        // counts as no finished contract.
        return production != nullptr && production->HasCompletedContract();
    }
    return false;
}

} // namespace

void EstateHelicopterAlarm::Check()
{
    if (Alarm) {
        Alarm->SetActive(HelicopterHasCompletedContract());
    }
}

void EstateHelicopterAlarm::OnEnable()
{
    // Enabling again replaces the timer instead of adding a second one.
    _timerSubscribe.Dispose();
    Check();
    _timerSubscribe = Utils::ForEachTime(CHECK_PERIOD, [this] { Check(); });
}

void EstateHelicopterAlarm::OnDisable() { _timerSubscribe.Dispose(); }
