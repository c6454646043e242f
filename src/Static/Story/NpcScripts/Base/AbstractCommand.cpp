/*
 * Gives script steps their shared frame: binding to a node, saving, choosing between normal and
 * forced running, and helpers for derived steps. getCommand is the entry for a controller and
 * calls one of two virtual factories, both of which build nothing unless overridden. The walker
 * helpers act on the controller's character, while the animation helpers work on the step's own
 * object or the player.
 */
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectLocation.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Map/RolePlayer/Commands/NPCCommandBase.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/ScriptCommand.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/ActionType.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/json/Value.h"

#include <stdexcept>
#include <string>

std::shared_ptr<AbstractCommand> AbstractCommand::Create(::ScriptCommand* node, const engine::json::Node* data)
{
    ScriptCommand = node;
    if (data != nullptr) {
        ParseData(*data);
    }
    // Needs an object already owned by a shared_ptr; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    return shared_from_this();
}

engine::json::Value AbstractCommand::Serialize()
{
    const MapBase* map = Game::Map();
    const ::MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    // With no map or player there is nothing to compare with, so the object id is written.
    return SerializePart(!IsDefaultName(), player == nullptr || player->Id() != ObjectId());
}

std::shared_ptr<NPCCommandBase> AbstractCommand::getCommand(BaseCommandController& controller)
{
    const NPCScript* script = ScriptCommand != nullptr ? ScriptCommand->Script : nullptr;
    // A script that runs without end has no final state to jump to, so it keeps its normal
    // commands even during a skip. A command without a node or script counts as one that ends.
    const bool forced = AbstractAction::Skip().Value() != nullptr && (script == nullptr || !script->IsInfinity());
    try {
        // The strict parameter readers throw std::invalid_argument from inside the factories.
        // Other exception types pass through to the caller.
        return forced ? forceCommandFactory(controller) : commandFactory(controller);
    } catch (const std::invalid_argument& error) {
        // A step with a bad parameter is over, as one of an unknown kind.
        GameLogger::error("[AbstractCommand] " + std::string(Type().Type) + " : " + Name() + ": " + error.what());
        return nullptr;
    }
}

::MapObject* AbstractCommand::MapObject() const { return dynamic_cast<MapObjectLocation*>(NPCScriptPart::MapObject()); }

bool AbstractCommand::BoolParam(int i) const
{
    const std::string text = StringParam(i);
    // Empty text is false without being parsed. Of the integers only 1 is true, so "0" and "2"
    // both give false.
    return !text.empty() && StoryParams::StrictInt(text, i) == 1;
}

MapObjectPersComponent* AbstractCommand::Walker(const BaseCommandController& controller) { return controller.PersComponent; }

::MapObject* AbstractCommand::WalkerObject(const BaseCommandController& controller)
{
    const MapObjectPersComponent* walker = Walker(controller);
    return walker != nullptr ? walker->MapObject : nullptr;
}

void AbstractCommand::PutWalker(const BaseCommandController& controller, IsoCell cell)
{
    if (::MapObject* object = WalkerObject(controller)) {
        object->SetPosition(cell, true, true);
    }
}

void AbstractCommand::PutWalkerAtPathEnd(const BaseCommandController& controller, const std::optional<std::vector<IsoCell>>& path)
{
    // No path and an empty path both leave the walker where it stands; the check also guards
    // back(), which is undefined on an empty vector.
    if (path && !path->empty()) {
        PutWalker(controller, path->back());
    }
}

void AbstractCommand::PutWalkerOnPathTo(const BaseCommandController& controller, const ::MapObject& target)
{
    const MapObjectPersComponent* walker = Walker(controller);
    const PlayerMoveLogic* logic = walker != nullptr ? walker->MovableLogic() : nullptr;
    if (logic != nullptr) {
        // The walker lands on the last cell of the path found, which is where the walk would have
        // ended, and not on the target's own position.
        PutWalkerAtPathEnd(controller, logic->FindPath(target));
    }
}

::MapObject* AbstractCommand::AnimationTarget() const
{
    // MapObject yields location objects only, so an id that belongs to another kind of object also
    // falls back to the player.
    if (::MapObject* object = MapObject()) {
        return object;
    }
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Player.Get() : nullptr;
}

std::vector<std::pair<std::string, std::string>> AbstractCommand::AnimationChoices(const ::MapObject* target)
{
    std::vector<std::pair<std::string, std::string>> choices;
    if (AbstractAnimationController* controller = target != nullptr ? target->AnimationController.Get() : nullptr) {
        for (const std::string& name : controller->GetAnimations()) {
            // The animation name serves as both label and value.
            choices.emplace_back(name, name);
        }
    }
    return choices;
}

void AbstractCommand::PreviewAnimation(::MapObject* target, const std::string& name)
{
    if (target != nullptr) {
        target->AddMapComponent<MapObjectAnimQueueComponent>().PlayAnim(name, false, true, true);
    }
}
