#include "Static/Communities/CommunitiesData.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<Item> CommunitiesData::ChatRequestItem() const
{
    return Game::Static && Game::Static->Items ? Game::Static->Items->Get(chatRequestItemId) : nullptr;
}
