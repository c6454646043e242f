#pragma once
// The party board's touch input: the shared one as it is.

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameMouseController.h"

class PartyForestGameMouseController : public ForestGameMouseController {
public:
    using ForestGameMouseController::ForestGameMouseController;
};
