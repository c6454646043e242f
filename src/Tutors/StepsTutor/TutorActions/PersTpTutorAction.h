#pragma once
// Puts a staged character on a cell at once through its role-play commands.

#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include "IsoEngine/IsoCell.h"

class PersTpTutorAction : public AbstractTutorAction {
public:
    PersTpTutorAction(MapObjectPersComponent* persComponent, IsoCell position, float time)
        : _persComponent(persComponent)
        , _position(position)
        , _time(time)
    {
    }

protected:
    // Resolved at once without a character.
    engine::Promise<void> Execute() override;

private:
    Pers _persComponent;
    IsoCell _position;
    float _time;
};
