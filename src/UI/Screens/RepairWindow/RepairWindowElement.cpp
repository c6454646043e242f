/*
 * Draws a repair row that follows the player's stock of one item. Bind finds the row's nodes and
 * stores them in handles, then Init wires the fast-buy button and subscribes to the item's count.
 * Each count change runs Set, which decides between the done and short states, publishes that in
 * IsDone and prices the lacking part. Bind has to run before Init, as a handle left empty makes
 * its part of the drawing be skipped.
 */
#include "UI/Screens/RepairWindow/RepairWindowElement.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Null while there is no user. The callers then see no lack and a default price, so no purchase is
// offered.
const UserItems* RepairRowItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

// The first entry of what the player lacks of the need; none when nothing lacks.
std::optional<ItemCount> RepairRowLack(const ItemCount& needItem)
{
    const UserItems* items = RepairRowItems();
    // The need goes in as a list of one, so the first entry of the result is the one that concerns
    // this row.
    const std::vector<ItemCount> lack = items != nullptr ? items->GetNeedItems({needItem}, false) : std::vector<ItemCount>{};
    return lack.empty() ? std::nullopt : std::optional<ItemCount>(lack.front());
}

void ShowRepairRowPart(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

} // namespace

void RepairWindowElement::Attach(engine::GameObject& root) { root.AddComponent<RepairWindowElement>().Bind(root, "helpButton"); }

void RepairWindowElement::Bind(engine::GameObject& root, std::string_view helpName)
{
    if (engine::GameObject* need = root.Find("needCount")) {
        auto& view = need->AddComponent<ItemCountNeedView>();
        view.count = TrainLayout::Text(*need, "count");
        view.needCount = TrainLayout::Text(*need, "need");
        view.icon = TrainLayout::Image(*need, "icon");
        // The counts keep the ink the row's template gives them, which reads on its card.
        if (view.count) {
            // Both states get the same colour, so a shortage does not recolour the count.
            view.enoughMaterial = view.count->GetColor();
            view.notEnoughMaterial = view.enoughMaterial;
        }
        needCount = &view;
    }
    itemName = TrainLayout::Text(root, "itemName");
    helpButton = TrainLayout::PlainButton(root, helpName);
    buyFastButton = TrainLayout::TextIconButton(root, "buyFastButton");
    doneIcon = TrainLayout::Image(root, "doneIcon");
    auto* group = root.GetComponent<engine::CanvasGroup>();
    // A canvas group already on the root is reused, so a template that carries its own does not
    // get a second one.
    canvasGroup = group != nullptr ? group : &root.AddComponent<engine::CanvasGroup>();
}

// Can run again on the same row for another need: the old click handlers and the old count
// subscription are dropped before new ones are made.
void RepairWindowElement::Init(const ItemCount& needItem, std::function<void()> onDoubleClickCallback)
{
    if (ButtonTextIcon* button = buyFastButton.Get()) {
        const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
        if (button->Icon() != nullptr && crystal != nullptr) {
            IconPlacer::LoadItemImage(button->Icon(), *crystal).Done();
        }
        // Clearing the click stream drops an earlier confirmation's subscription too.
        button->onClick().Clear();
        button->ResetDoubleClick();
        button->SetOnDoubleClick(std::move(onDoubleClickCallback), Utils::Localize("second_tap_to_continue"), 0);
    }
    const std::shared_ptr<Item> item = needItem.GetItem();
    if (engine::Text* name = itemName.Get()) {
        name->SetText(item != nullptr ? item->Name() : std::string());
    }
    // Must come before the early return below. Otherwise a row refilled with an item that has no
    // reactive count would still be redrawn with the previous need.
    _countSub.Dispose();
    const auto reactive = item != nullptr ? item->UserReactive() : nullptr;
    // With no count to follow, the row is drawn once and stays as it is until the next Init or
    // Set.
    if (reactive == nullptr) {
        Set(needItem);
        return;
    }
    // The count gives its current value first.
    _countSub = reactive->Subscribe([this, needItem](const int&) { Set(needItem); });
}

void RepairWindowElement::Set(const ItemCount& needItem)
{
    if (ItemCountNeedView* view = needCount.Get()) {
        view->Set(std::optional<ItemCount>(needItem));
    }
    const std::shared_ptr<Item> item = needItem.GetItem();
    // Holding exactly the need is enough: with 5 needed, 5 < 5 is false and the row is done, while
    // 4 leaves it short. A need without an item counts as short.
    const bool isShort = item == nullptr || item->UserAmountFromAreaAndMain() < needItem.Count;
    IsDone.SetValue(!isShort);
    ShowRepairRowPart(helpButton.Get(), isShort);
    ShowRepairRowPart(doneIcon.Get(), !isShort);
    ButtonTextIcon* button = buyFastButton.Get();
    if (button == nullptr) {
        return;
    }
    const std::optional<ItemCount> lack = RepairRowLack(needItem);
    // An item the shop does not sell has no price (below 0): nothing to offer.
    const int price = lack.has_value() ? GetPriceForNeedItem(*lack).Count : -1;
    const bool offered = lack.has_value() && isShort && CanBuyFast(needItem) && price >= 0;
    if (offered) {
        // The label is written just for an offered purchase; a hidden button keeps its last text.
        button->SetText(std::to_string(price));
    }
    button->GetGameObject().SetActive(offered);
}

ItemCount RepairWindowElement::GetPriceForNeedItem(const ItemCount& needItem)
{
    const UserItems* items = RepairRowItems();
    return items != nullptr ? items->GetMoney2Price(needItem) : ItemCount();
}

// The item types and the disable flag refuse the purchase outright; the setting can lift just the
// level condition. With NeedLevel 12 and a player at level 10, the item is refused unless
// STORY_BUY_FARM_ITEMS is set.
bool RepairWindowElement::CanBuyFast(const ItemCount& needItem)
{
    const std::shared_ptr<Item> item = needItem.GetItem();
    if (item == nullptr || item->Type == "storybackpack" || item->Type == "storyitem" || item->BuyOnStoryDisable) {
        return false;
    }
    const Settings* settings = Game::Settings();
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    return (settings != nullptr && settings->STORY_BUY_FARM_ITEMS) || level >= item->NeedLevel;
}

// The subscription's callback holds a plain pointer to this row, so it must end with the row.
void RepairWindowElement::OnDestroy() { _countSub.Dispose(); }
