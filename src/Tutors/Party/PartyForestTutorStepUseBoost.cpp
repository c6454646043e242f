/*
 * Frees one tool, sends a finger with it to a cell and waits for the game to apply it. The step
 * ends with WaitForestClear rather than with the drag's own promise, and then takes the finger
 * away and locks the tool.
 */
#include "Tutors/Party/PartyForestTutorStepUseBoost.h"

#include "Tutors/Party/PartyForestStartTutor.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"

PartyForestTutorStepUseBoost::PartyForestTutorStepUseBoost(PartyForestStartTutor& tutor, IsoCell coords, int boostType)
    : ComplexTutorStep(tutor), _coords(coords), _boostType(boostType)
{
}

PartyForestStartTutor& PartyForestTutorStepUseBoost::Forest() const { return static_cast<PartyForestStartTutor&>(Tutor); }

engine::Promise<void> PartyForestTutorStepUseBoost::Run()
{
    PartyForestStartTutor& forest = Forest();
    if (!forest.forestWindow.IsAlive()) {
        return PartyForestStartTutor::StepFailed("no forest window");
    }
    // Must precede DragToolTo, which unblocks the target cell after this has blocked them all.
    forest.PreProcessTutor(_boostType);
    _gameField = forest.FieldView();
    ForestFieldCellView* cell = forest.CellAt(_coords);
    if (cell == nullptr) {
        return PartyForestStartTutor::StepFailed("no cell for the tool");
    }
    forest.DragToolTo(_boostType, *cell).Done();
    return forest.WaitForestClear().Then(WhileAlive(_alive, [this] {
        Forest().CloseTutorFinger();
        // The tool is looked up afresh, since the panel may have gone during the wait.
        if (ForestBoostOnPanel* tool = Forest().Tool(_boostType)) {
            tool->SetLock(true);
        }
        return engine::Promise<void>::Resolved();
    }));
}
