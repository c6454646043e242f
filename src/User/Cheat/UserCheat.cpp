/*
 * Turns the server's id list into catalogue items and leaves the granting calls without effect.
 */
#include "User/Cheat/UserCheat.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

void UserCheat::Update(const std::vector<int>* ids)
{
    if (ids == nullptr) {
        return;
    }
    // Built aside and moved in at the end, so the list is replaced whole. Positions match the ids,
    // with null where the catalogue is not loaded.
    std::vector<std::shared_ptr<Item>> items;
    items.reserve(ids->size());
    for (int id : *ids) {
        items.push_back(Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr);
    }
    CheatItems = std::move(items);
}

void UserCheat::AddItems(const Item& /*item*/, int /*count*/) {}

engine::Promise<void> UserCheat::LevelUp() { return engine::Promise<void>::Resolved(); }

void UserCheat::KillUID() {}
