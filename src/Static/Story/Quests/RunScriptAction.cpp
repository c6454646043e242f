/*
 * Starts a character script chosen by id from the current map's catalogue, or one given directly
 * in Script. Execute finds the character, then the script, handles infinite scripts specially and
 * passes the script to the character's component. The id lives in two forms, a number for lookups
 * and JSON text for saving, which Create and SetScriptId set together. The static helpers for
 * finding the character, restarting a command and ending a preview take any AbstractAction, so
 * RunCommandAction shares them.
 */
#include "Static/Story/Quests/RunScriptAction.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Static/Story/NpcScripts/Commands/GoToPlayerCommandAction.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryNodeReading.h"
#include "Static/Story/Quests/StoryParams.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

const ActionType& RunScriptAction::Type() const { return LocationQuests::GetActionType(TYPE); }

void RunScriptAction::Create(const engine::json::Node& data)
{
    AbstractAction::Create(data);
    // The raw text and the number are read separately: a "script" holding the string "12" gives id
    // 0, yet Serialize still writes that string back.
    _script = StoryNodeReading::RawMember(data, "script");
    const auto member = data.Find("script");
    _scriptId = member ? StoryNodeReading::IntOf(*member).value_or(0) : 0;
}

void RunScriptAction::SetScriptId(int id)
{
    _scriptId = id;
    // Id 12 becomes the text "12", which Serialize parses back into a number; id 0 clears the
    // text, so no "script" member is written.
    _script = id != 0 ? std::optional<std::string>(std::to_string(id)) : std::nullopt;
}

std::vector<IDropAction::Choice> RunScriptAction::Drop() const
{
    std::vector<Choice> choices;
    if (const UserMapScriptsStatic* catalogue = CurrentCatalogue()) {
        for (const auto& [id, script] : catalogue->Scripts.All()) {
            // The id travels as text and comes back through SetSelectDrop, which turns it into a
            // number again.
            choices.emplace_back(script->Name(), std::to_string(id));
        }
    }
    return choices;
}

void RunScriptAction::SetSelectDrop(const std::string& value) { SetScriptId(StoryParams::LenientInt(value)); }

engine::json::Value RunScriptAction::Serialize()
{
    engine::json::Value node = AbstractAction::Serialize();
    StoryNodeReading::WriteRawMember(node, "script", _script);
    return node;
}

MapObjectPersComponent* RunScriptAction::GetPersComponent(const AbstractAction& action)
{
    const MapBase* map = Game::Map();
    // Without a current map there is no character at all, even if the action could name an object.
    if (map == nullptr) {
        return nullptr;
    }
    // An object that is found decides the result alone: if it has no character component, the
    // player is not used instead.
    if (const ::MapObject* object = action.MapObject()) {
        return object->GetMapComponent<MapObjectPersComponent>();
    }
    return map->PlayerComponent();
}

std::shared_ptr<NPCScript> RunScriptAction::GetScript() const
{
    if (Script != nullptr) {
        return Script;
    }
    const UserMapScriptsStatic* catalogue = CurrentCatalogue();
    return catalogue != nullptr ? catalogue->Scripts.Get(_scriptId) : nullptr;
}

const UserMapScriptsStatic* RunScriptAction::CurrentCatalogue()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapScriptsStatic>() : nullptr;
}

engine::Promise<void> RunScriptAction::Execute()
{
    MapObjectPersComponent* target = GetPersComponent(*this);
    // A missing catalogue stops the action only when no script was given directly, since GetScript
    // then never needs the catalogue.
    if (target == nullptr || (CurrentCatalogue() == nullptr && Script == nullptr)) {
        return engine::Promise<void>::Resolved();
    }
    std::shared_ptr<NPCScript> script = GetScript();
    if (script == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(
            std::runtime_error("[RunScriptAction] No script " + std::to_string(_scriptId) + " in the location")));
    }
    const UserMapObjectAbstractPersComponent* character = target->UserComponent();
    // An infinite script on the player is only logged and still starts below. The current map
    // needs no null test here, because GetPersComponent returns a target only when there is one.
    if (script->IsInfinity() && character != nullptr && character->IsPlayer()) {
        GameLogger::error("Trying run infinity script for player. Area Id: " + std::to_string(Game::Map()->Id())
            + ", Script: " + script->Name());
    } else if (script->IsInfinity() && FollowsPlayer(*script)) {
        ShowOutOfClouds(*target);
    }
    // The script pointer is moved away here, so everything that reads the script has to come
    // before this call.
    const engine::Promise<void> ended = target->TryRunScript(std::move(script));
    if (BoolParam(0)) {
        // Nobody waits for the script in this mode, so an empty handler takes its failure and the
        // story goes on at once.
        ended.Done([] {}, [](const std::exception_ptr&) {});
        return engine::Promise<void>::Resolved();
    }
    return ended;
}

bool RunScriptAction::FollowsPlayer(const NPCScript& script)
{
    // Commands are recognised by their class, not by their key; one match is enough, and a script
    // without commands gives false.
    return std::any_of(script.ScriptCommands.begin(), script.ScriptCommands.end(), [](const auto& node) {
        return dynamic_cast<const GoToPlayerCommandAction*>(node->CommandAction.get()) != nullptr;
    });
}

void RunScriptAction::ShowOutOfClouds(MapObjectPersComponent& character)
{
    // A companion stays in sight wherever it follows the player, clouds or not.
    ::MapObject* object = character.MapObject;
    if (auto* underCloud = object != nullptr ? object->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr) {
        underCloud->ToAlpha(1.0f, 0.5f, true);
        underCloud->ForceChangeAlphaOnPositionChange = false;
    }
}

void RunScriptAction::OnSkip()
{
    AbstractAction::OnSkip();
    RestartCurrentCommand(*this);
}

void RunScriptAction::RestartCurrentCommand(const AbstractAction& action)
{
    MapObjectPersComponent* target = GetPersComponent(action);
    // A character with no employer at work has nothing to restart, and the skip then leaves it
    // alone.
    if (ScriptEmployerBase* employer = target != nullptr ? target->CurrentEmployer() : nullptr) {
        // STOP has to come first, so that PLAY begins the command anew rather than reaching one
        // still under way.
        employer->UpdateByStatus(ScriptEmployerBase::STOP);
        employer->UpdateByStatus(ScriptEmployerBase::PLAY);
    }
}

void RunScriptAction::StopPreview(const AbstractAction& action)
{
    MapObjectPersComponent* target = GetPersComponent(action);
    if (target == nullptr) {
        return;
    }
    // The script ends before the object is put back, so that it cannot move the character again
    // afterwards.
    target->EndScript();
    ::MapObject* object = target->MapObject;
    const std::shared_ptr<::UserMapObject> record = object != nullptr ? object->UserMapObject : nullptr;
    // The record is only read: the preview moves the scene object, and the saved position and
    // rotation are the source for restoring it.
    if (record != nullptr) {
        object->SetPosition({record->Position().x, record->Position().y});
        object->SetIsRotated(record->IsRotated);
    }
}
