/*
 * Runs a clearing in two phases: a finger drags the tool until the game reports it applied, then a
 * hand waits for the pick-up of what lay there. Run returns one promise for both phases, while
 * ForestClearPromise is resolved between them, so an enclosing step can react to the clearing
 * alone.
 */
#include "Tutors/Party/PartyForestTutorSecatorStepDrop.h"

#include "Tutors/Party/PartyForestStartTutor.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "User/MiniGames/ForestFieldCell.h"

#include "engine/scene/Handle.h"

#include <utility>

PartyForestTutorSecatorStepDrop::PartyForestTutorSecatorStepDrop(PartyForestStartTutor& tutor, IsoCell coords)
    : ComplexTutorStep(tutor), _coords(coords)
{
}

PartyForestStartTutor& PartyForestTutorSecatorStepDrop::Forest() const { return static_cast<PartyForestStartTutor&>(Tutor); }

engine::Promise<void> PartyForestTutorSecatorStepDrop::Run()
{
    PartyForestStartTutor& forest = Forest();
    if (!forest.forestWindow.IsAlive()) {
        return PartyForestStartTutor::StepFailed("no forest window");
    }
    forest.PreProcessTutor(TOOL);
    _gameField = forest.FieldView();
    ForestFieldCellView* cell = forest.CellAt(_coords);
    if (cell == nullptr || cell->FieldCell == nullptr) {
        return PartyForestStartTutor::StepFailed("no cell to clear");
    }
    // Read before the tool is used and carried along, so the second phase does not depend on what
    // the cell holds afterwards.
    std::shared_ptr<Item> reward = PartyForestStartTutor::RewardOf(*cell);
    forest.DragToolTo(TOOL, *cell).Done();
    const engine::Handle<ForestFieldCellView> target(cell);
    // An empty cell has nothing left to clear, and waiting for a tool use there could hold the
    // step for good.
    engine::Promise<void> cleared = cell->FieldCell->IsEmpty() ? engine::Promise<void>::Resolved() : forest.WaitForestClear();
    return cleared.Then(WhileAlive(_alive, [this, target, reward] {
        ForestFieldCellView* shown = target.Get();
        return shown != nullptr ? OnCleared(*shown, reward) : PartyForestStartTutor::StepFailed("the cell has gone");
    }));
}

engine::Promise<void> PartyForestTutorSecatorStepDrop::OnCleared(ForestFieldCellView& cell, std::shared_ptr<Item> reward)
{
    // Resolved before the pick-up begins, so PartyForestTutorStep2 can close its line while the
    // reward still lies there.
    if (ForestClearPromise.IsPending()) {
        ForestClearPromise.Resolve();
    }
    Forest().CloseTutorFinger();
    if (reward == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Forest().WaitPickUp(cell, std::move(reward));
}
