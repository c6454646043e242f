#pragma once
// The window a party submarine run plays in: the plain run window with the
// party's ingredients panel, opened without its scale-in and with no plain
// submarine player behind it, so the party's levels act only through the config.

#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>

class Item;
class PartySubmarineGameMap;
class UserStoryOfferPartyHawaii;

class PartySubmarineGameWindow : public SubmarineGameWindow {
public:
    static constexpr const char* SKELETON_PATH = "Spine/mini_games/party_submarine/";
    static constexpr const char* MUSIC = "gf_event_submarine_music";

    // The run window once prepared; resolved with null when the player's party
    // is not a Hawaii party or the window is refused.
    static engine::Promise<PartySubmarineGameWindow*> Of(
        std::shared_ptr<PartySubmarineGameMap> submarineGameMap, std::shared_ptr<SubmarineGameConfig> config);

    std::string ClassName() const override { return "PartySubmarineGameWindow"; }
    const IUserSubmarineData* UserSubmarineData() const override { return nullptr; }
    void Init(UserStoryOfferPartyHawaii& party, std::shared_ptr<PartySubmarineGameMap> submarineGameMap,
        std::shared_ptr<SubmarineGameConfig> config);

    // The catalogue item of the map's next ingredient, or none.
    std::shared_ptr<Item> GetRandomIngredient() const;
    PartySubmarineGameMap* curPartySubmarineMap() const { return _partyMap.get(); }

    UserStoryOfferPartyHawaii* Party = nullptr;

private:
    std::shared_ptr<PartySubmarineGameMap> _partyMap;
};
