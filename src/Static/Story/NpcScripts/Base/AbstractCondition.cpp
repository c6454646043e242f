/*
 * Loads, saves and reads the parameters of a script condition, and finds the user-side object it
 * refers to on the current map.
 */
#include "Static/Story/NpcScripts/Base/AbstractCondition.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/json/Value.h"

void AbstractCondition::Create(const engine::json::Node* data)
{
    if (data != nullptr) {
        ParseData(*data);
    }
}

// Both flags are fixed here, whereas a command works them out from its name and object.
engine::json::Value AbstractCondition::Serialize() { return SerializePart(true, true); }

// Strict, unlike a command's integers: text that does not parse is not quietly accepted.
int AbstractCondition::IntParam(int i) const { return StoryParams::StrictInt(StringParam(i), i); }

float AbstractCondition::FloatParam(int i) const { return StoryParams::StrictFloat(StringParam(i), i); }

std::shared_ptr<UserMapObject> AbstractCondition::UserMapObject() const
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->UserMap()[ObjectId()] : nullptr;
}
