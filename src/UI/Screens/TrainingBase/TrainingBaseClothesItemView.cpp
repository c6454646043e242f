/*
 * Shows one clothes slot as empty, owned or not owned, and keeps the matching hint on its picture.
 * Init records the panel and the slot's index, then hands over to UpdateItem, which does the work
 * on each refresh. The picture and hint are rebuilt only when the item id changes, while ownership
 * is checked anew each time. The resulting CurrentItem and IsItemActive are what the panel sums
 * for its total.
 */
#include "UI/Screens/TrainingBase/TrainingBaseClothesItemView.h"

#include "Game.h"
#include "Static/Items/ItemRaceBonus.h"
#include "Static/Items/Items.h"
#include "Static/Racing/SportType.h"
#include "Static/StaticData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The main area, flying items not counted.
constexpr int CLOTHES_MAIN_AREA = 0;

engine::GameObject* ClothesNodeOf(const engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

} // namespace

void TrainingBaseClothesItemView::Init(TrainingBaseClothes& clothesContainer, int currentItemIndex, int currentItemId)
{
    _clothesContainer = &clothesContainer;
    _currentItemIndex = currentItemIndex;
    UpdateItem(currentItemId);
}

void TrainingBaseClothesItemView::UpdateItem(int currentItemId)
{
    // Ids of 0 and below all mean an empty slot. Clearing the item and flag keeps the slot out of
    // the panel's bonus, and the hint goes so that it cannot name the former item.
    if (currentItemId < 1) {
        CurrentItem = nullptr;
        IsItemActive = false;
        WindowLayout::SetActive(ClothesNodeOf(clothesItem.Get()), false);
        WindowLayout::SetActive(ClothesNodeOf(unknownItem.Get()), true);
        WindowLayout::SetActive(textContainer.Get(), false);
        DestroyHint();
        // Storing the empty id makes the next real id differ, so that item's picture and hint are
        // loaded again even if it was shown before.
        _currentItemId = currentItemId;
        return;
    }
    WindowLayout::SetActive(ClothesNodeOf(unknownItem.Get()), false);
    WindowLayout::SetActive(ClothesNodeOf(clothesItem.Get()), true);
    // Guards the costly part only. The code after it runs for an unchanged id too, so an item
    // bought meanwhile turns from "0/1" to its bonus.
    if (currentItemId != _currentItemId) {
        const std::shared_ptr<Item> item =
            Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(currentItemId) : nullptr;
        // An item of another kind gives null here: its picture and hint still appear, but the slot
        // counts as not owned.
        CurrentItem = std::dynamic_pointer_cast<const ItemRaceBonus>(item);
        if (clothesItem && item != nullptr) {
            IconPlacer::LoadItemImage(clothesItem.Get(), *item).Done();
        }
        SetHint(item);
    }
    WindowLayout::SetActive(textContainer.Get(), true);
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    IsItemActive = CurrentItem != nullptr && items != nullptr && items->HaveItems(CurrentItem.get(), 1, CLOTHES_MAIN_AREA, false);
    Utils::SetEnabled(ClothesNodeOf(clothesItem.Get()), IsItemActive, false);
    WindowLayout::SetActive(ClothesNodeOf(itemSportImage.Get()), IsItemActive);
    if (IsItemActive) {
        WindowLayout::SetText(itemText, "+" + std::to_string(CurrentItem->Bonus) + "%");
        const TrainingBaseClothes* panel = _clothesContainer.Get();
        const std::shared_ptr<const SportType> sport = panel != nullptr ? panel->CurrentSportType() : nullptr;
        if (itemSportImage && sport != nullptr) {
            // The sport's icon name is its model id plus "_m", so "swim" loads "swim_m" from the
            // sports folder.
            IconPlacer::LoadFromAssets(itemSportImage.Get(), std::string(TrainingBaseWindow::SportsPath) + sport->ModelId + "_m").Done();
        }
    } else {
        WindowLayout::SetText(itemText, "0/1");
    }
    // Updated last, because the comparison above needs the previous id.
    _currentItemId = currentItemId;
}

void TrainingBaseClothesItemView::SetHint(const std::shared_ptr<Item>& item)
{
    // The old hint goes before the early return, so a missing item also leaves the slot without
    // one.
    DestroyHint();
    engine::Image* picture = clothesItem.Get();
    if (picture == nullptr || item == nullptr) {
        return;
    }
    _currentHint = &HintBuilder::SetupOnMouseEnterOrDownHint<ItemDescriptionHintBubble>(picture->GetGameObject(),
        [item](ItemDescriptionHintBubble& hint) {
            hint.SetAppearDelay(HINT_DELAY);
            hint.SetData(item);
        })
                        .SetRelativePosition(RelativePosition::Bottom())
                        .SetDelayAppear(true);
}

void TrainingBaseClothesItemView::DestroyHint()
{
    if (HintDisplayBase* hint = _currentHint.Get()) {
        engine::Object::Destroy(hint);
    }
    _currentHint = nullptr;
}
