#pragma once
// The party run's items container: random slots are resolved by the party
// map's draws at the distance reached, and a placed ingredient keeps the item
// its pattern names.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"

class PartySubmarineGameController;

class PartySubmarineGameItemsContainer : public SubmarineGameItemsContainer {
public:
    std::string CheckRandom(const std::string& type, SubmarineGameMap& map, bool bottom) override;
    SubmarineGameItem* AddItem(SubmarineGameItem& templateItem, const std::string& type, engine::GameObject& parent) override;
    // The plain handling, then each landed ingredient's run count on the panel.
    void AfterFlyItems(const std::vector<SubmarineGameItem*>& items) override;
    using SubmarineGameItemsContainer::AfterFlyItems;

    // Where collected ingredients fly; the run window's panel, when it has one.
    engine::RectTransform* IngredientsPanel() const;
    PartySubmarineGameController* PartyGameController() const;
};
