#pragma once
// The party board's scrolling view: the shared one, with its data as the party forest.

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"

class UserPartyForest;

class PartyForestGameView : public ForestGameView {
public:
    // None for another kind of data.
    UserPartyForest* PartyForest() const;
};
