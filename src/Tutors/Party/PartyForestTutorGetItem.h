#pragma once
// A pick-up step of the party forest tutorial: a hand on the cell until the
// item it holds has flown to its counter. A cell without a reward ends the step
// at once, so a reward taken before the step was saved cannot hold the window.

#include "IsoEngine/IsoCell.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

class ForestGameFieldView;
class PartyForestStartTutor;

class PartyForestTutorGetItem : public ComplexTutorStep {
public:
    PartyForestTutorGetItem(PartyForestStartTutor& tutor, IsoCell coords);

    engine::Promise<void> Run() override;
    IsoCell Coords() const { return _coords; }

private:
    PartyForestStartTutor& Forest() const;

    IsoCell _coords;
    ForestGameFieldView* _gameField = nullptr;
};
