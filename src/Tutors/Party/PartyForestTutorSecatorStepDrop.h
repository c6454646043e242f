#pragma once
// A clearing step of the party forest tutorial: a finger drags the first tool
// onto the cell; once it is cleared, a hand points at what it uncovered until
// that has been picked up.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include <memory>

class ForestFieldCellView;
class ForestGameFieldView;
class Item;
class PartyForestStartTutor;

class PartyForestTutorSecatorStepDrop : public ComplexTutorStep {
public:
    static constexpr int TOOL = 0;

    PartyForestTutorSecatorStepDrop(PartyForestStartTutor& tutor, IsoCell coords);

    engine::Promise<void> Run() override;

    // Resolved when the cell has been cleared.
    engine::Promise<void> ForestClearPromise;

private:
    PartyForestStartTutor& Forest() const;
    engine::Promise<void> OnCleared(ForestFieldCellView& cell, std::shared_ptr<Item> reward);

    IsoCell _coords;
    ForestGameFieldView* _gameField = nullptr;
    AliveGuard _alive;
};
