/*
 * Carries an interaction from Play to End with a start cell and a completion flag kept between the
 * calls: Play records the cell, Complete sets the flag, and End moves the character back if a cell
 * was recorded and the flag is still unset.
 */
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerInteraction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

namespace {

MapObject* InteractionCharacter(const BaseCommandController* controller)
{
    const MapObjectPersComponent* character = controller != nullptr ? controller->PersComponent : nullptr;
    return character != nullptr ? character->MapObject : nullptr;
}

} // namespace

int ScriptEmployerInteraction::CompareWith(const ScriptEmployerBase* oldEmployer) const
{
    const int common = CompareCommon(oldEmployer);
    if (common != -1) {
        return common;
    }
    return dynamic_cast<const ScriptEmployerInteraction*>(oldEmployer) != nullptr ? WAIT_OLD_CMD : WAIT_NEW_CMD;
}

void ScriptEmployerInteraction::Play()
{
    const MapObject* character = InteractionCharacter(CommandController.get());
    // A repeated Play keeps the first recorded cell, so End returns the character to where the
    // interaction really began.
    if (character != nullptr && _startPosition == IsoCell{0, 0}) {
        _startPosition = character->Position();
    }
    ScriptEmployerBase::Play();
}

void ScriptEmployerInteraction::Complete()
{
    // Set before the base call, so an End reached from inside it would already leave the character
    // in place.
    _completed = true;
    ScriptEmployerBase::Complete();
}

void ScriptEmployerInteraction::End()
{
    MapObject* character = InteractionCharacter(CommandController.get());
    if (character != nullptr && _startPosition != IsoCell{0, 0} && !_completed) {
        character->SetPosition(_startPosition, true, true);
    }
    ScriptEmployerBase::End();
}
