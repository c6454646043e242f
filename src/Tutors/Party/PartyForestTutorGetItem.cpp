/*
 * Prepares the forest window for a field step, looks up the cell and its reward, and hands both to
 * the tutorial's WaitPickUp, whose promise becomes the step's own.
 */
#include "Tutors/Party/PartyForestTutorGetItem.h"

#include "Tutors/Party/PartyForestStartTutor.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"

PartyForestTutorGetItem::PartyForestTutorGetItem(PartyForestStartTutor& tutor, IsoCell coords)
    : ComplexTutorStep(tutor), _coords(coords)
{
}

PartyForestStartTutor& PartyForestTutorGetItem::Forest() const { return static_cast<PartyForestStartTutor&>(Tutor); }

engine::Promise<void> PartyForestTutorGetItem::Run()
{
    PartyForestStartTutor& forest = Forest();
    if (!forest.forestWindow.IsAlive()) {
        return PartyForestStartTutor::StepFailed("no forest window");
    }
    // Has to come before WaitPickUp: it blocks every cell, and WaitPickUp then frees the one to
    // pick up from.
    forest.PreProcessTutor(std::nullopt);
    _gameField = forest.FieldView();
    ForestFieldCellView* cell = forest.CellAt(_coords);
    if (cell == nullptr) {
        return PartyForestStartTutor::StepFailed("no cell to pick up from");
    }
    // WaitPickUp needs the item itself, to tell its drop from others.
    std::shared_ptr<Item> reward = PartyForestStartTutor::RewardOf(*cell);
    if (reward == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return forest.WaitPickUp(*cell, reward);
}
