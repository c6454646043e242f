#pragma once
// Plays an animation on a staged character through its role-play commands.

#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include <string>

class PersAnimTutorAction : public AbstractTutorAction {
public:
    PersAnimTutorAction(MapObjectPersComponent* persComponent, std::string anim, int repeat = 2);

protected:
    // Resolved at once without a character.
    engine::Promise<void> Execute() override;

private:
    Pers _persComponent;
    std::string _anim;
    int _repeat;
};
