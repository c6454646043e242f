#pragma once
// A coin: the base item as it is, flying to the coin counter.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class SubmarineGameCoin : public SubmarineGameItem {};
