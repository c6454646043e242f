#pragma once
// The party board's controller: the shared one, fed by the party field's
// OnCellsUpdated instead of the mini-games' global event.

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"

#include "engine/core/Disposable.h"

class UserPartyForest;

class PartyForestGameController : public ForestGameController {
public:
    using ForestGameController::ForestGameController;
    ~PartyForestGameController() override;

    // The board's data as the party forest; none for another kind.
    UserPartyForest* PartyForest() const;
    void CreateMouseController() override;
    void OnCellsUpdated(bool wasShift);

protected:
    void AddOnCellsUpdatedListener() override;
    void RemoveOnCellsUpdatedListener() override;

private:
    engine::Disposable _partyCellsListener;
};
