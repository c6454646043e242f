#pragma once
// A tool step of the party forest tutorial: only the step's tool is usable and
// a finger drags it onto the cell; the step ends once the game has applied it.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

class ForestGameFieldView;
class PartyForestStartTutor;

class PartyForestTutorStepUseBoost : public ComplexTutorStep {
public:
    // `boostType` is the tool's place on the tool panel, 0 to 2.
    PartyForestTutorStepUseBoost(PartyForestStartTutor& tutor, IsoCell coords, int boostType);

    engine::Promise<void> Run() override;

private:
    PartyForestStartTutor& Forest() const;

    IsoCell _coords;
    int _boostType;
    ForestGameFieldView* _gameField = nullptr;
    AliveGuard _alive;
};
