#pragma once
// The window a party submarine run plays in: the plain run window with the
// party's controller, items and pool, and the panel the ingredients fly to. It
// opens without its scale-in and with no plain submarine player behind it, so
// the party's element levels act only through the config.

#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>

class Item;
class PartySubmarineGameController;
class PartySubmarineGameIngredientsPanel;
class PartySubmarineGameMap;
class UserStoryOfferPartyHawaii;

namespace engine {
class SkeletonData;
} // namespace engine

class PartySubmarineGameWindow : public SubmarineGameWindow {
public:
    static constexpr const char* SKELETON_PATH = "Spine/mini_games/party_submarine/";
    static constexpr const char* MUSIC = "gf_event_submarine_music";

    // Loads the submarine's skeleton (not cached) and opens the run; resolved
    // with the window once prepared, or with null when the player's party is
    // not a Hawaii party or the window is refused.
    static engine::Promise<PartySubmarineGameWindow*> Of(
        std::shared_ptr<PartySubmarineGameMap> submarineGameMap, std::shared_ptr<SubmarineGameConfig> config);

    std::string ClassName() const override { return "PartySubmarineGameWindow"; }
    const IUserSubmarineData* UserSubmarineData() const override { return nullptr; }
    using SubmarineGameWindow::Init;
    engine::Promise<void> Init(UserStoryOfferPartyHawaii& party, std::shared_ptr<PartySubmarineGameMap> submarineGameMap,
        std::shared_ptr<SubmarineGameConfig> config, std::shared_ptr<const engine::SkeletonData> skeletonDataAsset);

    // The catalogue item of the map's next ingredient, or none.
    std::shared_ptr<Item> GetRandomIngredient() const;
    PartySubmarineGameMap* curPartySubmarineMap() const { return _partyMap.get(); }
    PartySubmarineGameController* PartyGameController() const;

    UserStoryOfferPartyHawaii* Party = nullptr;
    PartySubmarineGameIngredientsPanel* ingredientsPanel = nullptr;
    // The ingredients panel's object, where collected ingredients fly.
    engine::RectTransform* CollectIngredients = nullptr;

protected:
    void OnAwake() override;
    SubmarineGameLayout BuildLayout() override;

private:
    void ShowPartyCoin();

    std::shared_ptr<PartySubmarineGameMap> _partyMap;
};
