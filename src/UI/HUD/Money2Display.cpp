#include "UI/HUD/Money2Display.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<Item> Money2Display::MainItem() const
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
}
