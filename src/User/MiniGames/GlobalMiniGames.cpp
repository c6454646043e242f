/*
 * Owns the mini-game events for the session and routes server sections to them by type. Init must
 * run first: before it, and after Free, lookups give null and sections are dropped.
 */
#include "User/MiniGames/GlobalMiniGames.h"

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGame.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalParty.h"
#include "User/MiniGames/GlobalSubmarine.h"

void GlobalMiniGames::Init()
{
    Free();
    // A new player model starts without a tester's map.
    SubmarineTestLevel = 0;
    All["submarine"] = std::make_shared<::GlobalSubmarine>();
    All["forest"] = std::make_shared<::GlobalForest>();
    Party = std::make_shared<::GlobalParty>();
}

void GlobalMiniGames::Free()
{
    // Each game drops its room explicitly, since a shared_ptr held elsewhere can keep the game
    // alive after the map is cleared.
    for (const auto& [type, game] : All) {
        game->Free();
    }
    All.clear();
    Party.reset();
}

void GlobalMiniGames::Update(const ServerMiniGame* section)
{
    if (section == nullptr) {
        return;
    }
    if (const auto game = GetByType(std::string(section->DataType()))) {
        game->Update(section);
    }
}

void GlobalMiniGames::Update(const ServerParty* section)
{
    if (Party != nullptr) {
        Party->Update(section);
    }
}

std::shared_ptr<GlobalMiniGame> GlobalMiniGames::GetByType(const std::string& type)
{
    // find, unlike operator[], adds no null entry for an unknown type, which the loop in Free
    // would then dereference.
    const auto found = All.find(type);
    return found != All.end() ? found->second : nullptr;
}

std::shared_ptr<GlobalSubmarine> GlobalMiniGames::GlobalSubmarine()
{
    return std::dynamic_pointer_cast<::GlobalSubmarine>(GetByType("submarine"));
}

std::shared_ptr<GlobalForest> GlobalMiniGames::GlobalForest()
{
    return std::dynamic_pointer_cast<::GlobalForest>(GetByType("forest"));
}
