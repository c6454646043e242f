#pragma once
// Walks a staged character to a cell through its role-play commands.

#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include "IsoEngine/IsoCell.h"

class PersMoveTutorAction : public AbstractTutorAction {
public:
    PersMoveTutorAction(MapObjectPersComponent* persComponent, IsoCell position)
        : _persComponent(persComponent)
        , _position(position)
    {
    }

protected:
    // Resolved at once without a character.
    engine::Promise<void> Execute() override;

private:
    Pers _persComponent;
    IsoCell _position;
};
