/*
 * Sends the walker to a random open object of one entity model. The model id is taken from a scene
 * object when an object id is set, or from "obj_type" in the data, and the choice of target uses
 * only the model id. Both factories draw anew, so repeated runs can end at different objects.
 */
#include "Static/Story/NpcScripts/Commands/GoToEntityModelIdCommandAction.h"

#include "Game.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"
#include "Static/Entities/Entity.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Map/UserMapObject.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <memory>
#include <string>
#include <vector>

const ActionType& GoToEntityModelIdCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

void GoToEntityModelIdCommandAction::SetObjectId(int id)
{
    // The base stores the id first, because MapObject() looks up the stored one.
    AbstractCommand::SetObjectId(id);
    const ::MapObject* object = MapObject();
    // An id that leads to no entity clears the model id, even one set before.
    EntityModelId = object != nullptr && object->UserMapObject != nullptr && object->UserMapObject->Entity != nullptr
        ? object->UserMapObject->Entity->ModelId
        : std::string();
}

void GoToEntityModelIdCommandAction::ParseData(const engine::json::Node& data)
{
    // The base may call SetObjectId for "obj" and overwrite the model id, so "obj_type" has to be
    // read afterwards. With "obj" 7 missing from the map and "obj_type" "oak", the result is still
    // "oak".
    AbstractCommand::ParseData(data);
    if (const auto type = data.Find("obj_type"); type && type->IsString()) {
        EntityModelId = std::string(type->GetString());
    }
}

engine::json::Value GoToEntityModelIdCommandAction::Serialize()
{
    engine::json::Value node = AbstractCommand::Serialize();
    if (!EntityModelId.empty()) {
        node["obj_type"] = EntityModelId;
    }
    return node;
}

::MapObject* GoToEntityModelIdCommandAction::ChooseObject(const BaseCommandController& controller) const
{
    const ::MapObject* walker = WalkerObject(controller);
    // A walker is matched with objects of its own map; the current map serves only when there is
    // no walker.
    const MapBase* map = walker != nullptr ? walker->Container() : Game::Map();
    if (map == nullptr || EntityModelId.empty()) {
        return nullptr;
    }
    std::vector<::MapObject*> open = map->GetAllByEntityModelId(EntityModelId);
    // An object without a user map object skips the removal test but must still pass the other
    // two.
    std::erase_if(open, [](const ::MapObject* object) {
        return (object->UserMapObject != nullptr && object->UserMapObject->IsRemoved) || object->Alpha() < 1.0f
            || MapObjectLockKeysComponent::HasKeys(*object);
    });
    if (open.empty()) {
        return nullptr;
    }
    // The bounds are the first and last index, 0 and 2 for three objects; the check above keeps
    // the upper one from becoming -1.
    return open[static_cast<std::size_t>(NPCScripts::Random(0, static_cast<int>(open.size()) - 1))];
}

std::shared_ptr<NPCCommandBase> GoToEntityModelIdCommandAction::commandFactory(BaseCommandController& controller)
{
    const ::MapObject* target = ChooseObject(controller);
    return target != nullptr ? std::make_shared<NPCGoToCommand>(controller, shared_from_this(), *target) : nullptr;
}

std::shared_ptr<NPCCommandBase> GoToEntityModelIdCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    if (const ::MapObject* target = ChooseObject(controller)) {
        PutWalkerOnPathTo(controller, *target);
    }
    return nullptr;
}
