#pragma once
// The shared forest board in its party variant: its controller listens to the
// party field's own event.

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"

class PartyForestGame : public ForestGame {
protected:
    std::unique_ptr<ForestGameController> CreateController() override;
};
