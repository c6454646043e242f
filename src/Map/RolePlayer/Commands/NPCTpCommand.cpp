/*
 * Moves the character in one step and completes at once, also when no character or map object is
 * left to move.
 */
#include "Map/RolePlayer/Commands/NPCTpCommand.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"

void NPCTpCommand::Execute()
{
    const MapObjectPersComponent* character = PersComponent();
    if (character != nullptr && character->MapObject != nullptr) {
        character->MapObject->SetPosition(Point, true, true);
    }
    SetComplete();
}
