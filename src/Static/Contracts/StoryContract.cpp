#include "Static/Contracts/StoryContract.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

void StoryContract::OnDeserialized()
{
    auto crystals = Game::Static && Game::Static->Items ? Game::Static->Items->Money2() : nullptr;
    SpeedUpPrice = ItemCount(crystals, _speedUp);
    if (!OutItems.empty()) {
        SetResult(OutItems.front());
    }
    if (!ShowResult()) {
        SetShowResult(Result());
    }
}
