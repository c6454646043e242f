/*
 * Turns the random slots of a pattern into concrete item types, carries fixed item ids onto placed
 * ingredients, and reports landed ingredients to the panel. The window and the controller are
 * looked up by cast at each use, and a failed cast falls back to the plain behaviour or does
 * nothing.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItemsContainer.h"

#include "Static/Party/PartySubmarineGameMap.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredient.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredientsPanel.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "Static/MiniGames/SubmarineGameItemType.h"

std::string PartySubmarineGameItemsContainer::CheckRandom(const std::string& type, SubmarineGameMap& map, bool bottom)
{
    auto* party = dynamic_cast<PartySubmarineGameMap*>(&map);
    const SubmarineGameController* controller = Controller();
    if (party == nullptr || controller == nullptr) {
        return SubmarineGameItemsContainer::CheckRandom(type, map, bottom);
    }
    // Both draws take the metres covered so far, so the same slot type can give different items
    // early and late in a run.
    const int distance = controller->CurDistanceMeters();
    if (SubmarineGameItemType::IsRandom(type)) {
        // A draw that yields nothing becomes a coin, so a random slot is never left with its
        // placeholder type.
        return party->GetItemByProbability(bottom, distance).value_or(std::string(SubmarineGameItemType::COIN));
    }
    if (SubmarineGameItemType::IsRandomSecond(type)) {
        return party->GetBonusItemByProbability(bottom, distance).value_or(std::string(SubmarineGameItemType::COIN));
    }
    // A concrete type, such as "flow", passes through unchanged.
    return type;
}

SubmarineGameItem* PartySubmarineGameItemsContainer::AddItem(
    SubmarineGameItem& templateItem, const std::string& type, engine::GameObject& parent)
{
    SubmarineGameItem* item = SubmarineGameItemsContainer::AddItem(templateItem, type, parent);
    auto* placed = dynamic_cast<PartySubmarineGameIngredient*>(item);
    if (placed != nullptr) {
        const auto* source = dynamic_cast<PartySubmarineGameIngredient*>(&templateItem);
        // Written on every placement, 0 included, so that an id from an earlier placement cannot
        // stay on the ingredient.
        placed->ManualItemId = source != nullptr ? source->ManualItemId : 0;
    }
    return item;
}

void PartySubmarineGameItemsContainer::AfterFlyItems(const std::vector<SubmarineGameItem*>& items)
{
    SubmarineGameItemsContainer::AfterFlyItems(items);
    const auto* window = dynamic_cast<const PartySubmarineGameWindow*>(Window());
    const PartySubmarineGameController* controller = PartyGameController();
    if (window == nullptr || window->ingredientsPanel == nullptr || controller == nullptr) {
        return;
    }
    for (SubmarineGameItem* item : items) {
        const auto* ingredient = dynamic_cast<const PartySubmarineGameIngredient*>(item);
        if (ingredient != nullptr && ingredient->CarriedItem() != nullptr) {
            // Passes the controller's count for the item rather than one per landing, so two
            // ingredients of a kind in one batch update the same view with that count.
            window->ingredientsPanel->AddIngredientToPanel(controller->GetItemCount(*ingredient->CarriedItem()));
        }
    }
}

engine::RectTransform* PartySubmarineGameItemsContainer::IngredientsPanel() const
{
    const auto* window = dynamic_cast<const PartySubmarineGameWindow*>(Window());
    // The rectangle items fly to is a field of its own on the window, apart from the panel
    // component that shows the counts; either can be missing without the other.
    return window != nullptr ? window->CollectIngredients : nullptr;
}

PartySubmarineGameController* PartySubmarineGameItemsContainer::PartyGameController() const
{
    return dynamic_cast<PartySubmarineGameController*>(Controller());
}
